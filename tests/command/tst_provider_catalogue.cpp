#include "base/UnitUtilEnumDef.h"
#include "base/ValveConnEnumDef.h"
#include "command/ValveEnumDef.h"
#include "command/ValveResponseRecords.h"
#include "command/ValveSProvider.h"
#include "link/ValveFirmwareUpgradeDef.h"

#include <QMetaEnum>
#include <QtTest>

// The provider's signal indices, the typed records and the enumerations are read by name and
// by index elsewhere; a row out of place in one of the tables shows here.
class TestProviderCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void signalIndex_data()
    {
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<int>("index");
        QTest::newRow("first change") << QByteArray("signalEventChangedIsRunning(bool)") << 0;
        QTest::newRow("connection info") << QByteArray("signalEventChangedConnectionInfo(QString)") << 10;
        QTest::newRow("first status flag") << QByteArray("signalEventChangedIsSimulation()") << 33;
        QTest::newRow("raw status") << QByteArray("signalEventChangedValveStatus(QString)") << 64;
        QTest::newRow("valve id") << QByteArray("signalEventChangedValveID()") << 66;
        QTest::newRow("last change") << QByteArray("signalEventChangedIsRS232Test()") << 75;
        QTest::newRow("result connect") << QByteArray("signalResultConnect(bool,QString)") << 76;
        QTest::newRow("searched") << QByteArray("signalEventSearchedDevice(QStringList)") << 79;
        QTest::newRow("first read") << QByteArray("signalEventReadedHWConfig(ValveResponseHWConfigDto)") << 80;
        QTest::newRow("last S02Ex read")
            << QByteArray("signalEventReadedS02ExLogSensorVoltAtFullScale(ValveResponseSimpleValueDto)") << 119;
        QTest::newRow("soft dump ramp mode")
            << QByteArray("signalEventReadedSoftDumpRampMode(ValveResponseRampModeDto)") << 143;
        QTest::newRow("max speed read") << QByteArray("signalEventReadedValveMaxSpeed(ValveResponseSimpleValueDto)")
                                        << 190;
        QTest::newRow("last read") << QByteArray(
                                          "signalEventReadedInterfaceStatusRS232(ValveResponseInterfaceStatusRS232Dto)")
                                   << 207;
        QTest::newRow("first write") << QByteArray("signalEventWrittenTraceMode(ValveResponseDto)") << 208;
        QTest::newRow("sel contrl mode") << QByteArray("signalEventWrittenSelContrlMode(ValveResponseDto)") << 260;
        QTest::newRow("last write") << QByteArray("signalEventWrittenCustomRequest(ValveResponseDto)") << 327;
        QTest::newRow("trace data") << QByteArray("signalEventReceivedTraceData(QString)") << 328;
        QTest::newRow("first command") << QByteArray("signalCommandSetMonitoringCycle(qlonglong,ValveRequestDto)")
                                       << 329;
        QTest::newRow("last command") << QByteArray("signalCommandSetTraceMode(bool,ValveRequestDto)") << 337;
        QTest::newRow("first core slot") << QByteArray("onStartWorker()") << 338;
        QTest::newRow("last core slot") << QByteArray("onResultDFU(bool,QString)") << 352;
    }
    void signalIndex()
    {
        QFETCH(QByteArray, signature);
        QFETCH(int, index);
        const QMetaObject &mo = ValveSProvider::staticMetaObject;
        QCOMPARE(mo.indexOfMethod(signature.constData()) - mo.methodOffset(), index);
    }

    void catalogueIsComplete()
    {
        const QMetaObject &mo = ValveSProvider::staticMetaObject;
        int signalCount = 0;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            signalCount += mo.method(i).methodType() == QMetaMethod::Signal;
        QCOMPARE(signalCount, 338);
        QCOMPARE(QByteArray(mo.className()), QByteArray("ValveSProvider"));
    }

    // Before start-up registration the late records are unknown by name; after it the 48 are.
    void startupRegistration()
    {
        QCOMPARE(valveResponseRecordCount(), 57);
        QCOMPARE(valveResponseStartupRecordCount(), 48);
        QCOMPARE(QMetaType::type("ValveResponseSimpleValueDto"), int(QMetaType::UnknownType));
        registerValveResponseMetaTypes();
        for (const char *name : {"ValveRequestDto", "ValveResponseDto", "ValveResponseHWConfigDto",
                                 "ValveResponseValveStatusDto", "ValveResponseInterfaceStatusEtherCATDto"})
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
        for (const char *name :
             {"ValveResponseSimpleValueDto", "ValveResponseDeltaFactorDto", "ValveResponseInterfaceDNetFirmwareIDDto"})
            QVERIFY2(QMetaType::type(name) == QMetaType::UnknownType, name);
        // First use registers a late record under its own name.
        QVERIFY(qMetaTypeId<ValveResponseSimpleValueDto>() != 0);
        QVERIFY(QMetaType::type("ValveResponseSimpleValueDto") != QMetaType::UnknownType);
    }

    void recordDefaultsAndCopies()
    {
        const ValveResponseInterfaceConfigEthCATPDORangeDto range;
        QCOMPARE(range.mRangeFrom, QStringLiteral("0"));
        QCOMPARE(range.mRangeTo, QStringLiteral("1000000"));
        QCOMPARE(ValveResponseDisplayConfigDto().mPressureDecades, 5);
        QCOMPARE(ValveResponseHWConfigDto().mSensorVersion, 1);
        QCOMPARE(ValveResponseGainFactorDto().mValue, QStringLiteral("0"));

        ValveResponseDto reply;
        reply.mResponse = QStringLiteral("E:000020");
        reply.mErrMsg = reply.mResponse;
        ValveResponseLearnParamDto record(reply);
        record.mIdx = 7;
        const ValveResponseLearnParamDto copy = record;
        QCOMPARE(copy.mResponse, QStringLiteral("E:000020"));
        QCOMPARE(copy.mErrMsg, QStringLiteral("E:000020"));
        QCOMPARE(copy.mIdx, 7);
        // A record built from a reply keeps its own fields at their initial values.
        QCOMPARE(ValveResponseDisplayConfigDto(reply).mPressureDecades, 5);
    }

    void enumerators_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("completed") << "ValveEnumDef" << QByteArray("LOAD_COMPLETED") << 32;
        QTest::newRow("max speed step") << "ValveEnumDef" << QByteArray("LOAD_VALVE_MAX_SPEED") << 32;
        QTest::newRow("keep pos") << "ValveEnumDef" << QByteArray("TARGET_POS_NF_KEEP_POS") << 21;
        QTest::newRow("resolution") << "ValveEnumDef" << QByteArray("POS_RESOLUTION_100000") << 100000;
        QTest::newRow("ethercat") << "ValveEnumDef" << QByteArray("INTERFACE_ETHERCAT") << 19;
        QTest::newRow("unknown link") << "ValveConnEnumDef" << QByteArray("CONNECT_UNKNOW") << -1;
        QTest::newRow("mvolt") << "UnitUtilEnumDef" << QByteArray("PRESSURE_UNIT_MVOLT") << 10;
        QTest::newRow("complete") << "ValveFirmwareUpgradeDef" << QByteArray("COMPLETE") << 12;
    }
    void enumerators()
    {
        QFETCH(QString, holder);
        QFETCH(QByteArray, key);
        QFETCH(int, value);
        const QMetaObject *mo = holder == "ValveEnumDef" ? &ValveEnumDef::staticMetaObject
            : holder == "ValveConnEnumDef"               ? &ValveConnEnumDef::staticMetaObject
            : holder == "UnitUtilEnumDef"                ? &UnitUtilEnumDef::staticMetaObject
                                                         : &ValveFirmwareUpgradeDef::staticMetaObject;
        bool found = false;
        for (int i = mo->enumeratorOffset(); i < mo->enumeratorCount() && !found; ++i) {
            bool ok = false;
            const int v = mo->enumerator(i).keyToValue(key.constData(), &ok);
            if (ok) {
                found = true;
                QCOMPARE(v, value);
            }
        }
        QVERIFY2(found, key.constData());
    }

    void valveEnumDefHoldsTwentyOneEnumerations()
    {
        const QMetaObject &mo = ValveEnumDef::staticMetaObject;
        QCOMPARE(mo.enumeratorCount() - mo.enumeratorOffset(), 21);
        QCOMPARE(QByteArray(mo.enumerator(mo.enumeratorOffset()).name()), QByteArray("eSensorOp"));
        QCOMPARE(QByteArray(mo.enumerator(mo.enumeratorCount() - 1).name()), QByteArray("eCompany"));
    }
};

QTEST_GUILESS_MAIN(TestProviderCatalogue)
#include "tst_provider_catalogue.moc"
