import QtQuick 2.12
import "../../control/."

// Popup form of the setup frame: the same model values, access check and closing questions as
// BaseSetupWindow (both take them from SetupFrameCore), without connection text, valve ID and
// minimising.
RPopup {
    id: dialog

    property string titleText: "title"
    // The dialog's model, handed over once: the frame shows its step, texts, edit state and access.
    property alias model: core.model
    // The status bar's texts.
    property alias progress: core.progress
    property alias strStatus: core.strStatus
    property alias errMsg: core.errMsg
    property alias errMsg2: core.errMsg2
    // Apply and the access check before it.
    property alias access: core.access
    property alias isRS232Test: core.isRS232Test
    property alias isEdit: core.isEdit
    property alias changeAccessDlg: core.changeAccessDlg
    // After a command: close once it is complete.
    property alias isCloseAtComplete: core.isCloseAtComplete
    // The layout.
    property real bodyHeight: 50
    property real bodyWidth: 500
    property alias titleBox: titleBar
    property alias contentBody: contentArea
    property alias body: contentArea

    contentWidth: bodyWidth
    contentHeight: titleBar.height + bodyHeight + statusBar.height

    SetupFrameCore {
        id: core
        frame: dialog
        popupParent: dialog.parent
    }

    function commit() {
    }

    // The write and its access check.
    function apply() { core.apply() }
    function onResultChangeAccess(value) { core.onResultChangeAccess(value) }
    function openChangeAccessDlg() { return core.openChangeAccessDlg() }
    // The message boxes.
    function showErrMessage(msg) { return core.showErrMessage(msg) }
    function showMessage(msg) { return core.showMessage(msg) }
    // Closing, by the title bar's button and the questions it may ask first.
    function openCloseConfirmDlg() { return core.openCloseConfirmDlg() }
    function openProgressConfirmDlg() { return core.openProgressConfirmDlg() }
    function setClose(isClose) { core.setClose(isClose) }

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
            title: dialog.titleText
            onClickClose: core.requestClose()
        }

        Item {
            id: contentArea
            objectName: "contentBody"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleBar.bottom
            anchors.bottom: statusBar.top
        }

        RPopupStatusBar {
            id: statusBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 20
            progress: dialog.progress
            status: dialog.strStatus
            errMsg: dialog.errMsg
            errMsg2: dialog.errMsg2
        }
    }
}
