import QtQuick 2.12
import QtQuick.Templates 2.12 as T
import GUISetting 1.0
import FontManager 1.0

// Number input with up and down buttons.
// - The value is kept within minValue and maxValue when minValue < maxValue.
// - fixedN decimals; padN fills the integer digits with leading zeros.
// - In hexadecimal mode the text is upper-case hex digits, zero-filled to padN.
// - Return or Enter commits the typed value; losing focus commits it too, unless
//   isEexplicitInputMode, where only Return or Enter commits and focus loss restores it.
Item {
    id: control

    property bool isEexplicitInputMode: false
    property real stepValue: 0
    property real minValue: 0
    property real maxValue: 0
    property int fixedN: 0
    property int padN: 0
    property bool isHexMode: false
    property string test: ""
    property alias textField: textField

    // The last committed value.
    property real value: 0

    signal focusOutTextField()
    signal changedValue(var value)
    signal changedText()

    implicitWidth: 150 * GUISetting.scale
    implicitHeight: GUISetting.btn_nor_height

    function clamp(value) {
        if (minValue < maxValue)
            return Math.max(minValue, Math.min(maxValue, value))
        return value
    }

    function format(value) {
        var v = Number(value)
        if (!isFinite(v))
            v = 0
        var text
        if (isHexMode) {
            text = Math.max(0, Math.round(v)).toString(16).toUpperCase()
            while (text.length < padN)
                text = "0" + text
            return text
        }
        var negative = v < 0
        text = Math.abs(v).toFixed(Math.max(0, fixedN))
        var dot = text.indexOf(".")
        var intDigits = dot < 0 ? text.length : dot
        for (var i = intDigits; i < padN; ++i)
            text = "0" + text
        return negative && Number(text) !== 0 ? "-" + text : text
    }

    function parse(text) {
        var v = isHexMode ? parseInt(text, 16) : Number(text)
        return isFinite(v) ? v : NaN
    }

    function setTextByValue(value) {
        textField.text = format(value)
    }

    function setValue(value) {
        var v = clamp(Number(value))
        if (!isFinite(v))
            v = control.value
        control.value = v
        textField.text = format(v)
        control.changedValue(v)
    }

    function commit() {
        var v = parse(textField.text)
        if (isNaN(v))
            textField.text = format(control.value)
        else
            setValue(v)
    }

    function step(direction) {
        var current = parse(textField.text)
        if (isNaN(current))
            current = control.value
        setValue(current + direction * stepValue)
    }

    function focusOut() {
        textField.focus = false
    }

    BorderImage {
        anchors.fill: parent
        source: "/image/hall-2.png"
        border { left: 6; top: 6; right: 6; bottom: 6 }
    }

    DoubleValidator {
        id: decimalValidator
        locale: "C"
        decimals: Math.max(0, control.fixedN)
        notation: DoubleValidator.StandardNotation
    }

    RegExpValidator {
        id: hexValidator
        regExp: /[0-9A-Fa-f]*/
    }

    T.TextField {
        id: textField
        objectName: "textField"
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        leftPadding: GUISetting.line_margin / 2
        rightPadding: GUISetting.line_margin / 2
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        text: "0"
        color: "#000000"
        selectionColor: "#24A7FF"
        selectedTextColor: "#FFFFFF"
        selectByMouse: true
        validator: control.isHexMode ? hexValidator : decimalValidator
        font.capitalization: control.isHexMode ? Font.AllUppercase : Font.MixedCase
        font.family: FontManager.nanumGothicName
        font.pixelSize: GUISetting.basic_font_size
        background: Item {}

        onActiveFocusChanged: {
            if (activeFocus) {
                selectAll()
                return
            }
            if (control.isEexplicitInputMode)
                text = control.format(control.value)
            else
                control.commit()
            control.focusOutTextField()
        }
        onTextEdited: control.changedText()
        Keys.onReturnPressed: control.commit()
        Keys.onEnterPressed: control.commit()
    }

    Column {
        id: buttons
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 2
        width: height * 0.6
        spacing: 1

        Repeater {
            model: [ { icon: "/image/icon-arrow-up.png", dir: 1, name: "upButton" },
                     { icon: "/image/icon-arrow-down.png", dir: -1, name: "downButton" } ]
            delegate: Item {
                objectName: modelData.name
                width: buttons.width
                height: (buttons.height - buttons.spacing) / 2
                BorderImage {
                    anchors.fill: parent
                    source: "/image/sub-card.png"
                    border { left: 3; top: 3; right: 3; bottom: 3 }
                }
                Image {
                    anchors.centerIn: parent
                    height: parent.height * 0.8
                    width: height
                    fillMode: Image.PreserveAspectFit
                    source: modelData.icon
                }
                Rectangle {
                    anchors.fill: parent
                    color: stepArea.pressed ? "#29000000" : stepArea.containsMouse ? "#19000000" : "#00000000"
                }
                MouseArea {
                    id: stepArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: control.step(modelData.dir)
                }
            }
        }
    }
}
