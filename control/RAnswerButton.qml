import QtQuick 2.12
import GUISetting 1.0

// An answer of a question box; the one the box proposes is blue.
RButton {
    property bool isDefault: false

    width: 120 * GUISetting.scale
    height: GUISetting.popup_btnbox_btn_height
    bgColor: isDefault ? "#24A7FF" : "#00000000"
    textColor: isDefault ? "#FFFFFF" : "#24292E"
}
