import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

RAnswerBox {
    id: dialog
    objectName: "noticeDlg"

    property string msg: ""

    signal signalConfirm()

    titleText: "Notice"
    contentText: msg
    contentWidth: 450 * GUISetting.scale
    contentHeight: 220 * GUISetting.scale
    frame.border.width: 0
    textItem.textFormat: Text.StyledText

    buttons: RAnswerButton {
        objectName: "okButton"
        text: "OK"
        isDefault: true
        onClick: {
            dialog.signalConfirm()
            dialog.close()
        }
    }
}
