import QtQuick 2.12
import QtQuick.Templates 2.12 as T
import GUISetting 1.0
import FontManager 1.0

// Text input on the field picture; gaining focus selects all.
Item {
    id: control

    property alias textField: textField

    signal enterClicked()
    signal changedValue(var value)
    signal changedText()

    implicitWidth: 150 * GUISetting.scale
    implicitHeight: GUISetting.btn_nor_height

    function setTextByValue(value) {
        textField.text = value
    }

    function setValue(value) {
        textField.text = value
        control.changedValue(value)
    }

    function focusOut() {
        textField.focus = false
    }

    function focusIn() {
        textField.forceActiveFocus()
    }

    BorderImage {
        anchors.fill: parent
        source: "/image/hall-2.png"
        border { left: 6; top: 6; right: 6; bottom: 6 }
    }

    T.TextField {
        id: textField
        objectName: "textField"
        anchors.fill: parent
        leftPadding: GUISetting.line_margin / 2
        rightPadding: GUISetting.line_margin / 2
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        color: "#000000"
        selectionColor: "#24A7FF"
        selectedTextColor: "#FFFFFF"
        selectByMouse: true
        font.family: FontManager.nanumGothicName
        font.pixelSize: GUISetting.basic_font_size
        background: Item {}

        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
        }
        onTextEdited: control.changedText()
        onEditingFinished: control.changedValue(text)
        Keys.onReturnPressed: control.enterClicked()
        Keys.onEnterPressed: control.enterClicked()
    }
}
