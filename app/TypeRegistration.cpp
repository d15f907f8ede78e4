#include "app/TypeRegistration.h"

#include "app/AccessCode.h"
#include "app/AccessCodeCheck.h"
#include "app/BundledFonts.h"
#include "app/DialogCatalogue.h"
#include "app/DialogRouter.h"
#include "app/UnitScale.h"
#include "base/QmlEnumDef.h"
#include "chart/RChartCanvasModel.h"
#include "chart/RChartPointData.h"
#include "chart/RChartView.h"
#include "command/ValveEnumDef.h"
#include "command/ValveResponseRecords.h"
#include "dialog/DialogAccess.h"
#include "fieldbus/InterfaceSetupDevNetAssemblyItemModel.h"
#include "fieldbus/InterfaceSetupEthCATItemModel.h"
#include "mainwindow/DebuggingModel.h"
#include "mainwindow/QmlCoreModel.h"
#include "pressure/PressureCtrlLearnParamItemModel.h"
#include "update/FirmwareUpdateDlgModel.h"
#include "update/FirmwareUpdateUiStepDef.h"
#include "update/FirmwareUpdateViaNetworkUiStepDef.h"
#include "valve/SeqTestItemModel.h"
#include "valve/ValveParamExItemModel.h"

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
    DialogCatalogue::registerModels();
    // The item types dialogs show in their lists, and the chart items.
    registerModel<InterfaceSetupDevNetAssemblyItemModel>("InterfaceSetupDevNetAssemblyItemModel");
    registerModel<InterfaceSetupEthCATItemModel>("InterfaceSetupEthCATItemModel");
    registerModel<PressureCtrlLearnParamItemModel>("PressureCtrlLearnParamItemModel");
    registerModel<SeqTestItemModel>("SeqTestItemModel");
    registerModel<ValveParamExItemModel>("ValveParamExItemModel");
    registerModel<FirmwareUpdateDlgModel>("FirmwareUpdateDlgModel");
    registerModel<RChartCanvasModel>("RChartCanvasModel");
    registerModel<RChartView>("RChartView");

    BundledFonts::registerQmlType();
    registerSingleton("qrc:/uiengine/FontManager.qml", "FontManager");
    registerSingleton("qrc:/uiengine/UnitUtil.qml", "UnitUtil");
    registerSingleton("qrc:/uiengine/MathUtil.qml", "MathUtil");
    registerSingleton("qrc:/uiengine/StrUtil.qml", "StrUtil");
    registerSingleton("qrc:/uiengine/GUISetting.qml", "GUISetting");
    registerSingleton("qrc:/ui/GlobalUiValue.qml", "GlobalUiValue");
    AccessCode::registerQmlType();
    AccessCodeCheck::registerQmlType();
    DialogRouter::registerQmlType();
    UnitScale::registerQmlType();
    qmlRegisterSingletonType<DialogAccess>("DialogAccess", 1, 0, "DialogAccess",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * { return new DialogAccess; });
}
