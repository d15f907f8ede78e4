import QtQuick 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0

// The maker's picture and the program version.
BaseSetupWindow {
    id: dialog
    objectName: "helpAboutDlg"

    property int company: ValveEnumDef.COMPANY_RAVE
    property string versionValue: "0.0.0"

    titleText: qsTr("About")
    bodyWidth: 420 * GUISetting.scale
    bodyHeight: 260 * GUISetting.scale

    Rectangle {
        parent: dialog.contentBody
        anchors.fill: parent
        color: "#FFFFFF"

        Image {
            id: picture
            objectName: "picture"
            anchors.top: parent.top
            anchors.topMargin: GUISetting.margin
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * GUISetting.margin
            height: parent.height * 0.45
            fillMode: Image.PreserveAspectFit
            source: dialog.company === ValveEnumDef.COMPANY_RAVE ? "/image/img-ravelto.png" : "/image/img_durk.png"
        }
        Row {
            anchors.top: picture.bottom
            anchors.topMargin: GUISetting.line_margin
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: GUISetting.line_margin
            RText { text: qsTr("version"); color: "#24292E" }
            RText { objectName: "versionText"; text: dialog.versionValue; isBold: true; color: "#24292E" }
        }
        RButton {
            objectName: "aboutCloseButton"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: GUISetting.margin
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120 * GUISetting.scale
            text: qsTr("Close")
            onClick: dialog.close()
        }
    }
}
