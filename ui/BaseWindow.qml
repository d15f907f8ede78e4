import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Layouts 1.12
import UnitUtil 1.0
import GUISetting 1.0
import GlobalUiValue 1.0
import ValveEnumDef 1.0
import QmlCoreModel 1.0
import DebuggingModel 1.0
import DialogRouter 1.0

// The program's main window: panels bound to the main-window model, and every dialog
// created when it is asked for.
Window {
    id: window
    objectName: "baseWindow"

    // Where the dialogs' files are; which of them open, and how, is the catalogue's (DialogRouter).
    property string dialogDir: "qrc:/ui/dialog/"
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
    readonly property var unavailableEntries: DialogRouter.unavailableEntries(model.mFirmwareVersion, model.mInterface)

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

    // What an opener (a navigation entry's or a control's key) opens for the valve at hand.
    function route(key) {
        return DialogRouter.route(key, model.mFirmwareVersion, model.mInterface)
    }

    function isAvailable(key) {
        return window.unavailableEntries.indexOf(key) < 0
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
        var entry = DialogRouter.dialog(name)
        if (!entry.built) {
            console.log("[BaseWindow] dialog not available:", name)
            return null
        }
        var component = Qt.createComponent(window.dialogDir + name + ".qml")
        if (component.status !== Component.Ready) {
            console.warn("[BaseWindow] dialog", name, "failed:", component.errorString())
            return null
        }
        var obj = component.createObject(entry.popup ? window.contentItem : window, properties ? properties : {})
        if (!obj) {
            console.warn("[BaseWindow] dialog", name, "could not be created")
            return null
        }
        if (entry.valveInfo)
            bindValveInfo(obj)
        return obj
    }

    // A message box from its file: compiled on first need, so it does not delay the first frame.
    function createPiece(url, properties) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("[BaseWindow]", url, "failed:", component.errorString())
            return null
        }
        return component.createObject(window.contentItem, properties)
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

    function createEntry(key, properties) {
        return createDialog(route(key).dialog, properties)
    }

    // Opens what the entry routes to: the kept dialog shown again, a dialog with its fallback,
    // or a new dialog, given the interface type where the catalogue says so.
    function openEntry(key) {
        var r = route(key)
        if (r.kept)
            return showDialog(key === "clickLearn" ? controlLearnDlg : seqTestDlg)
        if (r.fallback !== "")
            return openWithFallback(r.dialog, r.fallback)
        var dlg = createDialog(r.dialog)
        if (dlg && r.givenInterface)
            dlg.userInterface = Qt.binding(function() { return model.mInterface })
        return showDialog(dlg)
    }

    function showPortSelection() {
        var dlg = createEntry("clickPortSelection")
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
        var box = createPiece("../control/RMessageBox.qml", { "titleText": qsTr("Error"), "contentText": msg })
        if (!box)
            return null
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
        var dlg = createEntry("clickValveRecovery")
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
        var dlg = createEntry("modeFatalError")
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

    function openGraphAnalyze() {
        var dlg = createEntry("clickToolChartAnalyzer")
        if (!dlg)
            return null
        dlg.loadFromChart(chart.chartView)
        return showDialog(dlg)
    }

    // The set-point dialog converts the valve's numbers with the main window's pressure scale.
    // Bound by name one by one: a name the dialog does not declare fails loudly.
    function openSetPoint() {
        var dlg = createEntry("editSetPoint")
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
        var dlg = createEntry("clickSetPressureMinMax", {
            "minPressureChart": model.mMinMainPressureChart,
            "maxPressureChart": model.mMaxMainPressureChart,
            "pressureFixedN": model.mPressureFixedN,
            "strUnit": UnitUtil.name(model.mPressureDpUnit)
        })
        if (!dlg)
            return null
        dlg.pressureFixedN = Qt.binding(function() { return model.mPressureFixedN })
        dlg.strUnit = Qt.binding(function() { return UnitUtil.name(model.mPressureDpUnit) })
        dlg.signalChangedMinMax.connect(function(min, max) { model.onCommandSetMinMaxPressureChart(min, max) })
        return showDialog(dlg)
    }

    function openHelpAbout() {
        var dlg = createEntry("clickHelpAbout", { "company": model.mCompany })
        if (!dlg)
            return null
        dlg.versionValue = Qt.binding(function() { return model.mTIRBVersion })
        return showDialog(dlg)
    }

    function openChangeAccess() {
        if (model.mAccess === ValveEnumDef.ACCESS_LOCAL)
            return null
        return showDialog(createEntry("clickLocalMode"))
    }

    // ---- firmware update ------------------------------------------------------------------

    function openFirmwareUpdate(method) {
        var dlg = createEntry("selectedFirmwareMethod", { "method": method })
        if (!dlg)
            return null
        dlg.clickRestoreSettings.connect(function() { window.openBackup("", false) })
        return showDialog(dlg)
    }

    // The backup dialog, backing up (before a firmware update with that method) or restoring.
    function openBackup(method, isBackup) {
        var dlg = createEntry("clickAdvBackupNRestore")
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
        var box = createPiece("../control/ROKMessageBox.qml", {
            "objectName": "fuQuestionBox",
            "titleText": qsTr("Firmware update"),
            "contentText": qsTr("When the firmware is updated, all settings are initialized.<br>Would you like to back up your settings before updating the firmware?"),
            "okText": qsTr("Backup"),
            "noText": qsTr("Skip")
        })
        if (!box)
            return null
        box.result.connect(function(bOk) {
            if (bOk)
                window.openBackup(method, true)
            else
                window.openFirmwareUpdate(method)
        })
        box.open()
        return box
    }

    function openFuSelectMethod() {
        var dlg = createEntry("clickToolFuSelectMethod")
        if (!dlg)
            return null
        dlg.selectedMethod.connect(function(method) { window.onSelectedFirmwareMethod(method) })
        return showDialog(dlg)
    }

    // ---- kept dialogs ----------------------------------------------------------------------

    property bool keptDialogsMade: false
    function createKeptDialogs() {
        keptDialogsMade = true
        controlLearnDlg = createEntry("clickLearn", { "doNotDestroy": true })
        seqTestDlg = createEntry("clickToolSequencer", { "doNotDestroy": true })
    }

    // Set just after the first frame: the panels then make what that frame does not show.
    property bool firstFrameShown: false
    function markFirstFrameShown() {
        firstFrameShown = true
    }

    function onRecordFileChosen(fileUrl) {
        model.onCommandSaveRecordData(String(fileUrl))
    }

    // ---- window handlers -------------------------------------------------------------------

    Component.onCompleted: console.log("model.mIsWithoutLogo = " + model.mIsWithoutLogo)

    // The device search opens by itself once the window has drawn itself, so its window does
    // not delay the first frame; the kept dialogs and the panels' hidden parts are made after it.
    Connections {
        target: window
        enabled: !window.keptDialogsMade
        function onFrameSwapped() {
            window.keptDialogsMade = true
            Qt.callLater(window.showPortSelection)
            Qt.callLater(window.createKeptDialogs)
            Qt.callLater(window.markFirstFrameShown)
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
            closedGroupsMade: window.firstFrameShown
            onClickValveIdentification: window.openEntry("clickValveIdentification")
            onClickValveSetup: window.openEntry("clickValveSetup")
            onClickValveCycleCounter: window.openEntry("clickValveCycleCounter")
            onClickValveParameters: window.openEntry("clickValveParameters")
            onClickValveRecovery: window.openRecovery()
            onClickValvePowerFailStatus: window.openEntry("clickValvePowerFailStatus")
            onClickValveCailbration: window.openEntry("clickValveCailbration")
            onClickSensorSetup: window.openEntry("clickSensorSetup")
            onClickSensorAnalysis: window.openEntry("clickSensorAnalysis")
            onClickPressureCtrlSetup: window.openEntry("clickPressureCtrlSetup")
            onClickPressureCtrlLearnParam: window.openEntry("clickPressureCtrlLearnParam")
            onClickInterfaceSetup: window.openEntry("clickInterfaceSetup")
            onClickInterfaceStatus: window.openEntry("clickInterfaceStatus")
            onClickInterfaceTrace: window.openEntry("clickInterfaceTrace")
            onClickToolChartAnalyzer: window.openGraphAnalyze()
            onClickToolSequencer: window.openEntry("clickToolSequencer")
            onClickToolFuSelectMethod: window.openFuSelectMethod()
            onClickTIRBSettings: window.openEntry("clickTIRBSettings")
            onClickAdvToolTest: window.openEntry("clickAdvToolTest")
            onClickAdvBackupNRestore: window.openEntry("clickAdvBackupNRestore")
            onClickAdvDiskHoriCalibration: window.openEntry("clickAdvDiskHoriCalibration")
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
            analyzeAvailable: window.isAvailable("clickToolChartAnalyzer")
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
                warningRowsMade: window.firstFrameShown
            }
            ControlPanel {
                id: control
                objectName: "controlPanel"
                Layout.preferredWidth: 118 * GUISetting.scale
                Layout.fillWidth: true
                Layout.fillHeight: true
                learnAvailable: window.controlLearnDlg !== null
                zeroAvailable: window.isAvailable("clickZero")
                isDevMode: model.mIsDevMode
                mode: model.mMode
                isOpen: model.mIsOpen
                isClose: model.mIsClose
                motionEnable: model.mMotionEnable
                holdEnable: model.mHoldEnable
                simulationEnable: model.mSimulationEnable
                isLearnRunning: window.isLearnRunning
                onClickLearn: window.openEntry("clickLearn")
                onClickZero: window.openEntry("clickZero")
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
