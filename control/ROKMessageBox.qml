import QtQuick 2.12

// Yes/no question: result(true) from the OK button, result(false) from the No button.
RAnswerBox {
    id: dialog

    property string okText: "Ok"
    property string noText: "No"

    signal result(bool bOk)

    textItem.lineHeight: 2

    buttons: [
        RAnswerButton {
            objectName: "okButton"
            text: dialog.okText
            isDefault: true
            onClick: {
                dialog.result(true)
                dialog.close()
            }
        },
        RAnswerButton {
            objectName: "noButton"
            text: dialog.noText
            onClick: {
                dialog.result(false)
                dialog.close()
            }
        }
    ]
}
