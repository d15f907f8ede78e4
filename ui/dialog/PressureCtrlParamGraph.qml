import QtQuick 2.12
import "../../control/."
import GUISetting 1.0
import FontManager 1.0

// The learned curve: pressure over the opening, each point in units of 0.0001 % of the sensor's
// full scale. The straight piece it starts with is carried on, dashed, down to the x axis, and
// its last point is marked as the last learn position.
Item {
    id: graph
    objectName: "paramGraph"

    // The curve points of openings 0 to 100 %; empty: nothing drawn.
    property var points: []

    readonly property real yMax: yRangeMax(points)
    readonly property real dashEndX: dashEnd(points)
    readonly property int markIndex: lastLearnIndex(points)

    function clear() {
        points = []
    }

    function draw(values) {
        points = values
    }

    // The top of the y axis in percent: the largest point rounded up; 1 when every point is 0.
    function yRangeMax(values) {
        var top = 0
        for (var i = 0; i < values.length; ++i)
            top = Math.max(top, values[i])
        var percent = Math.ceil(top / 10000)
        return percent > 0 ? percent : 1
    }

    // Where the straight line through the first two points meets the x axis, in percent of the
    // opening; NaN when there is no such line (fewer than two points, or both equal).
    function dashEnd(values) {
        if (values.length < 2 || values[1] === values[0])
            return NaN
        return -values[0] / (values[1] - values[0])
    }

    // The last point of the leading run of points that lie exactly on the line through the
    // first two; -1 without a curve.
    function lastLearnIndex(values) {
        if (values.length < 2)
            return values.length - 1
        var step = values[1] - values[0]
        var last = 1
        while (last + 1 < values.length && values[last + 1] - values[0] === (last + 1) * step)
            ++last
        return last
    }

    onPointsChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()

    RText {
        id: yTitle
        anchors.left: parent.left
        anchors.top: parent.top
        fontSize: GUISetting.basic_font_size * 0.9
        text: qsTr("sensor full scale(%)")
    }
    RText {
        id: xTitle
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        fontSize: GUISetting.basic_font_size * 0.9
        text: qsTr("open position (%)")
    }

    Canvas {
        id: canvas
        objectName: "paramCanvas"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: yTitle.bottom
        anchors.bottom: xTitle.top

        // The plot area inside the canvas, room left for the scales.
        readonly property real plotLeft: 42 * GUISetting.scale
        readonly property real plotRight: width - 12 * GUISetting.scale
        readonly property real plotTop: 8 * GUISetting.scale
        readonly property real plotBottom: height - 20 * GUISetting.scale

        function px(x) {
            return plotLeft + (plotRight - plotLeft) * x / 100
        }
        function py(percent) {
            return plotBottom - (plotBottom - plotTop) * percent / graph.yMax
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (plotRight <= plotLeft || plotBottom <= plotTop)
                return
            var font = Math.round(GUISetting.basic_font_size * 0.8) + "px \"" + FontManager.nanumGothicName + "\""
            ctx.font = font
            ctx.lineWidth = 1
            ctx.strokeStyle = "#D0D0D0"
            ctx.fillStyle = "#606060"
            // Grid and scales: ten steps across, five up.
            for (var gx = 0; gx <= 100; gx += 10) {
                ctx.beginPath()
                ctx.moveTo(px(gx), plotTop)
                ctx.lineTo(px(gx), plotBottom)
                ctx.stroke()
                ctx.fillText(String(gx), px(gx) - 6, plotBottom + 14)
            }
            for (var gy = 0; gy <= 5; ++gy) {
                var value = graph.yMax * gy / 5
                ctx.beginPath()
                ctx.moveTo(plotLeft, py(value))
                ctx.lineTo(plotRight, py(value))
                ctx.stroke()
                ctx.fillText(value.toFixed(graph.yMax < 5 ? 1 : 0), 4, py(value) + 4)
            }

            // Clipped to the plot, so a dashed line that meets the axis left of 0 stops at its edge.
            ctx.save()
            ctx.beginPath()
            ctx.rect(plotLeft, plotTop, plotRight - plotLeft, plotBottom - plotTop)
            ctx.clip()
            var pts = graph.points
            if (pts.length > 0) {
                ctx.strokeStyle = "#24A7FF"
                ctx.lineWidth = 2
                ctx.beginPath()
                ctx.moveTo(px(0), py(pts[0] / 10000))
                for (var i = 1; i < pts.length; ++i)
                    ctx.lineTo(px(i), py(pts[i] / 10000))
                ctx.stroke()
            }
            if (!isNaN(graph.dashEndX)) {
                // Dashes from the first point to the x axis.
                var x0 = px(0), y0 = py(pts[0] / 10000)
                var x1 = px(graph.dashEndX), y1 = py(0)
                var length = Math.sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0))
                var dash = 6
                ctx.strokeStyle = "#FF7F27"
                ctx.lineWidth = 1.5
                ctx.beginPath()
                for (var d = 0; d < length; d += 2 * dash) {
                    var e = Math.min(length, d + dash)
                    ctx.moveTo(x0 + (x1 - x0) * d / length, y0 + (y1 - y0) * d / length)
                    ctx.lineTo(x0 + (x1 - x0) * e / length, y0 + (y1 - y0) * e / length)
                }
                ctx.stroke()
            }
            ctx.restore()

            if (graph.markIndex >= 0) {
                var mx = px(graph.markIndex), my = py(pts[graph.markIndex] / 10000)
                ctx.fillStyle = "#FF0000"
                ctx.beginPath()
                ctx.moveTo(mx, my)
                ctx.lineTo(mx - 5, my - 10)
                ctx.lineTo(mx + 5, my - 10)
                ctx.closePath()
                ctx.fill()
                ctx.fillText(qsTr("Last learn position"), Math.min(mx + 8, plotRight - 110), my - 12)
            }
        }
    }
}
