import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0

// Frame of every setup window: title bar, body area, button bar and status bar; the model's
// values, the access check before a write and the questions before closing are SetupFrameCore's.
// A derived window defines commit().
// The window is never larger than the main window at its smallest: a body taller than that
// scrolls (bodyHeight is its natural height) above the fixed button bar, into which a derived
// window puts its buttons (parent: dialog.buttonBar).
RWindow {
    id: dialog

    // The dialog's model, handed over once: the frame shows its step, texts, edit state and access.
    property alias model: core.model
    // The status bar's texts.
    property alias progress: core.progress
    property alias strStatus: core.strStatus
    property alias errMsg: core.errMsg
    property alias errMsg2: core.errMsg2
    property string connectInfo: ""
    property string valveID: ""
    // Apply and the access check before it. A window whose Apply writes what its body shows
    // has the frame's Apply button in the bar (hasApply).
    property alias access: core.access
    property alias isRS232Test: core.isRS232Test
    property alias isEdit: core.isEdit
    property bool hasApply: false
    property alias applyButton: applyLoader.item
    property alias changeAccessDlg: core.changeAccessDlg
    // After a command: close once it is complete; or, where the model reports each command's
    // outcome (signalEventResult), the text shown when one succeeds (a failure shows its error).
    property alias isCloseAtComplete: core.isCloseAtComplete
    property string resultText: ""
    // The layout.
    property real bodyHeight: 50
    property real bodyWidth: 500
    property alias titleBox: titleBar
    property alias contentBody: contentArea
    property alias body: contentArea
    property alias bodyView: bodyFlick
    property alias buttonBar: buttonArea

    titleText: "title"
    width: Math.min(bodyWidth, GUISetting.dialog_max_width)
    height: Math.min(titleBar.height + bodyHeight + buttonArea.height + statusBar.height, GUISetting.dialog_max_height)

    SetupFrameCore {
        id: core
        frame: dialog
        popupParent: dialog.contentItem
    }

    // Overridden by the derived window: its write.
    function commit() {
    }

    // The write and its access check.
    function markEdited() { core.markEdited() }
    function apply() { core.apply() }
    function runChecked(action) { core.runChecked(action) }
    function onResultChangeAccess(value) { core.onResultChangeAccess(value) }
    function openChangeAccessDlg() { return core.openChangeAccessDlg() }
    // Popups over the window, and the message boxes.
    function openPopup(component, properties) { return core.openPopup(component, properties) }
    function showErrMessage(msg) { return core.showErrMessage(msg) }
    function showMessage(msg) { return core.showMessage(msg) }
    // Closing, by the title bar's button and the questions it may ask first.
    function openCloseConfirmDlg() { return core.openCloseConfirmDlg() }
    function openProgressConfirmDlg() { return core.openProgressConfirmDlg() }
    function requestClose() { core.requestClose() }
    function setClose(isClose) { core.setClose(isClose) }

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
}
