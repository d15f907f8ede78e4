import QtQuick 2.12
import "../../control/."
import GUISetting 1.0
import DialogAccess 1.0
import ValveEnumDef 1.0

// Popup form of the setup frame: the same access check and closing questions as
// BaseSetupWindow, without connection text, valve ID and minimising.
RPopup {
    id: dialog

    property string titleText: "title"
    // The dialog's model, handed over once: the frame shows its step, texts, edit state and access.
    property QtObject model: null
    property int progress: model ? model.mProgress : 0
    property string strStatus: model ? model.mStrStatus : ""
    property string errMsg: model ? model.mErrMsg : ""
    property string errMsg2: model ? model.mErrMsg2 : ""
    property int access: model ? model.mAccessMode : ValveEnumDef.ACCESS_LOCAL
    property bool isRS232Test: model ? model.mIsRS232Test : false
    property bool isEdit: model ? model.mIsEdit : false
    property bool isCloseAtComplete: false
    property real bodyHeight: 50
    property real bodyWidth: 500
    property alias titleBox: titleBar
    property alias contentBody: contentArea
    property alias body: contentArea
    property alias changeAccessDlg: changeAccessComponent

    contentWidth: bodyWidth
    contentHeight: titleBar.height + bodyHeight + statusBar.height

    function commit() {
    }

    function apply() {
        if (!isEdit)
            return
        if (DialogAccess.needsAccessChange(access, isRS232Test))
            openChangeAccessDlg()
        else
            commit()
    }

    function onResultChangeAccess(value) {
        if (value)
            commit()
        else
            showErrMessage("Mode change failed.")
    }

    function openPopup(component, properties) {
        var popup = component.createObject(dialog.parent, properties)
        popup.open()
        return popup
    }

    function openChangeAccessDlg() {
        return openPopup(changeAccessComponent, { "caller": dialog })
    }

    function openCloseConfirmDlg() {
        return openPopup(closeConfirmComponent, { "caller": dialog })
    }

    function openProgressConfirmDlg() {
        return openPopup(progressConfirmComponent, { "caller": dialog })
    }

    function showErrMessage(msg) {
        var box = openPopup(messageBoxComponent, { "titleText": "Error", "contentText": msg })
        box.msgIcon.source = "/image/icon-alret.png"
        return box
    }

    function showMessage(msg) {
        var box = openPopup(messageBoxComponent, { "titleText": "Information", "contentText": msg })
        box.msgIcon.source = "/image/icon-info.png"
        return box
    }

    function setClose(isClose) {
        if (isClose)
            dialog.close()
    }

    function isJobRunning() {
        return strStatus !== "" && progress < 100
    }

    function requestClose() {
        if (doNotDestroy)
            dialog.close()
        else if (isJobRunning())
            openProgressConfirmDlg()
        else if (isEdit)
            openCloseConfirmDlg()
        else
            dialog.close()
    }

    onProgressChanged: {
        if (isCloseAtComplete && progress >= 100)
            dialog.close()
    }

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
            title: dialog.titleText
            onClickClose: dialog.requestClose()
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

    Component { id: changeAccessComponent; ChangeAccessDlg {} }
    Component { id: closeConfirmComponent; CloseConfirmDlg {} }
    Component { id: progressConfirmComponent; ProgressConfirmDlg {} }
    Component { id: messageBoxComponent; RMessageBox {} }
}
