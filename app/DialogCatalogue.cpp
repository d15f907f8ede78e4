#include "app/DialogCatalogue.h"

#include "command/ValveEnumDef.h"
#include "fieldbus/InterfaceSetupDevNetDlgModel.h"
#include "fieldbus/InterfaceSetupEtherCATDlgModel.h"
#include "fieldbus/InterfaceSetupEtherNETDlgModel.h"
#include "fieldbus/InterfaceSetupLogicDlgModel.h"
#include "fieldbus/InterfaceSetupProfibusDlgModel.h"
#include "fieldbus/InterfaceSetupRS232DlgModel.h"
#include "fieldbus/InterfaceStatusDNetDlgModel.h"
#include "fieldbus/InterfaceStatusEtherCATDlgModel.h"
#include "fieldbus/InterfaceStatusLogicDlgModel.h"
#include "fieldbus/InterfaceStatusRS232DlgModel.h"
#include "fieldbus/InterfaceTraceDlgModel.h"
#include "mainwindow/GraphAnalyzeDlgModel.h"
#include "mainwindow/SearchDeviceDlgModel.h"
#include "mainwindow/TIRBSettingsDlgModel.h"
#include "pressure/ControlLearnDlgModel.h"
#include "pressure/ControlZeroDlgModel.h"
#include "pressure/PressureCtrlFloatSetupDlgModel.h"
#include "pressure/PressureCtrlLearnParamDlgModel.h"
#include "pressure/PressureCtrlSetupDlgModel.h"
#include "sensor/SensorAnalysisDlgModel.h"
#include "sensor/SensorSetupDlgModel.h"
#include "sensor/SensorSetupExDlgModel.h"
#include "update/AdvancedToolBackupNRestoreDlgModel.h"
#include "update/FirmwareUpdateExDlgModel.h"
#include "update/FirmwareUpdateViaNetworkDlgModel.h"
#include "valve/AdvancedToolDiskHoriCalibDlgModel.h"
#include "valve/AdvancedToolTestDlgModel.h"
#include "valve/ChangeAccessDlgModel.h"
#include "valve/FatalErrorDlgModel.h"
#include "valve/SequencerDlgModel.h"
#include "valve/SetPointPositionDlgModel.h"
#include "valve/ValveCalibrationExDlgModel.h"
#include "valve/ValveCariblationDlgModel.h"
#include "valve/ValveCycleCounterDlgModel.h"
#include "valve/ValveIdentificationExDlgModel.h"
#include "valve/ValveParamExDlgModel.h"
#include "valve/ValvePowerFailStatusDlgModel.h"
#include "valve/ValveRecoveryDlgModel.h"
#include "valve/ValveSetupDlgModel.h"

#include <QRegularExpression>
#include <QtQml>

// The program's dialogs, one row each:
//
//     X(File, Model, "opener", flags, "fallback", firmware, interfaces)
//
// File is the dialog's QML file under /ui/dialog/ without ".qml"; Model its model's class (its
// header included above), registered for QML under its own name (NoDialogModel: the dialog has
// none); opener the key of the navigation entry or window control that opens it ("" for a dialog
// that only another dialog or a fallback opens); flags from DialogCatalogue::Flag; fallback the
// dialog that takes its place when it reports an error; firmware and interfaces the firmware
// versions and interface types the row serves. For one opener the first row that serves the valve
// wins, so a catch-all comes last.
//
// Adding a dialog: its model, its QML file and one row here.
// clang-format off
#define DIALOG_CATALOGUE(X) \
    X(SearchDeviceDlg,               SearchDeviceDlgModel,               "clickPortSelection",          NoValveInfo,          "", AnyFirmware, AnyInterface) \
    X(ChangeAccessDlg,               ChangeAccessDlgModel,               "clickLocalMode",              Popup | NoValveInfo,  "", AnyFirmware, AnyInterface) \
    X(ValveIdentificationExDlg,      ValveIdentificationExDlgModel,      "clickValveIdentification",    0,                    "", AnyFirmware, AnyInterface) \
    X(ValveSetupDlg,                 ValveSetupDlgModel,                 "clickValveSetup",             0,                    "", AnyFirmware, AnyInterface) \
    X(ValveCycleCounterDlg,          ValveCycleCounterDlgModel,          "clickValveCycleCounter",      0,                    "", AnyFirmware, AnyInterface) \
    X(ValveParamExDlg,               ValveParamExDlgModel,               "clickValveParameters",        0,                    "", AnyFirmware, AnyInterface) \
    X(ValveRecoveryDlg,              ValveRecoveryDlgModel,              "clickValveRecovery",          Single,               "", AnyFirmware, AnyInterface) \
    X(ValvePowerFailStatusDlg,       ValvePowerFailStatusDlgModel,       "clickValvePowerFailStatus",   0,                    "", AnyFirmware, AnyInterface) \
    X(ValveCalibrationExDlg,         ValveCalibrationExDlgModel,         "clickValveCailbration",       0,                    "", From01E0,    AnyInterface) \
    X(ValveCailbrationDlg,           ValveCariblationDlgModel,           "clickValveCailbration",       0,                    "", Before01E0,  AnyInterface) \
    X(SensorSetupExDlg,              SensorSetupExDlgModel,              "clickSensorSetup",            0,                    "SensorSetupDlg", AnyFirmware, AnyInterface) \
    X(SensorSetupDlg,                SensorSetupDlgModel,                "",                            0,                    "", AnyFirmware, AnyInterface) \
    X(SensorAnalyzerDlg,             SensorAnalysisDlgModel,             "clickSensorAnalysis",         0,                    "", AnyFirmware, AnyInterface) \
    X(PressureCtrlFlotSetupDlg,      PressureCtrlFloatSetupDlgModel,     "clickPressureCtrlSetup",      0,                    "PressureCtrlSetupDlg", AnyFirmware, AnyInterface) \
    X(PressureCtrlSetupDlg,          PressureCtrlSetupDlgModel,          "",                            0,                    "", AnyFirmware, AnyInterface) \
    X(PressureCtrlLearnParamDlg,     PressureCtrlLearnParamDlgModel,     "clickPressureCtrlLearnParam", 0,                    "", AnyFirmware, AnyInterface) \
    X(InterfaceSetupEtherCATDlg,     InterfaceSetupEtherCATDlgModel,     "clickInterfaceSetup",         0,                    "", AnyFirmware, EtherCAT) \
    X(InterfaceSetupDevNetDlg,       InterfaceSetupDevNetDlgModel,       "clickInterfaceSetup",         0,                    "", AnyFirmware, DeviceNet) \
    X(InterfaceSetupRS232Dlg,        InterfaceSetupRS232DlgModel,        "clickInterfaceSetup",         0,                    "", AnyFirmware, SerialFamily) \
    X(InterfaceSetupEtherNETDlg,     InterfaceSetupEtherNETDlgModel,     "clickInterfaceSetup",         0,                    "", AnyFirmware, EthernetFamily) \
    X(InterfaceSetupProfibusDlg,     InterfaceSetupProfibusDlgModel,     "clickInterfaceSetup",         0,                    "", AnyFirmware, Profibus) \
    X(InterfaceSetupLogicDlg,        InterfaceSetupLogicDlgModel,        "clickInterfaceSetup",         0,                    "", AnyFirmware, AnyInterface) \
    X(InterfaceStatusEtherCATDlg,    InterfaceStatusEtherCATDlgModel,    "clickInterfaceStatus",        0,                    "", AnyFirmware, EtherCAT) \
    X(InterfaceStatusDNetDlg,        InterfaceStatusDNetDlgModel,        "clickInterfaceStatus",        0,                    "", AnyFirmware, DeviceNet) \
    X(InterfaceStatusRS232Dlg,       InterfaceStatusRS232DlgModel,       "clickInterfaceStatus",        GivenInterface,       "", AnyFirmware, SerialFamily | EthernetFamily) \
    X(InterfaceStatusProfibusDlg,    InterfaceStatusProfibusDlgModel,    "clickInterfaceStatus",        0,                    "", AnyFirmware, Profibus) \
    X(InterfaceStatusLogicDlg,       InterfaceStatusLogicDlgModel,       "clickInterfaceStatus",        0,                    "", AnyFirmware, AnyInterface) \
    X(InterfaceTraceDlg,             InterfaceTraceDlgModel,             "clickInterfaceTrace",         0,                    "", AnyFirmware, AnyInterface) \
    X(GraphAnalyzeDlg,               GraphAnalyzeDlgModel,               "clickToolChartAnalyzer",      0,                    "", AnyFirmware, AnyInterface) \
    X(SequencerDlg,                  SequencerDlgModel,                  "clickToolSequencer",          Kept,                 "", AnyFirmware, AnyInterface) \
    X(FUSelectMethodDlg,             NoDialogModel,                      "clickToolFuSelectMethod",     NoValveInfo,          "", AnyFirmware, AnyInterface) \
    X(FirmwareUpdateExDlg,           FirmwareUpdateExDlgModel,           "selectedFirmwareMethod",      NoValveInfo,          "", AnyFirmware, AnyInterface) \
    X(FirmwareUpdateViaNetworkDlg,   FirmwareUpdateViaNetworkDlgModel,   "",                            NoValveInfo | NoFile, "", AnyFirmware, AnyInterface) \
    X(TIRBSettingsDlg,               TIRBSettingsDlgModel,               "clickTIRBSettings",           0,                    "", AnyFirmware, AnyInterface) \
    X(AdvancedToolTestDlg,           AdvancedToolTestDlgModel,           "clickAdvToolTest",            0,                    "", AnyFirmware, AnyInterface) \
    X(AdvancedToolBackupNRestoreDlg, AdvancedToolBackupNRestoreDlgModel, "clickAdvBackupNRestore",      NoValveInfo,          "", AnyFirmware, AnyInterface) \
    X(AdvancedToolDiskHoriCalibDlg,  AdvancedToolDiskHoriCalibDlgModel,  "clickAdvDiskHoriCalibration", NoValveInfo,          "", AnyFirmware, AnyInterface) \
    X(HelpAboutDlg,                  NoDialogModel,                      "clickHelpAbout",              0,                    "", AnyFirmware, AnyInterface) \
    X(ControlLearnDlg,               ControlLearnDlgModel,               "clickLearn",                  Kept,                 "", AnyFirmware, AnyInterface) \
    X(ControlZeroDlg,                ControlZeroDlgModel,                "clickZero",                   0,                    "", AnyFirmware, AnyInterface) \
    X(SetPointPositionDlg,           SetPointPositionDlgModel,           "editSetPoint",                0,                    "", AnyFirmware, AnyInterface) \
    X(GraphMinMaxDlg,                NoDialogModel,                      "clickSetPressureMinMax",      NoValveInfo,          "", AnyFirmware, AnyInterface) \
    X(FatalErrorDlg,                 FatalErrorDlgModel,                 "modeFatalError",              Single,               "", AnyFirmware, AnyInterface)
// clang-format on

namespace DialogCatalogue {

namespace {

// Stands for the model of a dialog that has none.
struct NoDialogModel;

template<typename T> void registerModel(const char *name)
{
    qmlRegisterType<T>(name, 1, 0, name);
}
template<> void registerModel<NoDialogModel>(const char *) { }

template<typename T> QString modelName(const char *name)
{
    return QString::fromLatin1(name);
}
template<> QString modelName<NoDialogModel>(const char *)
{
    return QString();
}

constexpr InterfaceSet bit(ValveEnumDef::eInterface type)
{
    return InterfaceSet(1) << int(type);
}

using E = ValveEnumDef;
constexpr InterfaceSet AnyInterface = ~InterfaceSet(0);
constexpr InterfaceSet EtherCAT = bit(E::INTERFACE_ETHERCAT);
constexpr InterfaceSet DeviceNet = bit(E::INTERFACE_DEVICENET);
constexpr InterfaceSet Profibus = bit(E::INTERFACE_PROFIBUS);
constexpr InterfaceSet SerialFamily = bit(E::INTERFACE_RS232) | bit(E::INTERFACE_RS232_WITH_ANALOGOUTPUT) |
    bit(E::INTERFACE_RS485) | bit(E::INTERFACE_RS485_WITH_ANALOGOUTPUT);
constexpr InterfaceSet EthernetFamily = bit(E::INTERFACE_ETHERNET) | bit(E::INTERFACE_ETHERNET_WITH_ANALOGOUTPUT);

} // namespace

bool isFrom01E0(const QString &firmwareVersion)
{
    static const QRegularExpression hex4(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    const QString last = firmwareVersion.right(4);
    return hex4.match(last).hasMatch() && last.toInt(nullptr, 16) > 0x1DF;
}

bool Row::serves(const QString &firmwareVersion, int interfaceType) const
{
    if (firmware != Firmware::AnyFirmware && isFrom01E0(firmwareVersion) != (firmware == Firmware::From01E0))
        return false;
    if (interfaces == AnyInterface)
        return true;
    return interfaceType >= 0 && interfaceType < 32 && (interfaces & (InterfaceSet(1) << interfaceType));
}

const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
#define DIALOG_ROW(file, Model, opener, flags, fallback, firmware, interfaces)                                         \
    {QStringLiteral(#file), modelName<Model>(#Model), QStringLiteral(opener), flags, QStringLiteral(fallback),          \
     Firmware::firmware, interfaces},
        DIALOG_CATALOGUE(DIALOG_ROW)
#undef DIALOG_ROW
    };
    return table;
}

const Row *find(const QString &file)
{
    for (const Row &row : rows()) {
        if (row.file == file)
            return &row;
    }
    return nullptr;
}

const Row *route(const QString &opener, const QString &firmwareVersion, int interfaceType)
{
    if (opener.isEmpty())
        return nullptr;
    for (const Row &row : rows()) {
        if (row.opener == opener && row.serves(firmwareVersion, interfaceType))
            return &row;
    }
    return nullptr;
}

QStringList openers()
{
    QStringList list;
    for (const Row &row : rows()) {
        if (!row.opener.isEmpty() && !list.contains(row.opener))
            list << row.opener;
    }
    return list;
}

void registerModels()
{
#define DIALOG_REGISTER(file, Model, opener, flags, fallback, firmware, interfaces) registerModel<Model>(#Model);
    DIALOG_CATALOGUE(DIALOG_REGISTER)
#undef DIALOG_REGISTER
}

} // namespace DialogCatalogue
