import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Layouts 1.12
import "../control/."
import "UnitName.js" as UnitName
import "DialogTable.js" as DialogTable
import GUISetting 1.0
import GlobalUiValue 1.0
import ValveEnumDef 1.0
import QmlCoreModel 1.0
import DebuggingModel 1.0

// The program's main window: panels bound to the main-window model, and every dialog
// created when it is asked for.
Window {
    id: window
    objectName: "baseWindow"

    // Where the dialogs' files are and which of them are part of the program.
    property string dialogDir: "qrc:/ui/dialog/"
    property var builtDialogs: DialogTable.built

    // What the window knows, for whoever inspects it.
    readonly property var knownDialogs: DialogTable.known
    readonly property var popupDialogs: DialogTable.popups
    property alias coreModel: model

    property var valveRecoveryDlgObj: null
    property var fatalErrorDlgObj: null
    property var errorBoxObj: null
    // Created once with the window and only shown and hidden.
    property var controlLearnDlg: null
    property var seqTestDlg: null
    // A learn run goes on (the learn dialog's isRunning); the control panel's "Learn" lights.
    readonly property bool isLearnRunning: controlLearnDlg ? controlLearnDlg.isRunning === true : false

    // Navigation entries (by signal name) whose dialog is not part of the program.
    readonly property var unavailableEntries: computeUnavailable(builtDialogs, model.mFirmwareVersion, model.mInterface)

    width: 1024
    height: 705
    minimumWidth: 1024
    minimumHeight: 705
    visible: true
    title: model.mCompany !== ValveEnumDef.COMPANY_RAVE ? qsTr("New Quorvane") : qsTr("KTD - RAVELTO Quorvane")

    DebuggingModel { id: debuggingModel }
    QmlCoreModel {
        id: model
        objectName: "coreModel"
    }

    // ---- dialog choice -------------------------------------------------------------------

    function isBuilt(name) {
        return window.builtDialogs.indexOf(name) >= 0
    }

    // The extended calibration from firmware ...01E0 on (last four characters as hex above 479).
    function calibrationDlgName(firmwareVersion) {
        var text = String(firmwareVersion)
        var last = text.slice(-4)
        if (!/^[0-9A-Fa-f]{4}$/.test(last))
            return "ValveCailbrationDlg"
        return parseInt(last, 16) > 479 ? "ValveCalibrationExDlg" : "ValveCailbrationDlg"
    }

    function interfaceSetupDlgName(iface) {
        switch (iface) {
        case ValveEnumDef.INTERFACE_ETHERCAT: return "InterfaceSetupEtherCATDlg"
        case ValveEnumDef.INTERFACE_DEVICENET: return "InterfaceSetupDevNetDlg"
        case ValveEnumDef.INTERFACE_RS232:
        case ValveEnumDef.INTERFACE_RS232_WITH_ANALOGOUTPUT:
        case ValveEnumDef.INTERFACE_RS485:
        case ValveEnumDef.INTERFACE_RS485_WITH_ANALOGOUTPUT: return "InterfaceSetupRS232Dlg"
        case ValveEnumDef.INTERFACE_ETHERNET:
        case ValveEnumDef.INTERFACE_ETHERNET_WITH_ANALOGOUTPUT: return "InterfaceSetupEtherNETDlg"
        case ValveEnumDef.INTERFACE_PROFIBUS: return "InterfaceSetupProfibusDlg"
        }
        return "InterfaceSetupLogicDlg"
    }

    function interfaceStatusDlgName(iface) {
        switch (iface) {
        case ValveEnumDef.INTERFACE_ETHERCAT: return "InterfaceStatusEtherCATDlg"
        case ValveEnumDef.INTERFACE_DEVICENET: return "InterfaceStatusDNetDlg"
        case ValveEnumDef.INTERFACE_RS232:
        case ValveEnumDef.INTERFACE_RS232_WITH_ANALOGOUTPUT:
        case ValveEnumDef.INTERFACE_RS485:
        case ValveEnumDef.INTERFACE_RS485_WITH_ANALOGOUTPUT:
        case ValveEnumDef.INTERFACE_ETHERNET:
        case ValveEnumDef.INTERFACE_ETHERNET_WITH_ANALOGOUTPUT: return "InterfaceStatusRS232Dlg"
        case ValveEnumDef.INTERFACE_PROFIBUS: return "InterfaceStatusProfibusDlg"
        }
        return "InterfaceStatusLogicDlg"
    }

    // The dialog each navigation entry opens now.
    function entryDialog(key, firmwareVersion, iface) {
        switch (key) {
        case "clickValveIdentification": return "ValveIdentificationExDlg"
        case "clickValveSetup": return "ValveSetupDlg"
        case "clickValveCycleCounter": return "ValveCycleCounterDlg"
        case "clickValveParameters": return "ValveParamExDlg"
        case "clickValveRecovery": return "ValveRecoveryDlg"
        case "clickValvePowerFailStatus": return "ValvePowerFailStatusDlg"
        case "clickValveCailbration": return calibrationDlgName(firmwareVersion)
        case "clickSensorSetup": return "SensorSetupExDlg"
        case "clickSensorAnalysis": return "SensorAnalyzerDlg"
        case "clickPressureCtrlSetup": return "PressureCtrlFlotSetupDlg"
        case "clickPressureCtrlLearnParam": return "PressureCtrlLearnParamDlg"
        case "clickInterfaceSetup": return interfaceSetupDlgName(iface)
        case "clickInterfaceStatus": return interfaceStatusDlgName(iface)
        case "clickInterfaceTrace": return "InterfaceTraceDlg"
        case "clickToolChartAnalyzer": return "GraphAnalyzeDlg"
        case "clickToolSequencer": return "SequencerDlg"
        case "clickToolFuSelectMethod": return "FUSelectMethodDlg"
        case "clickTIRBSettings": return "TIRBSettingsDlg"
        case "clickAdvToolTest": return "AdvancedToolTestDlg"
        case "clickAdvBackupNRestore": return "AdvancedToolBackupNRestoreDlg"
        case "clickAdvDiskHoriCalibration": return "AdvancedToolDiskHoriCalibDlg"
        case "clickHelpAbout": return "HelpAboutDlg"
        }
        return ""
    }

    readonly property var entryKeys: ["clickValveIdentification", "clickValveSetup", "clickValveCycleCounter",
        "clickValveParameters", "clickValveRecovery", "clickValvePowerFailStatus", "clickValveCailbration",
        "clickSensorSetup", "clickSensorAnalysis", "clickPressureCtrlSetup", "clickPressureCtrlLearnParam",
        "clickInterfaceSetup", "clickInterfaceStatus", "clickInterfaceTrace", "clickToolChartAnalyzer",
        "clickToolSequencer", "clickToolFuSelectMethod", "clickTIRBSettings", "clickAdvToolTest",
        "clickAdvBackupNRestore", "clickAdvDiskHoriCalibration", "clickHelpAbout"]

    function computeUnavailable(built, firmwareVersion, iface) {
        var list = []
        for (var i = 0; i < entryKeys.length; ++i) {
            if (built.indexOf(entryDialog(entryKeys[i], firmwareVersion, iface)) < 0)
                list.push(entryKeys[i])
        }
        return list
    }

    // ---- dialog creation -----------------------------------------------------------------

    // Bindings are assigned by name: a dialog without the property throws here, so a misspelt
    // name fails where the dialog is opened instead of binding nothing.
    function bindValveInfo(obj) {
        obj.connectInfo = Qt.binding(function() { return model.mConnectionInfo })
        obj.valveID = Qt.binding(function() { return model.mValveID })
    }

    // Creates a dialog from its file with the window as parent; null when it is not built.
    function createDialog(name, properties) {
        if (!isBuilt(name)) {
            console.log("[BaseWindow] dialog not available:", name)
            return null
        }
        var component = Qt.createComponent(window.dialogDir + name + ".qml")
        if (component.status !== Component.Ready) {
            console.warn("[BaseWindow] dialog", name, "failed:", component.errorString())
            return null
        }
        var isPopup = DialogTable.popups.indexOf(name) >= 0
        var obj = component.createObject(isPopup ? window.contentItem : window, properties ? properties : {})
        if (!obj) {
            console.warn("[BaseWindow] dialog", name, "could not be created")
            return null
        }
        if (DialogTable.noValveInfo.indexOf(name) < 0)
            bindValveInfo(obj)
        return obj
    }

    function showDialog(obj) {
        if (!obj)
            return null
        if (obj.show)
            obj.show()
        else if (obj.open)
            obj.open()
        return obj
    }

    function openDialog(name, properties) {
        return showDialog(createDialog(name, properties))
    }

    function showPortSelection() {
        var dlg = createDialog("SearchDeviceDlg")
        if (!dlg)
            return null
        dlg.selectPort.connect(function(connType, portName) { model.onCommandConnect(connType, portName) })
        return showDialog(dlg)
    }

    function showErrMessage(msg) {
        if (errorBoxObj) {
            errorBoxObj.contentText = msg
            return errorBoxObj
        }
        var box = errorBoxComponent.createObject(window.contentItem, { "titleText": qsTr("Error"), "contentText": msg })
        box.msgIcon.source = "/image/icon-alret.png"
        box.closed.connect(function() {
            if (window)
                window.errorBoxObj = null
        })
        errorBoxObj = box
        box.open()
        return box
    }

    function openRecovery() {
        if (valveRecoveryDlgObj)
            return valveRecoveryDlgObj
        var dlg = createDialog("ValveRecoveryDlg")
        if (!dlg)
            return null
        valveRecoveryDlgObj = dlg
        dlg.visibleChanged.connect(function() {
            if (window && !dlg.visible && window.valveRecoveryDlgObj === dlg)
                window.valveRecoveryDlgObj = null
        })
        return showDialog(dlg)
    }

    function openFatalError() {
        if (fatalErrorDlgObj)
            return fatalErrorDlgObj
        if (valveRecoveryDlgObj)
            valveRecoveryDlgObj.close()
        var dlg = createDialog("FatalErrorDlg")
        if (!dlg)
            return null
        fatalErrorDlgObj = dlg
        dlg.visibleChanged.connect(function() {
            if (window && !dlg.visible && window.fatalErrorDlgObj === dlg)
                window.fatalErrorDlgObj = null
        })
        dlg.clickRecovery.connect(function() { window.openRecovery() })
        return showDialog(dlg)
    }

    // Opens the first variant; when it reports an error it is replaced by the basic one.
    function openWithFallback(name, fallback) {
        var dlg = createDialog(name)
        if (!dlg)
            return null
        dlg.signalEventOccurErr.connect(function() {
            dlg.close()
            window.openDialog(fallback)
        })
        return showDialog(dlg)
    }

    function openInterfaceStatus() {
        var name = interfaceStatusDlgName(model.mInterface)
        var dlg = createDialog(name)
        if (dlg && name === "InterfaceStatusRS232Dlg")
            dlg.userInterface = Qt.binding(function() { return model.mInterface })
        return showDialog(dlg)
    }

    function openGraphAnalyze() {
        var dlg = createDialog("GraphAnalyzeDlg")
        if (!dlg)
            return null
        dlg.loadFromChart(chart.chartView)
        return showDialog(dlg)
    }

    // The set-point dialog converts the valve's numbers with the main window's pressure scale.
    // Bound by name one by one: a name the dialog does not declare fails loudly.
    function openSetPoint() {
        var dlg = createDialog("SetPointPositionDlg")
        if (!dlg)
            return null
        dlg.convertedFullScale = Qt.binding(function() { return model.mConvertedFullScale })
        dlg.sensorfullScale = Qt.binding(function() { return model.mFullScale })
        dlg.sensorFullScaleUnit = Qt.binding(function() { return model.mFullScaleUnit })
        dlg.stdFullScale = Qt.binding(function() { return model.mStdFullScale })
        dlg.pressureConvertFactor = Qt.binding(function() { return model.mPressureConvertFactor })
        dlg.pressureFixedN = Qt.binding(function() { return model.mPressureFixedN })
        dlg.pressureDpUnit = Qt.binding(function() { return model.mPressureDpUnit })
        return showDialog(dlg)
    }

    function openGraphMinMax() {
        var dlg = createDialog("GraphMinMaxDlg", {
            "minPressureChart": model.mMinMainPressureChart,
            "maxPressureChart": model.mMaxMainPressureChart,
            "pressureFixedN": model.mPressureFixedN,
            "strUnit": UnitName.name(model.mPressureDpUnit)
        })
        if (!dlg)
            return null
        dlg.pressureFixedN = Qt.binding(function() { return model.mPressureFixedN })
        dlg.strUnit = Qt.binding(function() { return UnitName.name(model.mPressureDpUnit) })
        dlg.signalChangedMinMax.connect(function(min, max) { model.onCommandSetMinMaxPressureChart(min, max) })
        return showDialog(dlg)
    }

    function openHelpAbout() {
        var dlg = createDialog("HelpAboutDlg", { "company": model.mCompany })
        if (!dlg)
            return null
        dlg.versionValue = Qt.binding(function() { return model.mTIRBVersion })
        return showDialog(dlg)
    }

    function openChangeAccess() {
        if (model.mAccess === ValveEnumDef.ACCESS_LOCAL)
            return null
        return openDialog("ChangeAccessDlg")
    }

    // ---- firmware update ------------------------------------------------------------------

    function openFirmwareUpdate(method) {
        var dlg = createDialog("FirmwareUpdateExDlg", { "method": method })
        if (!dlg)
            return null
        dlg.clickRestoreSettings.connect(function() { window.openBackup("", false) })
        return showDialog(dlg)
    }

    // The backup dialog, backing up (before a firmware update with that method) or restoring.
    function openBackup(method, isBackup) {
        var dlg = createDialog("AdvancedToolBackupNRestoreDlg")
        if (!dlg)
            return null
        if (method !== "")
            dlg.firmwareUpdateMethod = method
        dlg.visibleChanged.connect(function() {
            // Nothing follows when the window itself goes.
            if (!window || dlg.visible)
                return
            var next = dlg.firmwareUpdateMethod
            if (next === "network" || next === "local")
                window.openFirmwareUpdate(next)
        })
        showDialog(dlg)
        if (isBackup)
            dlg.fnBackup()
        else
            dlg.fnRestore()
        return dlg
    }

    function onSelectedFirmwareMethod(method) {
        if (!model.mIsValveConnect)
            return openFirmwareUpdate(method)
        var box = fuQuestionComponent.createObject(window.contentItem, { "method": method })
        box.open()
        return box
    }

    function openFuSelectMethod() {
        var dlg = createDialog("FUSelectMethodDlg")
        if (!dlg)
            return null
        dlg.selectedMethod.connect(function(method) { window.onSelectedFirmwareMethod(method) })
        return showDialog(dlg)
    }

    // ---- kept dialogs ----------------------------------------------------------------------

    property bool keptDialogsMade: false
    function createKeptDialogs() {
        keptDialogsMade = true
        controlLearnDlg = createDialog("ControlLearnDlg", { "doNotDestroy": true })
        seqTestDlg = createDialog("SequencerDlg", { "doNotDestroy": true })
    }

    function onRecordFileChosen(fileUrl) {
        model.onCommandSaveRecordData(String(fileUrl))
    }

    // ---- window handlers -------------------------------------------------------------------

    Component.onCompleted: console.log("model.mIsWithoutLogo = " + model.mIsWithoutLogo)

    // The device search opens by itself once the window has drawn itself, so its window does
    // not delay the first frame; the kept dialogs, not shown at start, are made after it.
    Connections {
        target: window
        enabled: !window.keptDialogsMade
        function onFrameSwapped() {
            window.keptDialogsMade = true
            Qt.callLater(window.showPortSelection)
            Qt.callLater(window.createKeptDialogs)
        }
    }

    onWidthChanged: GUISetting.scale = Math.min(width / minimumWidth, height / minimumHeight)
    onHeightChanged: GUISetting.scale = Math.min(width / minimumWidth, height / minimumHeight)

    onClosing: {
        if (model.mIsRecord)
            model.onCommandSaveRecordData("")
    }

    Connections {
        target: model
        function onSignalEventAddChartPoint(key, y01, y01Dash, y02, y02Dash) {
            chart.addPoint(key, y01, y01Dash, y02, y02Dash)
        }
        function onSignalEventChangedIsRecord() {
            if (!model.mIsRecord) {
                fileDialogLoader.active = true
                fileDialogLoader.item.open()
            }
        }
        function onSignalEventOccurError(value) {
            window.showErrMessage(value)
        }
        function onSignalEventChangedMode() {
            if (model.mMode === ValveEnumDef.MODE_FATAL_ERROR)
                window.openFatalError()
        }
    }

    // Made when a recording first asks for its file, so the dialogs module loads only then.
    Loader {
        id: fileDialogLoader
        active: false
        source: "RecordFileDialog.qml"
    }
    Connections {
        target: fileDialogLoader.item
        function onAccepted() { window.onRecordFileChosen(fileDialogLoader.item.fileUrl) }
    }

    Component { id: errorBoxComponent; RMessageBox {} }

    Component {
        id: fuQuestionComponent
        ROKMessageBox {
            property string method: ""
            objectName: "fuQuestionBox"
            titleText: qsTr("Firmware update")
            contentText: qsTr("When the firmware is updated, all settings are initialized.<br>Would you like to back up your settings before updating the firmware?")
            okText: qsTr("Backup")
            noText: qsTr("Skip")
            onResult: {
                if (bOk)
                    window.openBackup(method, true)
                else
                    window.openFirmwareUpdate(method)
            }
        }
    }

    // ---- layout ----------------------------------------------------------------------------

    Rectangle {
        id: background
        anchors.fill: parent
        color: "#E4E4E4"

        TitlePanel {
            id: title
            objectName: "titlePanel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            connected: model.mIsValveConnect
            isLocal: model.mAccess === ValveEnumDef.ACCESS_LOCAL
            isRS232Test: model.mIsRS232Test
            version: qsTr("Vserion ") + model.mTIRBVersion
            onClickRemoteMode: model.onCommandWriteAccess(ValveEnumDef.ACCESS_REMOTE)
            onClickLocalMode: window.openChangeAccess()
            onClickPortSelection: window.showPortSelection()
        }

        NavigationPanel {
            id: navigation
            anchors.left: parent.left
            anchors.leftMargin: 2
            anchors.top: title.bottom
            anchors.topMargin: 2
            anchors.bottom: statusBar.top
            anchors.bottomMargin: 2
            dialogParent: window.contentItem
            unavailable: window.unavailableEntries
            isLogoVisible: !model.mIsWithoutLogo
            isRunSequencer: window.seqTestDlg ? window.seqTestDlg.isRun === true : false
            isZeroEnable: model.mZeroEnable
            isConnected: model.mIsValveConnect
            isSupportPFO: model.mIsSupportPFO
            company: model.mCompany
            onClickValveIdentification: window.openDialog("ValveIdentificationExDlg")
            onClickValveSetup: window.openDialog("ValveSetupDlg")
            onClickValveCycleCounter: window.openDialog("ValveCycleCounterDlg")
            onClickValveParameters: window.openDialog("ValveParamExDlg")
            onClickValveRecovery: window.openRecovery()
            onClickValvePowerFailStatus: window.openDialog("ValvePowerFailStatusDlg")
            onClickValveCailbration: window.openDialog(window.calibrationDlgName(model.mFirmwareVersion))
            onClickSensorSetup: window.openWithFallback("SensorSetupExDlg", "SensorSetupDlg")
            onClickSensorAnalysis: window.openDialog("SensorAnalyzerDlg")
            onClickPressureCtrlSetup: window.openWithFallback("PressureCtrlFlotSetupDlg", "PressureCtrlSetupDlg")
            onClickPressureCtrlLearnParam: window.openDialog("PressureCtrlLearnParamDlg")
            onClickInterfaceSetup: window.openDialog(window.interfaceSetupDlgName(model.mInterface))
            onClickInterfaceStatus: window.openInterfaceStatus()
            onClickInterfaceTrace: window.openDialog("InterfaceTraceDlg")
            onClickToolChartAnalyzer: window.openGraphAnalyze()
            onClickToolSequencer: window.showDialog(window.seqTestDlg)
            onClickToolFuSelectMethod: window.openFuSelectMethod()
            onClickTIRBSettings: window.openDialog("TIRBSettingsDlg")
            onClickAdvToolTest: window.openDialog("AdvancedToolTestDlg")
            onClickAdvBackupNRestore: window.openDialog("AdvancedToolBackupNRestoreDlg")
            onClickAdvDiskHoriCalibration: window.openDialog("AdvancedToolDiskHoriCalibDlg")
            onClickHelpAbout: window.openHelpAbout()
        }

        ChartPanel {
            id: chart
            objectName: "chartPanel"
            anchors.left: navigation.right
            anchors.leftMargin: 2
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.top: title.bottom
            anchors.topMargin: 2
            anchors.bottom: statusContainer.top
            anchors.bottomMargin: 2
            analyzeAvailable: window.isBuilt("GraphAnalyzeDlg")
            isConnected: model.mIsValveConnect
            isCurrPosDraw: model.mIsCurrPosDraw
            isCurrPressureDraw: model.mIsCurrPressureDraw
            isTargetPosDraw: model.mIsTargetPosDraw
            isTargetPressureDraw: model.mIsTargetPressureDraw
            isAutoScalePos: model.mIsPosAutoScaling
            isAutoScalePressure: model.mIsPressureAutoScaling
            isPause: model.mIsPause
            xRange: model.mChartMSec
            isPressureLogType: model.mIsPressureLogType
            loadProgress: model.mLoadProgress
            posResolution: model.mPosResolution
            pressureDpUnit: model.mPressureDpUnit
            sensorfullScale: model.mFullScale
            sensorFullScaleUnit: model.mFullScaleUnit
            stdFullScale: model.mStdFullScale
            convertedSensorFullScale: model.mConvertedFullScale
            convertedCurrPressure: model.mConvertedRTPressure
            convertedTargetPressure: model.mConvertedTPressure
            posConvertFactor: model.mChartPosFactor
            pressureConvertFactor: model.mChartPressureFactor
            minPressure: model.mMinMainPressureChart
            maxPressure: model.mMaxMainPressureChart
            fixedN: Math.min(model.mPressureFixedN, 8)
            autoScaleMinMargin: model.mAutoScaleMinMargin
            pressureDecades: model.mPressureDecades
            isRecord: model.mIsRecord
            isAutoRecord: model.mIsAutoRecord
            recordTime: model.mRecordTime
            autoRecordTime: model.mAutoRecordTime
            onClickPause: model.onCommandClickPause()
            onClickRecord: model.onCommandClickRecord()
            onClickAutoRecord: model.onCommandClickAutoRecord()
            onClickAnalyze: window.openGraphAnalyze()
            onClickSetPressureMinMax: window.openGraphMinMax()
        }

        RowLayout {
            id: statusContainer
            anchors.left: navigation.right
            anchors.leftMargin: 2
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.bottom: statusBar.top
            anchors.bottomMargin: 2
            height: GUISetting.status_container_height
            spacing: 2

            ValveStatusPanel {
                id: valveStatus
                objectName: "valveStatusPanel"
                Layout.preferredWidth: 246 * GUISetting.scale
                Layout.fillWidth: true
                Layout.fillHeight: true
                mode: model.mMode
                access: model.mAccess
                speed: model.mValveSpeed
                ctrlAlgo: model.mCtrlAlgo
                isDisablePFO: model.mIsSupportPFO && !model.mEnablePFO
                isSimulation: model.mIsSimulation
                isTestMode: model.mIsTestMode
                isFieldBusError: model.mFieldBusError
                isSaving: model.mIsSaving
                isFirmwareError: model.mFirmwareError
                unknowInterface: model.mUnknowInterface
                noSensorSignal: model.mNoSensorSignal
                noAnalogSignal: model.mNoAnalogSignal
                isNetworkFailure: model.mNetworkFailure
                isSlaveOffline: model.mSlaveOffline
                isIsolationValve: model.mIsolationValve
                isSensorError: model.mSensorError
                isSvcRequest: model.mSvcRequest
                isLearnNotPresent: model.mLearnNotPresent
                isAirNotReady: model.mAirNotReady
                isPFONotReady: model.mPFONotReady
                loadProgress: model.mLoadProgress
            }
            ControlPanel {
                id: control
                objectName: "controlPanel"
                Layout.preferredWidth: 118 * GUISetting.scale
                Layout.fillWidth: true
                Layout.fillHeight: true
                learnAvailable: window.controlLearnDlg !== null
                zeroAvailable: window.isBuilt("ControlZeroDlg")
                isDevMode: model.mIsDevMode
                mode: model.mMode
                isOpen: model.mIsOpen
                isClose: model.mIsClose
                motionEnable: model.mMotionEnable
                holdEnable: model.mHoldEnable
                simulationEnable: model.mSimulationEnable
                isLearnRunning: window.isLearnRunning
                onClickLearn: window.showDialog(window.controlLearnDlg)
                onClickZero: window.openDialog("ControlZeroDlg")
                onClickHold: model.onCommandHoldPosition()
                onClickOpen: model.onCommandOpenPosition()
                onClickClose: model.onCommandClosePosition()
                onClickSimulation: model.onCommandSimulation()
                onClickSoftOpen: model.onCommandSoftOpen()
                onClickSoftClose: model.onCommandSoftClose()
            }
            PositionPanel {
                id: position
                objectName: "positionPanel"
                Layout.preferredWidth: 240 * GUISetting.scale
                Layout.fillWidth: true
                Layout.fillHeight: true
                commandEnable: model.mMotionEnable
                posResolution: model.mPosResolution
                currPos: model.mCurrPos
                targetPos: model.mTargetPos
                mode: model.mMode
                isTestMode: model.mIsTestMode
                controlMode: model.mControlMode
                setPointPos01: model.mSetPoint01Position
                setPointPos02: model.mSetPoint02Position
                setPointPos03: model.mSetPoint03Position
                setPointPos04: model.mSetPoint04Position
                setPointPos05: model.mSetPoint05Position
                setPointPos06: model.mSetPoint06Position
                onCmdPosChanged: model.onCommandWritePosition(Math.round(cmdPos))
                onEditSetPoint: window.openSetPoint()
            }
            PressurePanel {
                id: pressure
                objectName: "pressurePanel"
                Layout.preferredWidth: 240 * GUISetting.scale
                Layout.fillWidth: true
                Layout.fillHeight: true
                commandEnable: model.mMotionEnable
                stdFullScale: model.mStdFullScale
                mode: model.mMode
                isTestMode: model.mIsTestMode
                controlMode: model.mControlMode
                pressureDpUnit: model.mPressureDpUnit
                isPressureLogType: model.mIsPressureLogType
                convertedSensorFullScale: model.mConvertedFullScale
                convertedCurrPressure: model.mConvertedRTPressure
                convertedTargetPressure: model.mConvertedTPressure
                fixedN: Math.min(model.mPressureFixedN, 8)
                pressureDecades: model.mPressureDecades
                setPointPressure01: model.mSetPoint01Pressure
                setPointPressure02: model.mSetPoint02Pressure
                setPointPressure03: model.mSetPoint03Pressure
                setPointPressure04: model.mSetPoint04Pressure
                setPointPressure05: model.mSetPoint05Pressure
                setPointPressure06: model.mSetPoint06Pressure
                onCmdPressureChanged: model.onCommandWritePressure(Math.round(cmdPressure))
                onEditSetPoint: window.openSetPoint()
            }
        }

        StatusBar {
            id: statusBar
            objectName: "statusBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            connected: model.mIsValveConnect
            connectInfo: model.mConnectionInfo
            serialNumber: model.mValveID
            scanRate: model.mScanRate
            loadProgress: model.mLoadProgress
        }
    }

    // Dims everything and swallows the mouse while a modal window is open.
    Rectangle {
        id: dimLayer
        objectName: "dimLayer"
        anchors.fill: parent
        color: "#59000000"
        visible: GlobalUiValue.needDim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }
}
