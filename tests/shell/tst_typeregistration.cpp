#include "app/TypeRegistration.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/TestEnvironment.h"

#include <QMetaType>
#include <QtTest>

#include <memory>

using namespace QmlKit;

// What QML files and queued connections rely on after the start-up's registration: each type
// in a module named after it, version 1.0; enumeration holders readable but never created.
class TestTypeRegistration : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    EngineFixture mQml;

    QObject *load(const QByteArray &qml, QString *errors)
    {
        return create(*mQml.engine, "import QtQuick 2.12\n" + qml, errors);
    }

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        mQml.initTestCase();
    }

    void init() { mQml.init(); }

    void cleanup() { mQml.cleanup(); }

    void enumerationHolders_data()
    {
        QTest::addColumn<QByteArray>("holder");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("QmlEnumDef") << QByteArray("QmlEnumDef") << QByteArray("SEQ_TYPE_PRESSURE") << 4;
        QTest::newRow("ValveEnumDef") << QByteArray("ValveEnumDef") << QByteArray("MODE_FATAL_ERROR") << 14;
        QTest::newRow("FirmwareUpdateUiStepDef")
            << QByteArray("FirmwareUpdateUiStepDef") << QByteArray("SELECT_FILE_PORT") << 4;
        QTest::newRow("FirmwareUpdateUiStepDef, shifted worker step")
            << QByteArray("FirmwareUpdateUiStepDef") << QByteArray("CPU2_RESET") << 16;
        QTest::newRow("FirmwareUpdateViaNetworkUiStepDef")
            << QByteArray("FirmwareUpdateViaNetworkUiStepDef") << QByteArray("DOWNLOAD_FILE") << 4;
        QTest::newRow("FirmwareUpdateViaNetworkUiStepDef, last")
            << QByteArray("FirmwareUpdateViaNetworkUiStepDef") << QByteArray("COMPLETE") << 17;
    }
    void enumerationHolders()
    {
        QFETCH(QByteArray, holder);
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        QString errors;
        std::unique_ptr<QObject> item(
            load("import " + holder + " 1.0\nItem { property int v: " + holder + "." + value + " }\n", &errors));
        QVERIFY2(item, qPrintable(errors));
        QCOMPARE(item->property("v").toInt(), expected);
        QVERIFY(warnings().isEmpty());

        errors.clear();
        std::unique_ptr<QObject> made(load("import " + holder + " 1.0\nItem { " + holder + " {} }\n", &errors));
        QVERIFY(!made);
        QVERIFY2(errors.contains("not creatable"), qPrintable(errors));
        warnings().clear();
    }

    void creatableTypes_data()
    {
        QTest::addColumn<QByteArray>("type");
        for (const char *type :
             {"QmlCoreModel", "DebuggingModel", "SearchDeviceDlgModel", "ChangeAccessDlgModel", "RChartCanvasModel",
              "RChartView", "PressureCtrlSetupDlgModel", "PressureCtrlFloatSetupDlgModel", "SetPointPositionDlgModel",
              "ValveCycleCounterDlgModel", "ValvePowerFailStatusDlgModel", "FatalErrorDlgModel",
              "ValveRecoveryDlgModel", "InterfaceSetupDevNetAssemblyItemModel", "InterfaceSetupDevNetDlgModel",
              "InterfaceStatusDNetDlgModel"})
            QTest::newRow(type) << QByteArray(type);
        for (const char *type : {"InterfaceSetupLogicDlgModel", "InterfaceStatusLogicDlgModel", "InterfaceSetupRS232DlgModel",
                                 "InterfaceStatusRS232DlgModel", "InterfaceSetupEtherNETDlgModel"})
            QTest::newRow(type) << QByteArray(type);
        QTest::newRow("SequencerDlgModel") << QByteArray("SequencerDlgModel");
        QTest::newRow("SeqTestItemModel") << QByteArray("SeqTestItemModel");
        QTest::newRow("ValveParamExDlgModel") << QByteArray("ValveParamExDlgModel");
        QTest::newRow("ValveParamExItemModel") << QByteArray("ValveParamExItemModel");
        QTest::newRow("AdvancedToolBackupNRestoreDlgModel") << QByteArray("AdvancedToolBackupNRestoreDlgModel");
        QTest::newRow("ValveIdentificationExDlgModel") << QByteArray("ValveIdentificationExDlgModel");
    }
    void creatableTypes()
    {
        QFETCH(QByteArray, type);
        QString errors;
        std::unique_ptr<QObject> item(load(
            "import " + type + " 1.0\nItem { " + type + " { id: instance } property var made: instance }\n", &errors));
        QVERIFY2(item, qPrintable(errors));
        QObject *made = item->property("made").value<QObject *>();
        QVERIFY(made);
        QVERIFY(made->inherits(type.constData()));
        item.reset();
        settle();
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    void singletons_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("member");
        QTest::newRow("FontManager") << QByteArray("FontManager") << QByteArray("locale");
        QTest::newRow("UnitUtil") << QByteArray("UnitUtil") << QByteArray("objectName");
        QTest::newRow("MathUtil") << QByteArray("MathUtil") << QByteArray("objectName");
        QTest::newRow("StrUtil") << QByteArray("StrUtil") << QByteArray("objectName");
        QTest::newRow("GUISetting") << QByteArray("GUISetting") << QByteArray("scale");
        QTest::newRow("GlobalUiValue") << QByteArray("GlobalUiValue") << QByteArray("needDim");
    }
    void singletons()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, member);
        QString errors;
        std::unique_ptr<QObject> item(
            load("import " + name + " 1.0\nItem { property var v: " + name + "." + member + " }\n", &errors));
        QVERIFY2(item, qPrintable(errors));
        QVERIFY(item->property("v").isValid());
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    // Every value type that travels through queued connections is known by its class name.
    void valueTypes()
    {
        const char *const names[] = {"ValveRequestDto",
                                     "ValveResponseDto",
                                     "ValveResponseHWConfigDto",
                                     "ValveResponseFirmwareVersionDto",
                                     "ValveResponseValveIdDto",
                                     "ValveResponseSensorConfigDto",
                                     "ValveResponsePressureCtrlConfigDto",
                                     "ValveResponseSelControlModeDto",
                                     "ValveResponseGainFactorDto",
                                     "ValveResponsePGainDto",
                                     "ValveResponseIGainDto",
                                     "ValveResponseSensorDelayDto",
                                     "ValveResponseRampTimeDto",
                                     "ValveResponseRampModeDto",
                                     "ValveResponseCtrlDirDto",
                                     "ValveResponseValveSetupDto",
                                     "ValveResponseInterfaceConfigLogicDto",
                                     "ValveResponseInterfaceConfigEthCATDiDto",
                                     "ValveResponseInterfaceConfigEthCATDoDto",
                                     "ValveResponseInterfaceConfigEthCATDevIDDto",
                                     "ValveResponseInterfaceConfigEthCATPDODataTypeDto",
                                     "ValveResponseInterfaceConfigEthCATPDORangeDto",
                                     "ValveResponseInterfaceConfigDNetMacDto",
                                     "ValveResponseInterfaceConfigDNetBaudrateDto",
                                     "ValveResponseInterfaceConfigDNetDiDto",
                                     "ValveResponseInterfaceConfigDNetDoDto",
                                     "ValveResponseInterfaceConfigRS232Dto",
                                     "ValveResponseInterfaceConfigRS232RangeDto",
                                     "ValveResponseInterfaceConfigFieldbusNodeAddrDto",
                                     "ValveResponseInterfaceStatusRS232Dto",
                                     "ValveResponseLearnStatusDto",
                                     "ValveResponseLearnPressureLimitDto",
                                     "ValveResponseFatalErrStatusDto",
                                     "ValveResponseWarningsDto",
                                     "ValveResponseSensorOffsetDto",
                                     "ValveResponseControlCyclesDto",
                                     "ValveResponseIsolationCyclesDto",
                                     "ValveResponseSensorScaleDto",
                                     "ValveResponseSetPointDto",
                                     "ValveResponseDisplayConfigDto",
                                     "ValveResponseValveParamDto",
                                     "ValveResponseTotalControlCyclesDto",
                                     "ValveResponseTotalIsolationCyclesDto",
                                     "ValveResponsePFOPerformedCyclesDto",
                                     "ValveResponsePFOCurrentVoltageDto",
                                     "ValveResponseFatalErrPosDto",
                                     "ValveResponseLearnParamDto",
                                     "ValveResponseValveStatusDto",
                                     "ValveResponseInterfaceStatusLogicDto",
                                     "ValveResponseInterfaceStatusEtherCATDto",
                                     "RChartPointData"};
        QCOMPARE(int(sizeof(names) / sizeof(names[0])), 51);
        QStringList unknown;
        for (const char *name : names) {
            if (QMetaType::type(name) == QMetaType::UnknownType)
                unknown << name;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(", ")));
    }
};

QTEST_MAIN(TestTypeRegistration)
#include "tst_typeregistration.moc"
