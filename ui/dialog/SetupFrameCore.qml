import QtQuick 2.12
import "../../control/."
import DialogAccess 1.0
import ValveEnumDef 1.0

// What a setup frame does whether it is a window or a popup: the values it shows from the
// dialog's model, the access check before a write, the change-access answer, the questions
// before closing and the message boxes. The frame forwards its functions here; calls go back
// through frame, so a derived dialog's overrides (commit, a question, a box) still take part.
QtObject {
    id: core

    // The frame served: its commit(), close(), doNotDestroy and the functions it forwards here.
    property var frame: null
    // What the frame's popups open in.
    property Item popupParent: null

    property QtObject model: null
    property int progress: model ? model.mProgress : 0
    property string strStatus: model ? model.mStrStatus : ""
    property string errMsg: model ? model.mErrMsg : ""
    property string errMsg2: model ? model.mErrMsg2 : ""
    property int access: model ? model.mAccessMode : ValveEnumDef.ACCESS_LOCAL
    property bool isRS232Test: model ? model.mIsRS232Test : false
    property bool isEdit: model ? model.mIsEdit : false
    property bool isCloseAtComplete: false
    // The action of a write button waiting for the access check, or null: commit() then.
    property var pendingAction: null

    readonly property Component changeAccessDlg: Component { ChangeAccessDlg {} }
    readonly property Component closeConfirmDlg: Component { CloseConfirmDlg {} }
    readonly property Component progressConfirmDlg: Component { ProgressConfirmDlg {} }
    readonly property Component messageBox: Component { RMessageBox {} }

    // A row of the body changed a value: the dialog now holds edited values.
    function markEdited() {
        if (model)
            model.onCommandSetEdit(true)
    }

    function apply() {
        if (isEdit)
            runChecked(frame.commit)
    }

    // Runs an action that changes the valve: at once with local access or the RS232 test,
    // otherwise once the change-access dialog has switched the valve to local access.
    function runChecked(action) {
        if (DialogAccess.needsAccessChange(access, isRS232Test)) {
            pendingAction = action
            frame.openChangeAccessDlg()
        } else {
            action()
        }
    }

    function onResultChangeAccess(value) {
        var action = pendingAction ? pendingAction : frame.commit
        pendingAction = null
        if (value)
            action()
        else
            frame.showErrMessage("Mode change failed.")
    }

    function openPopup(component, properties) {
        var popup = component.createObject(popupParent, properties)
        popup.open()
        return popup
    }

    // The questions answer by calling back the frame (apply, setClose, onResultChangeAccess).
    function openChangeAccessDlg() {
        return openPopup(changeAccessDlg, { "caller": frame })
    }

    function openCloseConfirmDlg() {
        return openPopup(closeConfirmDlg, { "caller": frame })
    }

    function openProgressConfirmDlg() {
        return openPopup(progressConfirmDlg, { "caller": frame })
    }

    function showErrMessage(msg) {
        var box = openPopup(messageBox, { "titleText": "Error", "contentText": msg })
        box.msgIcon.source = "/image/icon-alret.png"
        return box
    }

    function showMessage(msg) {
        var box = openPopup(messageBox, { "titleText": "Information", "contentText": msg })
        box.msgIcon.source = "/image/icon-info.png"
        return box
    }

    function setClose(isClose) {
        if (isClose)
            frame.close()
    }

    // A job counts as running while a status is shown and the progress is below 100.
    function isJobRunning() {
        return strStatus !== "" && progress < 100
    }

    // The title bar's close button.
    function requestClose() {
        if (frame.doNotDestroy)
            frame.close()
        else if (isJobRunning())
            frame.openProgressConfirmDlg()
        else if (isEdit)
            frame.openCloseConfirmDlg()
        else
            frame.close()
    }

    onProgressChanged: {
        if (isCloseAtComplete && progress >= 100)
            frame.close()
    }
}
