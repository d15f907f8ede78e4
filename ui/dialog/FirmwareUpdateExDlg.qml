import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../control/."
import GUISetting 1.0
import FirmwareUpdateExDlgModel 1.0

// The firmware update, page by page: preparing the valve, the port, the version (from the file
// server), the transfer, the valve's reboot, and what follows it. Opening it releases the valve.
RWindow {
    id: dialog
    objectName: "firmwareUpdateExDlg"

    property string method: ""
    // The page shown, 0 to 5.
    property int step: 0
    property var waitBox: null
    property string portName: ""
    property string versionName: ""
    property bool created: false
    property alias model: dlgModel

    signal clickRestoreSettings()

    titleText: qsTr("Firmware update")
    contentWidth: 680 * GUISetting.scale
    contentHeight: 470 * GUISetting.scale
    width: contentWidth
    height: contentHeight

    FirmwareUpdateExDlgModel {
        id: dlgModel
        objectName: "model"

        onSignalEventResultSearchVer: {
            versionChoices.clear()
            versionChoices.append({ "name": "LATEST" })
            for (var i = 0; i < dlgModel.onCommandGetVersionCount(); i++)
                versionChoices.append({ "name": dlgModel.onCommandGetVersionName(i) })
        }
        onSignalEventResultUpdate: {
            if (bErr) {
                dialog.showMessage(qsTr("Error message : ") + errMsg)
            } else {
                dialog.showMessage(qsTr("The firmware has been successfully written to the valve."))
                dialog.step = 4
            }
        }
        onSignalEventCompletedFactoryReset: {
            if (dialog.waitBox)
                dialog.waitBox.close()
        }
        onSignalEventFailedFactoryReset: {
            // The dialog stays, so the message can be read.
            var box = dialog.waitBox
            dialog.waitBox = null
            if (box)
                box.close()
            dialog.showMessage(qsTr("Error message : ") + errMsg)
        }
    }

    ListModel {
        id: versionChoices
        objectName: "versionChoices"
        ListElement { name: "LATEST" }
    }
    ListModel { id: portChoices; objectName: "portChoices" }

    function showMessage(msg) {
        var box = confirmComponent.createObject(dialog.contentItem, { "contentText": msg })
        box.open()
        return box
    }

    // The typed password goes to the model and leaves the field at once.
    function takePassword() {
        if (passwordInput.textField.text === "")
            return
        dlgModel.onCommandSetPassword(passwordInput.textField.text)
        passwordInput.textField.text = ""
    }

    function searchVersion() {
        dialog.versionName = "LATEST"
        dlgModel.onCommandSearchVersion()
    }

    // From the port page (or the ready page with a known port): the update itself or the version.
    function goOn() {
        if (dialog.method === "local") {
            dlgModel.onCommandUpdateFromInternalFile(dialog.portName)
            dialog.step = 3
        } else {
            dialog.step = 2
        }
    }

    function startFromReady() {
        if (dialog.portName === "")
            dialog.step = 1
        else
            dialog.goOn()
    }

    function refreshPorts() {
        portChoices.clear()
        dlgModel.onCommandSearchComPort()
        for (var i = 0; i < dlgModel.onCommandGetComPortCount(); i++)
            portChoices.append({ "name": dlgModel.onCommandGetComPortName(i) })
    }

    function openWaitBox() {
        var box = waitComponent.createObject(dialog.contentItem, {
            "titleText": qsTr("Factory reset"),
            "contentText": qsTr("Please wait until the factory reset is complete.")
        })
        box.closed.connect(function() {
            if (dialog.waitBox === box) {
                dialog.waitBox = null
                dialog.close()
            }
        })
        dialog.waitBox = box
        box.open()
        return box
    }

    onMethodChanged: {
        if (created && method === "network")
            searchVersion()
    }

    Component.onCompleted: {
        // In the same pass as the model's constructor: the released port is still known.
        portName = dlgModel.onCommandGetSelComPort()
        created = true
        if (method === "network")
            searchVersion()
    }

    // Every way of closing is refused while images are fetched or written.
    onClosing: {
        if (dlgModel.mIsUpdating) {
            close.accepted = false
            showMessage(qsTr("can not close in updating"))
        }
    }

    component Note: Column {
        property alias text: noteText.text
        property alias picture: notePicture.source
        width: 190 * GUISetting.scale
        spacing: GUISetting.line_margin
        Image {
            id: notePicture
            width: parent.width
            height: 120 * GUISetting.scale
            fillMode: Image.PreserveAspectFit
        }
        RText {
            id: noteText
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: "#24292E"
        }
    }

    component Bar: Column {
        id: bar
        property alias label: barLabel.text
        property int value: 0
        width: 68 * GUISetting.scale
        spacing: 4 * GUISetting.scale
        Rectangle {
            width: parent.width
            height: 12 * GUISetting.scale
            color: "#E4E4E4"
            Rectangle {
                width: parent.width * Math.max(0, Math.min(100, bar.value)) / 100
                height: parent.height
                color: "#24A7FF"
            }
        }
        RText {
            id: barLabel
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: 10 * GUISetting.scale
            color: "#24292E"
        }
    }

    component PageButton: RButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.margin
        width: 140 * GUISetting.scale
        bgColor: enabled ? "#24A7FF" : "#00000000"
        textColor: enabled ? "#FFFFFF" : "#24292E"
    }

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
            title: dialog.titleText
            enableMinimizeBtn: true
            root: dialog
            onClickClose: dialog.close()
            onClickMinimized: dialog.showMinimized()
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleBar.bottom
            anchors.bottom: parent.bottom
            color: "#FFFFFF"
        }

        Row {
            id: stepHeader
            objectName: "stepHeader"
            anchors.top: titleBar.bottom
            anchors.topMargin: GUISetting.line_margin
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: GUISetting.line_margin / 2
            RText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Step")
                isBold: true
                color: "#24292E"
            }
            Repeater {
                model: 6
                Row {
                    spacing: GUISetting.line_margin / 2
                    RText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: index > 0
                        text: "→"
                        color: "#24292E"
                    }
                    Rectangle {
                        objectName: "stepField" + (index + 1)
                        width: 28 * GUISetting.scale
                        height: width
                        radius: width / 2
                        color: dialog.step >= index ? "#24A7FF" : "#ACACAC"
                        RText {
                            anchors.centerIn: parent
                            text: String(index + 1)
                            isBold: true
                            color: "#FFFFFF"
                        }
                    }
                }
            }
        }

        Item {
            id: pages
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: stepHeader.bottom
            anchors.topMargin: GUISetting.line_margin
            anchors.bottom: parent.bottom

            // 0: getting the valve ready for its boot loader.
            Item {
                objectName: "page0"
                anchors.fill: parent
                visible: dialog.step === 0
                Row {
                    anchors.top: parent.top
                    anchors.topMargin: GUISetting.line_margin
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: GUISetting.line_margin
                    Note {
                        text: qsTr("1. Connect the update adapter to the valve's service port.")
                        picture: "/image/fu_notice_ready01.png"
                    }
                    Note {
                        text: qsTr("2. Set the boot mode switch to 'up'.")
                        picture: "/image/fu_notice_ready02.png"
                    }
                    Note {
                        text: qsTr("3. Click the reset button.<br>   (If the valve version is older than 'R006', turn the power off and on.)")
                        picture: "/image/fu_notice_ready03.png"
                    }
                }
                PageButton {
                    objectName: "readyButton"
                    text: dialog.portName !== "" && dialog.method === "local" ? qsTr("Update start") : qsTr("Next step")
                    onClick: dialog.startFromReady()
                }
            }

            // 1: the port the adapter is on.
            Item {
                objectName: "page1"
                anchors.fill: parent
                visible: dialog.step === 1
                Column {
                    anchors.centerIn: parent
                    spacing: GUISetting.margin
                    RText {
                        text: qsTr("Select the COM port connected to the valve.")
                        color: "#24292E"
                    }
                    RComboBox {
                        id: portCombo
                        objectName: "portCombo"
                        width: 300 * GUISetting.scale
                        model: portChoices
                        textRole: "name"
                        displayText: dialog.portName
                        onPressedChanged: {
                            if (pressed)
                                dialog.refreshPorts()
                        }
                        onActivated: {
                            var chosen = portCombo.textAt(index)
                            if (chosen !== "")
                                dialog.portName = chosen
                        }
                    }
                }
                PageButton {
                    objectName: "portButton"
                    enabled: dialog.portName !== ""
                    text: dialog.method === "local" ? qsTr("Update start") : qsTr("Next step")
                    onClick: dialog.goOn()
                }
            }

            // 2: the version on the file server.
            Item {
                objectName: "page2"
                anchors.fill: parent
                visible: dialog.step === 2
                Column {
                    anchors.centerIn: parent
                    spacing: GUISetting.margin
                    RText {
                        text: qsTr("Select version.")
                        color: "#24292E"
                    }
                    Row {
                        spacing: GUISetting.line_margin
                        RComboBox {
                            id: versionCombo
                            objectName: "versionCombo"
                            width: 300 * GUISetting.scale
                            enabled: !dlgModel.mIsVersionProc
                            model: versionChoices
                            textRole: "name"
                            displayText: dialog.versionName
                            onActivated: dialog.versionName = versionCombo.textAt(index)
                        }
                        RText {
                            objectName: "versionStatus"
                            anchors.verticalCenter: parent.verticalCenter
                            text: dlgModel.mIsErrVersion ? qsTr("Failed to get firmware version.")
                                                         : dlgModel.mIsVersionProc ? qsTr("Getting firmware version information.") : ""
                            color: dlgModel.mIsErrVersion ? "#FF0000" : "#24A7FF"
                        }
                    }
                    // No secret store gave the file server's password: the user types it, masked;
                    // the model keeps it for this run only.
                    Row {
                        objectName: "passwordRow"
                        visible: dlgModel.mIsAskPassword
                        spacing: GUISetting.line_margin
                        RText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("password")
                            color: "#24292E"
                        }
                        RInputText {
                            id: passwordInput
                            objectName: "passwordInput"
                            width: 220 * GUISetting.scale
                            textField.echoMode: TextInput.Password
                            textField.inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                            onEnterClicked: {
                                dialog.takePassword()
                                dialog.searchVersion()
                            }
                        }
                    }
                    // Why nothing could be asked: the file server's login is incomplete.
                    RText {
                        objectName: "loginProblem"
                        width: 560 * GUISetting.scale
                        visible: text !== ""
                        text: dlgModel.mErrMsg
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        color: "#FF0000"
                    }
                }
                PageButton {
                    objectName: "versionButton"
                    enabled: dialog.versionName !== ""
                    text: qsTr("Update start")
                    onClick: {
                        dialog.takePassword()
                        dlgModel.onCommandUpdateFromNetwork(dialog.portName, dialog.versionName)
                        dialog.step = 3
                    }
                }
            }

            // 3: fetching and writing.
            Item {
                objectName: "page3"
                anchors.fill: parent
                visible: dialog.step === 3
                Column {
                    anchors.centerIn: parent
                    spacing: GUISetting.margin
                    RText {
                        objectName: "progressLabel"
                        text: (dlgModel.mUpdateStep < 2 ? qsTr("preparing ") : qsTr("writting "))
                              + "(" + dlgModel.mUpdateStep + "/12)"
                        isBold: true
                        color: "#24292E"
                    }
                    Rectangle {
                        objectName: "progressBar"
                        width: 560 * GUISetting.scale
                        height: 16 * GUISetting.scale
                        color: "#E4E4E4"
                        Rectangle {
                            width: parent.width * Math.max(0, Math.min(100, dlgModel.mUpdateProgress)) / 100
                            height: parent.height
                            color: "#24A7FF"
                        }
                    }
                    RText {
                        text: qsTr("Total")
                        isBold: true
                        color: "#24292E"
                    }
                    Row {
                        spacing: 2 * GUISetting.scale
                        Bar { label: "CPU1 DN"; value: dlgModel.mDnPctCpu1App; visible: dialog.method === "network" }
                        Bar { label: "CPU2 DN"; value: dlgModel.mDnPctCpu2App; visible: dialog.method === "network" }
                        Bar { label: "CPU1 KN"; value: dlgModel.mDFUPctCpu1Kernel }
                        Bar { label: "CPU1 APP"; value: dlgModel.mDFUPctCpu1App }
                        Bar { label: "CPU1 VF"; value: dlgModel.mDFUPctCpu1Verify }
                        Bar { label: "CPU2 KN"; value: dlgModel.mDFUPctCpu2Kernel }
                        Bar { label: "CPU2 APP"; value: dlgModel.mDFUPctCpu2App }
                        Bar { label: "CPU2 VF"; value: dlgModel.mDFUPctCpu2Verify }
                    }
                }
            }

            // 4: the valve restarts with its new firmware and is found again.
            Item {
                objectName: "page4"
                anchors.fill: parent
                visible: dialog.step === 4
                Row {
                    anchors.top: parent.top
                    anchors.topMargin: GUISetting.line_margin
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: GUISetting.line_margin
                    Note {
                        text: qsTr("1. Set the boot mode switch to 'nor'.")
                        picture: "/image/fu_notice_reboot01.png"
                    }
                    Note {
                        text: qsTr("2. Click the reset button.<br>   (If the valve version is older than 'R006', turn the power off and on.)")
                        picture: "/image/fu_notice_reboot02.png"
                    }
                    Note {
                        text: qsTr("3. Wait for reboot.")
                    }
                }
                PageButton {
                    objectName: "rebootButton"
                    text: qsTr("Next step")
                    onClick: {
                        if (!dlgModel.mIsReboot)
                            dialog.showMessage(qsTr("After rebooting the valve,<br>wait for the reboot to complete."))
                        else
                            dialog.step = 5
                    }
                }
            }

            // 5: restore the settings, reset to the factory settings, or leave.
            Item {
                objectName: "page5"
                anchors.fill: parent
                visible: dialog.step === 5
                Row {
                    anchors.centerIn: parent
                    spacing: GUISetting.margin
                    RButton {
                        objectName: "restoreButton"
                        width: 160 * GUISetting.scale
                        text: qsTr("Restore settings")
                        onClick: {
                            dialog.clickRestoreSettings()
                            dialog.close()
                        }
                    }
                    RButton {
                        objectName: "factoryResetButton"
                        width: 160 * GUISetting.scale
                        text: qsTr("Factory reset")
                        onClick: {
                            dialog.openWaitBox()
                            dlgModel.onCommandFactoryReset()
                        }
                    }
                    RButton {
                        objectName: "exitButton"
                        width: 160 * GUISetting.scale
                        text: qsTr("Exit")
                        onClick: dialog.close()
                    }
                }
            }
        }
    }

    Component { id: confirmComponent; RConfirmMsgBox { objectName: "confirmBox"; titleText: qsTr("Firmware update") } }
    Component { id: waitComponent; RMessageBox { objectName: "waitBox" } }
}
