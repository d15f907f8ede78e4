import QtQuick 2.12
import QtQuick.Templates 2.12 as T
import GUISetting 1.0

// Thin bar of the window's scrolling panels; the user of the bar sets its policy.
// It is built on the template with the style bar's behaviour (hidden when always off, the thumb
// fading out 3 s after the bar stops being active), so that the window's first frame need not load
// the style: its pieces are all drawn here.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    width: 6 * GUISetting.scale
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation == Qt.Horizontal ? height / width : width / height

    background: Item {}
    contentItem: Rectangle {
        implicitWidth: 6 * GUISetting.scale
        radius: width / 2
        color: control.pressed ? "#39000000" : "#59000000"
    }

    states: State {
        name: "active"
        when: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
    }
    transitions: [
        Transition {
            to: "active"
            NumberAnimation { targets: [control.contentItem, control.background]; property: "opacity"; to: 1.0 }
        },
        Transition {
            from: "active"
            SequentialAnimation {
                PropertyAction { targets: [control.contentItem, control.background]; property: "opacity"; value: 1.0 }
                PauseAnimation { duration: 3000 }
                NumberAnimation { targets: [control.contentItem, control.background]; property: "opacity"; to: 0.0 }
            }
        }
    ]
}
