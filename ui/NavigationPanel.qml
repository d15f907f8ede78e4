import QtQuick 2.12
import QtQuick.Templates 2.12 as T
import "../control/."
import GUISetting 1.0
import GlobalUiValue 1.0
import ValveEnumDef 1.0

// Menu groups whose entries open the dialogs, and the maker's logo below them.
// unavailable names the entries (by signal name) whose dialog is not part of the program.
Rectangle {
    id: panel
    objectName: "navigationPanel"

    property bool isLogoVisible: true
    property bool isRunSequencer: false
    property bool isZeroEnable: false
    property bool isConnected: false
    property bool isSupportPFO: false
    property int company: ValveEnumDef.COMPANY_RAVE
    property var unavailable: []
    // Parent of the PIN dialog (the main window's content).
    property Item dialogParent: null
    // False leaves the entries of the closed groups unmade until a group opens; the window makes
    // them just after its first frame, which does not show them.
    property bool closedGroupsMade: true

    // A group closed at start: its entries are made once made is set, or when it opens.
    component ClosedGroup: RExButton {
        id: group
        property Component entries
        property bool made: false
        width: parent.width
        expendHeight: entryLoader.height
        Loader {
            id: entryLoader
            width: parent.width
            active: group.made || group.isExpend
            sourceComponent: group.entries
        }
    }

    readonly property bool openAllowed: !GlobalUiValue.disableWinCreateBtn

    signal clickValveIdentification()
    signal clickValveSetup()
    signal clickValveCycleCounter()
    signal clickValveParameters()
    signal clickValveRecovery()
    signal clickValvePowerFailStatus()
    signal clickValveCailbration()
    signal clickSensorSetup()
    signal clickSensorAnalysis()
    signal clickPressureCtrlSetup()
    signal clickPressureCtrlLearnParam()
    signal clickInterfaceSetup()
    signal clickInterfaceStatus()
    signal clickInterfaceTrace()
    signal clickToolChartAnalyzer()
    signal clickToolSequencer()
    signal clickToolFuSelectMethod()
    signal clickTIRBSettings()
    signal clickAdvToolTest()
    signal clickAdvBackupNRestore()
    signal clickAdvDiskHoriCalibration()
    signal clickHelpAbout()
    // Declared for the menu's full vocabulary; no entry emits them.
    signal clickToolFirmwareUpdate()
    signal clickToolFirmwareUpdateViaNet()
    signal clickHelpManual()
    signal clickHelpVisitRAVELTO()

    color: "#FFFFFF"
    width: GUISetting.navi_panel_width

    function available(key) {
        return panel.unavailable.indexOf(key) < 0
    }

    // Opens the PIN dialog; only its confirmation lets the entry emit its signal.
    function askPassword(entry) {
        // Compiled on first need: the panel's first frame does not wait for the dialog.
        var dlg = Qt.createComponent("dialog/PasswordDlg.qml").createObject(panel.dialogParent ? panel.dialogParent : panel,
                                                                             { "caller": entry })
        dlg.result.connect(function(ok) {
            if (ok && dlg.caller)
                dlg.caller.confirm()
        })
        dlg.open()
        return dlg
    }

    Flickable {
        id: list
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: logo.top
        anchors.bottomMargin: GUISetting.navi_list_bottom_margin
        contentHeight: groups.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: RScrollBar {
            policy: list.contentHeight > list.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }

        Column {
            id: groups
            width: list.width

            RExButton {
                objectName: "groupValve"
                width: parent.width
                titleText.text: qsTr("Valve")
                enabled: panel.isConnected
                opacity: enabled ? 1.0 : 0.4
                isExpend: true
                expendHeight: valveItems.height
                Column {
                    id: valveItems
                    width: parent.width
                    NaviItem { navi: panel; key: "clickValveIdentification"; text: qsTr("Identification"); needConnected: true }
                    NaviItem { navi: panel; key: "clickValveSetup"; text: qsTr("Setup"); needConnected: true }
                    NaviItem { navi: panel; key: "clickValveCycleCounter"; text: qsTr("Cycle counter"); needConnected: true }
                    NaviItem { navi: panel; key: "clickValveParameters"; text: qsTr("Parameters"); needConnected: true }
                    NaviItem { navi: panel; key: "clickValveRecovery"; text: qsTr("Recovery"); needConnected: true }
                    NaviItem { navi: panel; key: "clickValvePowerFailStatus"; text: qsTr("Power Fail Status"); needConnected: true; extraCondition: panel.isSupportPFO }
                    NaviItem { navi: panel; key: "clickValveCailbration"; text: qsTr("ADC calibration"); needConnected: true; needPassword: true }
                }
            }
            ClosedGroup {
                made: panel.closedGroupsMade
                objectName: "groupSensor"
                titleText.text: qsTr("Sensor")
                entries: Column {
                    NaviItem { navi: panel; key: "clickSensorSetup"; text: qsTr("Setup"); needConnected: true }
                    NaviItem { navi: panel; key: "clickSensorAnalysis"; text: qsTr("Analysis"); needConnected: true }
                }
            }
            ClosedGroup {
                made: panel.closedGroupsMade
                objectName: "groupPressureCtrl"
                titleText.text: qsTr("Pressure control")
                entries: Column {
                    NaviItem { navi: panel; key: "clickPressureCtrlSetup"; text: qsTr("Setup"); needConnected: true }
                    NaviItem { navi: panel; key: "clickPressureCtrlLearnParam"; text: qsTr("Learn parameter") }
                }
            }
            ClosedGroup {
                made: panel.closedGroupsMade
                objectName: "groupInterface"
                titleText.text: qsTr("Interface")
                entries: Column {
                    NaviItem { navi: panel; key: "clickInterfaceSetup"; text: qsTr("Setup"); needConnected: true }
                    NaviItem { navi: panel; key: "clickInterfaceStatus"; text: qsTr("Status"); needConnected: true }
                    NaviItem { navi: panel; key: "clickInterfaceTrace"; text: qsTr("Trace"); needConnected: true }
                }
            }
            RExButton {
                objectName: "groupTools"
                width: parent.width
                titleText.text: qsTr("Tools")
                isExpend: true
                expendHeight: toolItems.height
                Column {
                    id: toolItems
                    width: parent.width
                    NaviItem { navi: panel; key: "clickToolChartAnalyzer"; text: qsTr("Chart analyzer"); needConnected: true }
                    NaviItem { navi: panel; key: "clickToolSequencer"; text: qsTr("Sequencer"); needConnected: true; isOn: panel.isRunSequencer }
                    NaviItem { navi: panel; key: "clickToolFuSelectMethod"; text: qsTr("Firmware update") }
                }
            }
            RExButton {
                objectName: "groupKTD"
                width: parent.width
                titleText.text: qsTr("KTD")
                isExpend: true
                expendHeight: ktdItems.height
                Column {
                    id: ktdItems
                    width: parent.width
                    NaviItem { navi: panel; key: "clickTIRBSettings"; text: qsTr("Settings"); needConnected: true }
                }
            }
            ClosedGroup {
                made: panel.closedGroupsMade
                objectName: "groupAdvancedTool"
                titleText.text: qsTr("Advanced tool")
                entries: Column {
                    NaviItem { navi: panel; key: "clickAdvToolTest"; text: qsTr("Test"); needPassword: true }
                    NaviItem { navi: panel; key: "clickAdvBackupNRestore"; text: qsTr("Backup and resotore") }
                    NaviItem { navi: panel; key: "clickAdvDiskHoriCalibration"; text: qsTr("Disk Horizontal calib") }
                }
            }
            RExButton {
                objectName: "groupHelp"
                width: parent.width
                titleText.text: qsTr("Help")
                isExpend: true
                expendHeight: helpItems.height
                Column {
                    id: helpItems
                    width: parent.width
                    NaviItem { navi: panel; key: "clickHelpAbout"; text: qsTr("About"); extraCondition: panel.company !== ValveEnumDef.COMPANY_NONE }
                }
            }
        }
    }

    Image {
        id: logo
        objectName: "logo"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin
        height: panel.company === ValveEnumDef.COMPANY_NONE ? 0 : 40 * GUISetting.scale
        visible: height > 0
        fillMode: Image.PreserveAspectFit
        source: panel.company === ValveEnumDef.COMPANY_RAVE ? "/image/img_ravelto_ex.png" : "/image/img_durk.png"
    }
}
