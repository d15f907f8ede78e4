#include "command/ValveCommandText.h"
#include "command/ValveInterfaceIoParsers.h"
#include "command/ValveReplyParsers.h"

#include <QtTest>

// The byte-level reply parsers, fed text: status line and every reply the load reads.
using namespace ValveReplyParsers;

namespace {
// A 37-character status payload with the given characters at positions 26..36.
QString statusPayload(const QString &tail11 = QStringLiteral("00000000000"))
{
    return QStringLiteral("000500") + QStringLiteral("01000000") + QStringLiteral("00001000") + QStringLiteral("0500") +
        tail11;
}

// The 19 flags of a record as a bit mask in record order.
quint32 flagMask(const ValveResponseValveStatusDto &r)
{
    const bool flags[] = {r.mIsSimulation,    r.mEnablePFO,      r.mIsTestMode,     r.mFieldBusError,
                          r.mIsSaving,        r.mIsIDMissing,    r.mIsPFOMissing,   r.mFirmwareError,
                          r.mUnknowInterface, r.mNoSensorSignal, r.mNoAnalogSignal, r.mNetworkFailure,
                          r.mSlaveOffline,    r.mIsolationValve, r.mSensorError,    r.mSvcRequest,
                          r.mLearnNotPresent, r.mAirNotReady,    r.mPFONotReady};
    quint32 mask = 0;
    for (int i = 0; i < 19; ++i)
        mask |= quint32(flags[i]) << i;
    return mask;
}
enum Flag {
    Sim = 1 << 0,
    Pfo = 1 << 1,
    Test = 1 << 2,
    FieldBus = 1 << 3,
    Saving = 1 << 4,
    IdMissing = 1 << 5,
    PfoMissing = 1 << 6,
    Firmware = 1 << 7,
    UnknownIf = 1 << 8,
    NoSensor = 1 << 9,
    NoAnalog = 1 << 10,
    Network = 1 << 11,
    Slave = 1 << 12,
    Isolation = 1 << 13,
    SensorErr = 1 << 14,
    Svc = 1 << 15,
    Learn = 1 << 16,
    Air = 1 << 17,
    PfoNotReady = 1 << 18
};
} // namespace

class TestReplyParsers : public QObject
{
    Q_OBJECT

private slots:
    void statusLineAcceptance_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("40 characters") << QString("x:10" + QString(36, '0')) << false;
        QTest::newRow("41 characters") << QString("x:10" + QString(37, '0')) << true;
        QTest::newRow("longer") << QString("x:10" + QString(45, '0')) << true;
        QTest::newRow("upper-case prefix") << QString("X:10" + QString(37, '0')) << false;
        QTest::newRow("other prefix") << QString("x:11" + QString(37, '0')) << false;
        QTest::newRow("refusal") << QString("E:000020") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void statusLineAcceptance()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        QCOMPARE(isValveStatusLine(line), accepted);
    }

    void statusFields()
    {
        ValveResponseValveStatusDto r;
        valveStatus(statusPayload(QStringLiteral("71B3000004") + QStringLiteral("9")), r);
        QCOMPARE(r.mCurrPosition, 500);
        QCOMPARE(r.mCurrPressure, 1000000);
        QCOMPARE(r.mTargetValue, 1000);
        QCOMPARE(r.mValveSpeed, 500);
        QCOMPARE(r.mStatusDigit26, 7);
        QCOMPARE(r.mAccess, 1);
        QCOMPARE(r.mMode, 11);
        QCOMPARE(r.mPressureCtrlMode, 3);
        QCOMPARE(r.mStatusDigit35, 4);
        QCOMPARE(r.mStatusDigit36, 9);
        // Targets are the provider's, not the parser's.
        QCOMPARE(r.mTargetPosition, 0);
        QCOMPARE(r.mTargetPressure, 0);
    }

    void statusNumbers_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qlonglong>("position");
        QTest::addColumn<qlonglong>("pressure");
        QTest::addColumn<int>("mode");
        QTest::newRow("negative pressure")
            << QString("000500-0000120000010000500" + QString(11, '0')) << true << 500LL << -120LL << 0;
        QTest::newRow("blanks before the digits")
            << QString("000500   12000000010000500" + QString(11, '0')) << true << 500LL << 12000LL << 0;
        QTest::newRow("blanks before the minus")
            << QString("000500  -12000000010000500" + QString(11, '0')) << true << 500LL << -12000LL << 0;
        QTest::newRow("lower-case mode") << QString(statusPayload("00a00000000")) << true << 500LL << 1000000LL << 10;
        QTest::newRow("mode not a digit") << QString(statusPayload("00#00000000")) << true << 500LL << 1000000LL << 0;
        // No number: the line is no sample.
        QTest::newRow("letter in the position") << QString("0a0500"
                                                           "01000000"
                                                           "000010000500" +
                                                           QString(11, '0'))
                                                << false << 0LL << 0LL << 0;
        QTest::newRow("blanks after the digits")
            << QString("000500120000  000010000500" + QString(11, '0')) << false << 0LL << 0LL << 0;
        QTest::newRow("plus sign") << QString("000500+1200000000010000500" + QString(11, '0')) << false << 0LL << 0LL
                                   << 0;
        QTest::newRow("minus in the speed")
            << QString("00050001000000000010000-50" + QString(11, '0')) << false << 0LL << 0LL << 0;
        QTest::newRow("minus alone") << QString("000500       -000010000500" + QString(11, '0')) << false << 0LL << 0LL
                                     << 0;
        // Trimmed short: the fields past the end are missing.
        QTest::newRow("short payload") << QString("000500") << false << 0LL << 0LL << 0;
    }
    void statusNumbers()
    {
        QFETCH(QString, payload);
        QFETCH(bool, valid);
        QFETCH(qlonglong, position);
        QFETCH(qlonglong, pressure);
        QFETCH(int, mode);
        ValveResponseValveStatusDto r;
        QCOMPARE(valveStatus(payload, r), valid);
        QCOMPARE(isWellFormedValveStatus("x:10" + payload), valid);
        if (!valid)
            return;
        QCOMPARE(r.mCurrPosition, position);
        QCOMPARE(r.mCurrPressure, pressure);
        QCOMPARE(r.mMode, mode);
        QVERIFY(r.mPressureCtrlMode >= 0);
    }

    // Every bit of positions 30 to 34, and the combinations the status logger shows.
    void statusFlags_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QChar>("digit");
        QTest::addColumn<quint32>("mask");
        const quint32 bits[5][4] = {{Sim, Pfo, Test, 0},
                                    {FieldBus, Saving, IdMissing, PfoMissing},
                                    {Firmware, UnknownIf, NoSensor, NoAnalog},
                                    {SensorErr, Isolation, Slave, Network},
                                    {Svc, Learn, Air, PfoNotReady}};
        for (int pos = 0; pos < 5; ++pos)
            for (int bit = 0; bit < 4; ++bit)
                QTest::addRow("pos %d bit %d", 30 + pos, bit) << 30 + pos << QChar("1248"[bit]) << bits[pos][bit];
        QTest::newRow("33 = 9") << 33 << QChar('9') << quint32(SensorErr | Network);
        QTest::newRow("30 = 8") << 30 << QChar('8') << quint32(0);
        QTest::newRow("34 = F") << 34 << QChar('F') << quint32(Svc | Learn | Air | PfoNotReady);
        QTest::newRow("31 = f") << 31 << QChar('f') << quint32(FieldBus | Saving | IdMissing | PfoMissing);
    }
    void statusFlags()
    {
        QFETCH(int, position);
        QFETCH(QChar, digit);
        QFETCH(quint32, mask);
        QString payload = statusPayload();
        payload[position] = digit;
        ValveResponseValveStatusDto r;
        valveStatus(payload, r);
        QCOMPARE(flagMask(r), mask);
    }

    void valveId_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("dashed");
        QTest::newRow("20") << "ABCDEFGSIJKLMNOPQRST"
                            << "A-B-C-DEF-G-S-IJ-K-L-MNOP-QRST";
        QTest::newRow("21") << "ABCDEFGSIJKLMNOPQRSTU"
                            << "A-B-C-DEF-G-S-IJ-K-L-MNOP-QRST-U";
        QTest::newRow("empty") << ""
                               << " - - -   - - -  - - -    -";
        QTest::newRow("30") << "6124EP44AAAS1A0000000001000000"
                            << "6-1-2-4EP-4-4-AA-A-S-1A00-0000-0001000000";
    }
    void valveId()
    {
        QFETCH(QString, raw);
        QFETCH(QString, dashed);
        QCOMPARE(dashedValveId(raw), dashed);
    }

    void hwConfig_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("pfo");
        QTest::addColumn<bool>("sps");
        QTest::addColumn<int>("interface");
        QTest::addColumn<int>("sensorVersion");
        QTest::addColumn<bool>("analogOut");
        QTest::newRow("EtherCAT") << "10J10000" << true << false << 19 << 1 << false;
        QTest::newRow("RS485 analog") << "01910000" << false << true << 9 << 1 << true;
        QTest::newRow("RS232 analog") << "00320000" << false << false << 3 << 2 << true;
        QTest::newRow("lower-case") << "20c00000" << true << false << 12 << 0 << false;
        QTest::newRow("not alphanumeric") << "x0#x0000" << false << false << 0 << 0 << false;
    }
    void hwConfig()
    {
        QFETCH(QString, payload);
        ValveResponseHWConfigDto r;
        ValveReplyParsers::hwConfig(payload, r);
        QTEST(r.mIsSupportPFO, "pfo");
        QTEST(r.mIsSupportSPS, "sps");
        QTEST(r.mInterface, "interface");
        QTEST(r.mSensorVersion, "sensorVersion");
        QTEST(isAnalogOutInterface(r.mInterface), "analogOut");
    }

    void sensorScale_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("unit1");
        QTest::addColumn<double>("fullScale1");
        QTest::addColumn<int>("prec1");
        QTest::addColumn<int>("unit2");
        QTest::addColumn<double>("fullScale2");
        QTest::addColumn<int>("prec2");
        QTest::newRow("1000 and 0.25") << "5100001322500001"
                                          "00000000"
                                       << 5 << 1000.0 << 0 << 2 << 0.25 << 4;
        QTest::newRow("leading zero") << "4010001000100010"
                                         "00000000"
                                      << 4 << 0.1 << 4 << 0 << 0.1 << 4;
        QTest::newRow("sign not 1") << "1100009301000070"
                                       "00000000"
                                    << 1 << 0.001 << 6 << 0 << 1.0 << 3;
        QTest::newRow("exponent 0") << "0100000002000010"
                                       "00000000"
                                    << 0 << 1.0 << 3 << 0 << 2.0 << 3;
        QTest::newRow("voltage unit kept") << "9100001191000011"
                                              "00000000"
                                           << 9 << 10.0 << 2 << 9 << 10.0 << 2;
    }
    void sensorScale()
    {
        QFETCH(QString, payload);
        ValveResponseSensorScaleDto r;
        ValveReplyParsers::sensorScale(payload, r);
        QTEST(r.mS01Unit, "unit1");
        QTEST(r.mS02Unit, "unit2");
        QTEST(sensorFullScale(r.mS01Mantissa, r.mS01Exponent), "fullScale1");
        QTEST(sensorFullScale(r.mS02Mantissa, r.mS02Exponent), "fullScale2");
        QTEST(sensorFullScalePrecision(r.mS01Mantissa, r.mS01Exponent), "prec1");
        QTEST(sensorFullScalePrecision(r.mS02Mantissa, r.mS02Exponent), "prec2");
    }

    void sensorConfigAndOffsets()
    {
        ValveResponseSensorConfigDto c;
        sensorConfig(QStringLiteral("42002500"), c);
        QCOMPARE(c.mSensorOp, 4);
        QVERIFY(c.mZeroEnable); // "2" counts as enabled
        QCOMPARE(c.mRatio, 2500);
        QCOMPARE(ValveCommandText::intField(QStringLiteral("-0000123"), 0, 8), -123);
        QCOMPARE(ValveCommandText::intField(QStringLiteral("12 34567"), 0, 8), 0);
        ValveResponseSensorOffsetValuesDto o;
        sensorOffsetValues(QStringLiteral("000012-00007"), o);
        QCOMPARE(o.mS01Offset, 12.0);
        QCOMPARE(o.mS02Offset, -7.0);
        ValveResponseSensorValueDto v;
        sensorValue(QStringLiteral("005000000025000000750000"), v);
        QCOMPARE(v.mResultingPressure, 500000.0);
        QCOMPARE(v.mS01Value, 250000.0);
        QCOMPARE(v.mS02Value, 750000.0);
    }

    void displayConfig_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("decades");
        QTest::newRow("written back") << "112214" + QString(18, '0') << 10000 << 2 << 1 << 5;
        QTest::newRow("first entries") << "012000" + QString(18, '0') << 100000 << 0 << 0 << 1;
        QTest::newRow("resolution outside") << "912503" + QString(18, '0') << 100000 << 5 << 0 << 4;
        QTest::newRow("decades outside") << "312409" + QString(18, '0') << 100 << 4 << 0 << 1;
        QTest::newRow("letters read 0") << "A12BCA" + QString(18, '0') << 100000 << 0 << 0 << 1;
        QTest::newRow("unit 9") << "212900" + QString(18, '0') << 1000 << 9 << 0 << 1;
    }
    void displayConfig()
    {
        QFETCH(QString, payload);
        ValveResponseDisplayConfigDto r;
        ValveReplyParsers::displayConfig(payload, {100000, 10000, 1000, 100}, {1, 2, 3, 4, 5}, r);
        QTEST(r.mPositionResolution, "resolution");
        QTEST(r.mPressureDpUnit, "unit");
        QTEST(r.mPressureAxisMode, "axis");
        QTEST(r.mPressureDecades, "decades");
    }

    void pressureCtrlConfig()
    {
        ValveResponsePressureCtrlConfigDto r;
        ValveReplyParsers::pressureCtrlConfig(QStringLiteral("31A50000"), r);
        QCOMPARE(r.mControlMode, 3);
        QCOMPARE(r.mGainFactor, 1);
        QCOMPARE(r.mSensorDelay, 10);
        QCOMPARE(r.mRampTime, 5);
    }

    void maxSpeed_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("speed");
        QTest::newRow("2500") << "002500" << true << 2500;
        QTest::newRow("zeros") << "000000" << true << 1000;
        QTest::newRow("negative") << "-00005" << true << 1000;
        QTest::newRow("not a number") << "00x500" << true << 1000;
        QTest::newRow("refused") << "" << false << 1000;
    }
    void maxSpeed()
    {
        QFETCH(QString, payload);
        QFETCH(bool, succeeded);
        QTEST(ValveReplyParsers::maxSpeed(payload, succeeded), "speed");
    }

    // The interface replies off their main path: signed analog count, fields that are no digit.
    void interfaceStatusLogic_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("diOpen");
        QTest::addColumn<int>("doReady");
        QTest::newRow("2.5 V") << "00250000100000011001" << 250000 << 1 << 1;
        QTest::newRow("negative") << "-0012345000000000000" << -12345 << 0 << 0;
        QTest::newRow("no digits") << "00x50000?0000000000x" << 0 << 0 << 0;
    }
    void interfaceStatusLogic()
    {
        QFETCH(QString, payload);
        ValveResponseInterfaceStatusLogicDto r;
        ValveReplyParsers::interfaceStatusLogic(payload, r);
        QTEST(r.mAnalogInput, "analog");
        QTEST(r.mDIOpen, "diOpen");
        QTEST(r.mDOReady, "doReady");
    }

    void interfaceConfigNotADigit()
    {
        ValveResponseInterfaceConfigLogicDto logic;
        ValveReplyParsers::interfaceConfigLogic(QStringLiteral("1-x2"), logic);
        QCOMPARE(QList<int>({logic.mDIOpen, logic.mDIClose, logic.mDOOpen, logic.mDOClose, logic.mLearnRange}),
                 QList<int>({1, 0, 0, 2, 0}));
        ValveResponseInterfaceConfigRS485Dto rs485;
        ValveReplyParsers::interfaceConfigRS485(QStringLiteral("11x3101"), rs485);
        QCOMPARE(rs485.mDevAddr, 0);
        QCOMPARE(rs485.mDuplexMode, 1);
        QCOMPARE(rs485.mTermination, 0);
    }
};

QTEST_GUILESS_MAIN(TestReplyParsers)
#include "tst_replyparsers.moc"
