import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import DialogAccess 1.0
import ValveEnumDef 1.0

// Frame of every setup window: title bar, body area, button bar, status bar, the access check
// before a write and the questions before closing. A derived window defines commit().
// The window is never larger than the main window at its smallest: a body taller than that
// scrolls (bodyHeight is its natural height) above the fixed button bar, into which a derived
// window puts its buttons (parent: dialog.buttonBar).
RWindow {
    id: dialog

    // The dialog's model, handed over once: the frame shows its step, texts, edit state and access.
    property QtObject model: null
    property int progress: model ? model.mProgress : 0
    property string strStatus: model ? model.mStrStatus : ""
    property string errMsg: model ? model.mErrMsg : ""
    property string errMsg2: model ? model.mErrMsg2 : ""
    property int access: model ? model.mAccessMode : ValveEnumDef.ACCESS_LOCAL
    property bool isRS232Test: model ? model.mIsRS232Test : false
    property bool isEdit: model ? model.mIsEdit : false
    property string connectInfo: ""
    property string valveID: ""
    property bool isCloseAtComplete: false
    property real bodyHeight: 50
    property real bodyWidth: 500
    property alias titleBox: titleBar
    property alias contentBody: contentArea
    property alias body: contentArea
    property alias bodyView: bodyFlick
    property alias buttonBar: buttonArea
    // A window whose Apply writes what its body shows: the frame's Apply button in the bar.
    property bool hasApply: false
    property alias applyButton: applyLoader.item
    property alias changeAccessDlg: changeAccessComponent
    // Set where the model reports each command's outcome (signalEventResult): the text shown
    // when one succeeds; a failure shows its error.
    property string resultText: ""
    // The action of a write button waiting for the access check, or null: commit() then.
    property var pendingAction: null

    titleText: "title"
    width: Math.min(bodyWidth, GUISetting.dialog_max_width)
    height: Math.min(titleBar.height + bodyHeight + buttonArea.height + statusBar.height, GUISetting.dialog_max_height)

    // Overridden by the derived window: its write.
    function commit() {
    }

    // A row of the body changed a value: the window now holds edited values.
    function markEdited() {
        if (model)
            model.onCommandSetEdit(true)
    }

    function apply() {
        if (isEdit)
            runChecked(commit)
    }

    // Runs an action that changes the valve: at once with local access or the RS232 test,
    // otherwise once the change-access dialog has switched the valve to local access.
    function runChecked(action) {
        if (DialogAccess.needsAccessChange(access, isRS232Test)) {
            pendingAction = action
            openChangeAccessDlg()
        } else {
            action()
        }
    }

    function onResultChangeAccess(value) {
        var action = pendingAction ? pendingAction : commit
        pendingAction = null
        if (value)
            action()
        else
            showErrMessage("Mode change failed.")
    }

    function openPopup(component, properties) {
        var popup = component.createObject(dialog.contentItem, properties)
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

    // A job counts as running while a status is shown and the progress is below 100.
    function isJobRunning() {
        return strStatus !== "" && progress < 100
    }

    // The title bar's close button.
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

    Connections {
        target: dialog.resultText !== "" ? dialog.model : null
        ignoreUnknownSignals: true
        function onSignalEventResult(isSucc, errMsg) {
            if (isSucc)
                dialog.showMessage(dialog.resultText)
            else
                dialog.showErrMessage(errMsg)
        }
    }

    RPopupTilte {
        id: titleBar
        objectName: "titleBar"
        title: dialog.titleText
        enableMinimizeBtn: true
        root: dialog
        onClickClose: dialog.requestClose()
        onClickMinimized: dialog.showMinimized()
    }

    Flickable {
        id: bodyFlick
        objectName: "bodyView"
        readonly property bool scrolls: contentHeight > height + 0.5
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: buttonArea.top
        clip: true
        contentWidth: width
        contentHeight: contentArea.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: scrolls
        ScrollBar.vertical: ScrollBar {
            objectName: "bodyScrollBar"
            width: GUISetting.scrollbar_width
            policy: bodyFlick.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // Beside the scroll bar, never under it.
        Item {
            id: contentArea
            objectName: "contentBody"
            width: bodyFlick.width - (bodyFlick.scrolls ? GUISetting.scrollbar_width : 0)
            height: Math.max(bodyFlick.height, dialog.bodyHeight)
        }
    }

    Rectangle {
        id: buttonArea
        objectName: "buttonBar"
        color: "#FFFFFF"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: statusBar.top
        height: visibleChildren.length > 0 ? GUISetting.btn_nor_height + 2 * GUISetting.line_margin : 0

        Loader {
            id: applyLoader
            active: dialog.hasApply
            visible: dialog.hasApply
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            sourceComponent: RApplyButton {
                objectName: "applyButton"
                enabled: dialog.progress === 100
                isEdit: dialog.isEdit
                onClick: dialog.apply()
            }
        }
    }

    RPopupStatusBar {
        id: statusBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        progress: dialog.progress
        status: dialog.strStatus
        errMsg: dialog.errMsg
        errMsg2: dialog.errMsg2
        connectInfo: dialog.connectInfo
        valveID: dialog.valveID
    }

    Component { id: changeAccessComponent; ChangeAccessDlg {} }
    Component { id: closeConfirmComponent; CloseConfirmDlg {} }
    Component { id: progressConfirmComponent; ProgressConfirmDlg {} }
    Component { id: messageBoxComponent; RMessageBox {} }
}
