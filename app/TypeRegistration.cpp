#include "app/TypeRegistration.h"

#include "app/AccessCode.h"
#include "app/AccessCodeCheck.h"
#include "base/QmlEnumDef.h"
#include "chart/RChartCanvasModel.h"
#include "chart/RChartPointData.h"
#include "chart/RChartView.h"
#include "command/ValveEnumDef.h"
#include "command/ValveResponseRecords.h"
#include "fieldbus/InterfaceTraceDlgModel.h"
#include "fieldbus/InterfaceSetupDevNetAssemblyItemModel.h"
#include "fieldbus/InterfaceSetupDevNetDlgModel.h"
#include "fieldbus/InterfaceStatusDNetDlgModel.h"
#include "fieldbus/InterfaceSetupLogicDlgModel.h"
#include "fieldbus/InterfaceStatusLogicDlgModel.h"
#include "fieldbus/InterfaceSetupEtherNETDlgModel.h"
#include "fieldbus/InterfaceSetupRS232DlgModel.h"
#include "fieldbus/InterfaceStatusRS232DlgModel.h"
#include "fieldbus/InterfaceSetupEtherCATDlgModel.h"
#include "fieldbus/InterfaceSetupProfibusDlgModel.h"
#include "fieldbus/InterfaceStatusEtherCATDlgModel.h"
#include "mainwindow/DebuggingModel.h"
#include "mainwindow/GraphAnalyzeDlgModel.h"
#include "mainwindow/QmlCoreModel.h"
#include "mainwindow/SearchDeviceDlgModel.h"
#include "mainwindow/TIRBSettingsDlgModel.h"
#include "pressure/ControlLearnDlgModel.h"
#include "pressure/ControlZeroDlgModel.h"
#include "pressure/PressureCtrlFloatSetupDlgModel.h"
#include "pressure/PressureCtrlLearnParamDlgModel.h"
#include "pressure/PressureCtrlLearnParamItemModel.h"
#include "pressure/PressureCtrlSetupDlgModel.h"
#include "sensor/SensorAnalysisDlgModel.h"
#include "sensor/SensorSetupDlgModel.h"
#include "sensor/SensorSetupExDlgModel.h"
#include "update/FirmwareUpdateDlgModel.h"
#include "update/FirmwareUpdateExDlgModel.h"
#include "update/FirmwareUpdateUiStepDef.h"
#include "update/FirmwareUpdateViaNetworkDlgModel.h"
#include "update/FirmwareUpdateViaNetworkUiStepDef.h"
#include "valve/AdvancedToolTestDlgModel.h"
#include "valve/ChangeAccessDlgModel.h"
#include "valve/SeqTestItemModel.h"
#include "valve/SequencerDlgModel.h"
#include "valve/SetPointPositionDlgModel.h"
#include "valve/ValveCalibrationExDlgModel.h"
#include "valve/ValveCariblationDlgModel.h"
#include "valve/ValveSetupDlgModel.h"
#include "valve/FatalErrorDlgModel.h"
#include "valve/ValveCycleCounterDlgModel.h"
#include "valve/ValvePowerFailStatusDlgModel.h"
#include "valve/ValveRecoveryDlgModel.h"
#include "valve/AdvancedToolDiskHoriCalibDlgModel.h"
#include "valve/ValveParamExDlgModel.h"
#include "valve/ValveParamExItemModel.h"
#include "update/AdvancedToolBackupNRestoreDlgModel.h"
#include "valve/ValveIdentificationExDlgModel.h"

#include <QMetaType>
#include <QUrl>
#include <QtQml>

namespace {

template<typename T> void registerEnumHolder(const char *name)
{
    qmlRegisterUncreatableType<T>(name, 1, 0, name, QString());
}

template<typename T> void registerModel(const char *name)
{
    qmlRegisterType<T>(name, 1, 0, name);
}

void registerSingleton(const char *url, const char *name)
{
    qmlRegisterSingletonType(QUrl(QLatin1String(url)), name, 1, 0, name);
}

} // namespace

void registerAllTypes()
{
    registerEnumHolder<QmlEnumDef>("QmlEnumDef");
    registerEnumHolder<ValveEnumDef>("ValveEnumDef");
    registerEnumHolder<FirmwareUpdateUiStepDef>("FirmwareUpdateUiStepDef");
    registerEnumHolder<FirmwareUpdateViaNetworkUiStepDef>("FirmwareUpdateViaNetworkUiStepDef");

    // The request and reply records, then the chart sample.
    registerValveResponseMetaTypes();
    qRegisterMetaType<RChartPointData>("RChartPointData");

    registerModel<QmlCoreModel>("QmlCoreModel");
    registerModel<DebuggingModel>("DebuggingModel");
    registerModel<SearchDeviceDlgModel>("SearchDeviceDlgModel");
    registerModel<ChangeAccessDlgModel>("ChangeAccessDlgModel");
    registerModel<TIRBSettingsDlgModel>("TIRBSettingsDlgModel");
    registerModel<PressureCtrlSetupDlgModel>("PressureCtrlSetupDlgModel");
    registerModel<PressureCtrlFloatSetupDlgModel>("PressureCtrlFloatSetupDlgModel");
    registerModel<SetPointPositionDlgModel>("SetPointPositionDlgModel");
    registerModel<InterfaceSetupDevNetAssemblyItemModel>("InterfaceSetupDevNetAssemblyItemModel");
    registerModel<InterfaceSetupDevNetDlgModel>("InterfaceSetupDevNetDlgModel");
    registerModel<InterfaceStatusDNetDlgModel>("InterfaceStatusDNetDlgModel");
    registerModel<InterfaceSetupLogicDlgModel>("InterfaceSetupLogicDlgModel");
    registerModel<InterfaceStatusLogicDlgModel>("InterfaceStatusLogicDlgModel");
    registerModel<InterfaceSetupRS232DlgModel>("InterfaceSetupRS232DlgModel");
    registerModel<InterfaceStatusRS232DlgModel>("InterfaceStatusRS232DlgModel");
    registerModel<InterfaceSetupEtherNETDlgModel>("InterfaceSetupEtherNETDlgModel");
    registerModel<InterfaceSetupEtherCATDlgModel>("InterfaceSetupEtherCATDlgModel");
    registerModel<InterfaceSetupEthCATItemModel>("InterfaceSetupEthCATItemModel");
    registerModel<InterfaceSetupProfibusDlgModel>("InterfaceSetupProfibusDlgModel");
    registerModel<InterfaceStatusEtherCATDlgModel>("InterfaceStatusEtherCATDlgModel");
    registerModel<InterfaceStatusProfibusDlgModel>("InterfaceStatusProfibusDlgModel");
    registerModel<RChartCanvasModel>("RChartCanvasModel");
    registerModel<RChartView>("RChartView");
    registerModel<GraphAnalyzeDlgModel>("GraphAnalyzeDlgModel");
    registerModel<PressureCtrlLearnParamDlgModel>("PressureCtrlLearnParamDlgModel");
    registerModel<PressureCtrlLearnParamItemModel>("PressureCtrlLearnParamItemModel");
    registerModel<ControlLearnDlgModel>("ControlLearnDlgModel");
    registerModel<SequencerDlgModel>("SequencerDlgModel");
    registerModel<SeqTestItemModel>("SeqTestItemModel");
    registerModel<ValveSetupDlgModel>("ValveSetupDlgModel");
    registerModel<AdvancedToolTestDlgModel>("AdvancedToolTestDlgModel");
    registerModel<ValveCalibrationExDlgModel>("ValveCalibrationExDlgModel");
    registerModel<ValveCariblationDlgModel>("ValveCariblationDlgModel");
    registerModel<ControlZeroDlgModel>("ControlZeroDlgModel");
    registerModel<SensorSetupExDlgModel>("SensorSetupExDlgModel");
    registerModel<ValveCycleCounterDlgModel>("ValveCycleCounterDlgModel");
    registerModel<ValvePowerFailStatusDlgModel>("ValvePowerFailStatusDlgModel");
    registerModel<FatalErrorDlgModel>("FatalErrorDlgModel");
    registerModel<ValveRecoveryDlgModel>("ValveRecoveryDlgModel");
    registerModel<FirmwareUpdateDlgModel>("FirmwareUpdateDlgModel");
    registerModel<FirmwareUpdateExDlgModel>("FirmwareUpdateExDlgModel");
    registerModel<FirmwareUpdateViaNetworkDlgModel>("FirmwareUpdateViaNetworkDlgModel");
    registerModel<InterfaceTraceDlgModel>("InterfaceTraceDlgModel");
    registerModel<SensorSetupDlgModel>("SensorSetupDlgModel");
    registerModel<SensorAnalysisDlgModel>("SensorAnalysisDlgModel");
    registerModel<AdvancedToolDiskHoriCalibDlgModel>("AdvancedToolDiskHoriCalibDlgModel");
    registerModel<ValveParamExDlgModel>("ValveParamExDlgModel");
    registerModel<ValveParamExItemModel>("ValveParamExItemModel");
    registerModel<AdvancedToolBackupNRestoreDlgModel>("AdvancedToolBackupNRestoreDlgModel");
    registerModel<ValveIdentificationExDlgModel>("ValveIdentificationExDlgModel");

    registerSingleton("qrc:/uiengine/FontManager.qml", "FontManager");
    registerSingleton("qrc:/uiengine/UnitUtil.qml", "UnitUtil");
    registerSingleton("qrc:/uiengine/MathUtil.qml", "MathUtil");
    registerSingleton("qrc:/uiengine/StrUtil.qml", "StrUtil");
    registerSingleton("qrc:/uiengine/GUISetting.qml", "GUISetting");
    registerSingleton("qrc:/ui/GlobalUiValue.qml", "GlobalUiValue");
    AccessCode::registerQmlType();
    AccessCodeCheck::registerQmlType();
}
