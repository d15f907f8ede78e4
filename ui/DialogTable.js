.pragma library

// Every dialog the main window opens, by its file name under /ui/dialog/.
var known = [
    "SearchDeviceDlg", "ChangeAccessDlg",
    "ValveIdentificationExDlg", "ValveSetupDlg", "ValveParamExDlg", "ValveCycleCounterDlg",
    "ValvePowerFailStatusDlg", "ValveRecoveryDlg", "ValveCalibrationExDlg", "ValveCailbrationDlg",
    "SensorSetupExDlg", "SensorSetupDlg", "SensorAnalyzerDlg",
    "PressureCtrlFlotSetupDlg", "PressureCtrlSetupDlg", "PressureCtrlLearnParamDlg",
    "InterfaceSetupEtherCATDlg", "InterfaceSetupDevNetDlg", "InterfaceSetupRS232Dlg",
    "InterfaceSetupEtherNETDlg", "InterfaceSetupProfibusDlg", "InterfaceSetupLogicDlg",
    "InterfaceStatusEtherCATDlg", "InterfaceStatusDNetDlg", "InterfaceStatusRS232Dlg",
    "InterfaceStatusProfibusDlg", "InterfaceStatusLogicDlg", "InterfaceTraceDlg",
    "GraphAnalyzeDlg", "SequencerDlg", "FUSelectMethodDlg", "FirmwareUpdateExDlg",
    "FirmwareUpdateViaNetworkDlg", "TIRBSettingsDlg",
    "AdvancedToolTestDlg", "AdvancedToolBackupNRestoreDlg", "AdvancedToolDiskHoriCalibDlg",
    "HelpAboutDlg", "ControlLearnDlg", "ControlZeroDlg", "SetPointPositionDlg", "GraphMinMaxDlg",
    "FatalErrorDlg"
]

// The dialogs that are part of the program so far; a dialog's entry stays disabled until its
// name is here (a test checks that this list and the files under /ui/dialog/ agree).
var built = [
    "SearchDeviceDlg", "ChangeAccessDlg", "HelpAboutDlg", "GraphMinMaxDlg", "GraphAnalyzeDlg", "TIRBSettingsDlg",
    "PressureCtrlFlotSetupDlg", "PressureCtrlSetupDlg", "SetPointPositionDlg",
    "ControlLearnDlg", "PressureCtrlLearnParamDlg",
    "SequencerDlg",
    "ValveIdentificationExDlg",
    "ValveSetupDlg", "AdvancedToolTestDlg", "ValveCalibrationExDlg", "ValveCailbrationDlg", "ControlZeroDlg",
    "SensorSetupExDlg",
    "ValveCycleCounterDlg", "ValvePowerFailStatusDlg", "FatalErrorDlg", "ValveRecoveryDlg",
    "FUSelectMethodDlg", "FirmwareUpdateExDlg",
    "InterfaceTraceDlg",
    "InterfaceSetupDevNetDlg", "InterfaceStatusDNetDlg",
    "SensorSetupDlg", "SensorAnalyzerDlg",
    "AdvancedToolDiskHoriCalibDlg",
    "InterfaceSetupProfibusDlg", "InterfaceStatusEtherCATDlg", "InterfaceStatusProfibusDlg",
    "InterfaceSetupEtherCATDlg",
    "ValveParamExDlg", "AdvancedToolBackupNRestoreDlg",
    "InterfaceSetupLogicDlg", "InterfaceStatusLogicDlg", "InterfaceSetupRS232Dlg", "InterfaceStatusRS232Dlg",
    "InterfaceSetupEtherNETDlg"
]

// Dialogs that are popups (opened with open() inside the window's content).
var popups = ["ChangeAccessDlg"]

// Dialogs that are not given the connection text and valve ID.
var noValveInfo = ["SearchDeviceDlg", "ChangeAccessDlg", "FUSelectMethodDlg", "FirmwareUpdateExDlg",
                   "FirmwareUpdateViaNetworkDlg", "AdvancedToolBackupNRestoreDlg", "AdvancedToolDiskHoriCalibDlg",
                   "GraphMinMaxDlg"]
