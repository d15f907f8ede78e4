#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"
#include "link/ReqCommandUserData.h"

#include <QtTest>
#include <functional>

// The exact texts the builders send, taken at the provider's request signal (no worker runs).
namespace {
using Builder = std::function<void(ValveSProvider *, void *)>;
}
Q_DECLARE_METATYPE(Builder)

class TestCommandTexts : public QObject
{
    Q_OBJECT
    ValveSProvider *p = nullptr;
    ReqCommandUserData token;

    // Sends one request and returns it.
    ValveRequestDto build(const Builder &builder)
    {
        QSignalSpy spy(p, &ValveSProvider::signalCommandRequest);
        builder(p, &token);
        if (spy.count() != 1)
            return ValveRequestDto();
        return spy.at(0).at(0).value<ValveRequestDto>();
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        p = ValveSProvider::getInstance();
    }

    void numberField_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("padded") << 50000LL << 6 << "050000" << true;
        QTest::newRow("exact") << 100000LL << 6 << "100000" << true;
        QTest::newRow("zero") << 0LL << 8 << "00000000" << true;
        QTest::newRow("minus first") << -5LL << 6 << "-00005" << true;
        QTest::newRow("minus fills width") << -99999LL << 6 << "-99999" << true;
        QTest::newRow("minus too wide") << -100000LL << 6 << "" << false;
        QTest::newRow("too wide") << 1000000LL << 6 << "" << false;
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << 8 << "" << false;
    }
    void numberField()
    {
        QFETCH(qlonglong, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, fits);
        bool ok = !fits;
        QCOMPARE(ValveCommandText::number(value, width, &ok), text);
        QCOMPARE(ok, fits);
        QCOMPARE(ValveCommandText::fits(value, width), fits);
    }

    void indexChar_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("9") << 9 << "9";
        QTest::newRow("10") << 10 << "A";
        QTest::newRow("15") << 15 << "F";
    }
    void indexChar()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(ValveCommandText::indexChar(index), text);
    }

    // One row per builder: the text, the reply prefix and length, and whether the status
    // handler runs first.
    void commandText_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("withStatus");
        auto row = [](const char *name, Builder b, const char *cmd, const char *prefix, int len, bool status) {
            QTest::newRow(name) << b << QString(cmd) << QString(prefix) << len << status;
        };
        // clang-format off
        row("open", [](ValveSProvider *v, void *r) { v->openPosition(r, 0); }, "O:", "", 0, true);
        row("close", [](ValveSProvider *v, void *r) { v->closePosition(r, 0); }, "C:", "", 0, true);
        row("soft open", [](ValveSProvider *v, void *r) { v->softOpen(r, 0); }, "OS:", "", 0, true);
        row("soft close", [](ValveSProvider *v, void *r) { v->softClose(r, 0); }, "CS:", "", 0, true);
        row("hold", [](ValveSProvider *v, void *r) { v->holdPosition(r, 0); }, "H:", "", 0, true);
        row("position", [](ValveSProvider *v, void *r) { v->setTargetPosition(50000, r, 0); }, "R:050000", "", 0, true);
        row("position full", [](ValveSProvider *v, void *r) { v->setTargetPosition(100000, r, 0); }, "R:100000", "", 0, true);
        row("position negative", [](ValveSProvider *v, void *r) { v->setTargetPosition(-5, r, 0); }, "R:-00005", "", 0, true);
        row("pressure", [](ValveSProvider *v, void *r) { v->setTargetPressure(1000000, r, 0); }, "S:01000000", "", 0, true);
        row("pressure zero", [](ValveSProvider *v, void *r) { v->setTargetPressure(0, r, 0); }, "S:00000000", "", 0, true);
        row("pressure negative", [](ValveSProvider *v, void *r) { v->setTargetPressure(-1200, r, 0); }, "S:-0001200", "", 0, true);
        row("simulation on", [](ValveSProvider *v, void *r) { v->setSimulation(true, r, 0); }, "c:9001", "", 0, true);
        row("simulation off", [](ValveSProvider *v, void *r) { v->setSimulation(false, r, 0); }, "c:9000", "", 0, true);
        row("test mode on", [](ValveSProvider *v, void *r) { v->setTestMode(true, r, 0); }, "n:0101", "", 0, true);
        row("test mode off", [](ValveSProvider *v, void *r) { v->setTestMode(false, r, 0); }, "n:0100", "", 0, true);
        row("encoder zero", [](ValveSProvider *v, void *r) { v->encoderZero(r, 0); }, "n:0201", "", 0, true);
        row("sensor zero", [](ValveSProvider *v, void *r) { v->sensorZero(r, 0); }, "Z:", "", 0, true);
        row("adc gain", [](ValveSProvider *v, void *r) { v->setAdcGainZero("0A1", r, 0); }, "G:0A1", "", 0, true);
        row("valve speed", [](ValveSProvider *v, void *r) { v->setValveSpeed(500, r, 0); }, "V:000500", "", 0, true);
        row("set point 1", [](ValveSProvider *v, void *r) { v->setSetPoint01(50000, 1000000, r, 0); },
            "J:01000500000100000000000000", "", 0, false);
        row("set point 3 negative", [](ValveSProvider *v, void *r) { v->setSetPoint03(-120, 0, r, 0); },
            "J:03-00001200000000000000000", "", 0, false);
        row("set point 6", [](ValveSProvider *v, void *r) { v->setSetPoint06(1, 2, r, 0); },
            "J:06000000010000000200000000", "", 0, false);
        row("read set point 1", [](ValveSProvider *v, void *r) { v->readSetPoint01(r, 0); }, "j:01", "j:01", 8, false);
        row("read set point 6", [](ValveSProvider *v, void *r) { v->readSetPoint06(r, 0); }, "j:06", "j:06", 8, false);
        // clang-format on

        // Identity and configuration.
        // clang-format off
        row("valve id", [](ValveSProvider *v, void *r) { v->readValveID(r, 0); }, "i:83", "i:83", 0, false);
        row("firmware", [](ValveSProvider *v, void *r) { v->readFirmwareVersion(r, 0); }, "i:82", "i:82", 0, false);
        row("hardware", [](ValveSProvider *v, void *r) { v->readHWConfig(r, 0); }, "i:80", "i:80", 8, false);
        row("display read", [](ValveSProvider *v, void *r) { v->readDisplayConfig(r, 0); }, "j:07", "j:07", 24, false);
        row("display", [](ValveSProvider *v, void *r) { v->setDisplayConfig(10000, 2, 1, 5, r, 0); },
            "J:07112214000000000000000000", "", 0, false);
        row("display not in lists", [](ValveSProvider *v, void *r) { v->setDisplayConfig(5000, 4, 0, 7, r, 0); },
            "J:07012400000000000000000000", "", 0, false);
        row("display unit 10", [](ValveSProvider *v, void *r) { v->setDisplayConfig(100, 10, 0, 1, r, 0); },
            "J:07312A00000000000000000000", "", 0, false);
        row("max speed", [](ValveSProvider *v, void *r) { v->readValveMaxSpeed(r, 0); }, "i:69", "i:69", 6, false);
        row("valve setup read", [](ValveSProvider *v, void *r) { v->readValveSetup(r, 0); }, "i:04", "i:04", 8, false);
        row("valve setup", [](ValveSProvider *v, void *r) { v->setValveSetup(1, 3, 1, 0, 0, 1, r, 0); },
            "s:0410001031", "", 0, true);
        row("access local", [](ValveSProvider *v, void *r) { v->setAccess(0, r, 0); }, "c:0100", "", 0, true);
        row("access remote", [](ValveSProvider *v, void *r) { v->setAccess(1, r, 0); }, "c:0101", "", 0, true);
        row("access other", [](ValveSProvider *v, void *r) { v->setAccess(7, r, 0); }, "c:0102", "", 0, true);
        // clang-format on

        // Sensors.
        // clang-format off
        row("sensor scale read", [](ValveSProvider *v, void *r) { v->readSensorScale(r, 0); }, "j:00", "j:00", 24, false);
        row("sensor scale", [](ValveSProvider *v, void *r) { v->setSensorScale(5, 10000, 1, 3, 2, 25000, 0, 1, r, 0); },
            "J:00510000132250000100000000", "", 0, false);
        row("sensor scale short mantissa", [](ValveSProvider *v, void *r) { v->setSensorScale(5, 10000, 1, 3, 2, 5000, 0, 1, r, 0); },
            "J:00510000132050000100000000", "", 0, false);
        row("sensor config read", [](ValveSProvider *v, void *r) { v->readSensorConfig(r, 0); }, "i:01", "i:01", 8, false);
        row("sensor config", [](ValveSProvider *v, void *r) { v->setSensorConfig(4, true, 2500, r, 0); },
            "s:0141002500", "", 0, true);
        row("sensor config big ratio", [](ValveSProvider *v, void *r) { v->setSensorConfig(1, false, 1000000, r, 0); },
            "s:01101000000", "", 0, true);
        row("offset 1", [](ValveSProvider *v, void *r) { v->readSensor01Offset(r, 0); }, "i:60", "i:60", 8, false);
        row("offset 2", [](ValveSProvider *v, void *r) { v->readSensor02Offset(r, 0); }, "i:61", "i:61", 8, false);
        row("live offsets", [](ValveSProvider *v, void *r) { v->readSensorOffset(r, 0); }, "x:06", "x:06", 12, false);
        row("sensor values", [](ValveSProvider *v, void *r) { v->readSensorValue(r, 0); }, "x:03", "x:03", 24, false);
        // clang-format on

        // Pressure control.
        // clang-format off
        row("pc config read", [](ValveSProvider *v, void *r) { v->readPressureCtrlConfig(r, 0); }, "i:02", "i:02", 8, false);
        row("pc config", [](ValveSProvider *v, void *r) { v->setPressureCtrlConfig(1, 12, 3, 20, r, 0); },
            "s:021C3K0000", "", 0, true);
        row("pc config zeros", [](ValveSProvider *v, void *r) { v->setPressureCtrlConfig(0, 0, 0, 0, r, 0); },
            "s:0200000000", "", 0, true);
        row("mode read", [](ValveSProvider *v, void *r) { v->readSelectControlMode(r, 0); }, "i:02Z00", "i:02Z00", 1, false);
        row("mode", [](ValveSProvider *v, void *r) { v->setSelectControlMode(2, r, 0); }, "s:02Z002", "", 0, true);
        row("gain factor", [](ValveSProvider *v, void *r) { v->setAdaptiveControlGainFactor("0.5", r, 0); },
            "s:02A040.5", "", 0, true);
        row("ramp time", [](ValveSProvider *v, void *r) { v->setAdaptiveControlRampTime(" 2.0", r, 0); },
            "s:02A01 2.0", "", 0, true);
        row("direction", [](ValveSProvider *v, void *r) { v->setFixed1ControlDirection(1, r, 0); }, "s:02B031", "", 0, true);
        row("fixed 2 ramp mode", [](ValveSProvider *v, void *r) { v->setFixed2ControlRampMode(0, r, 0); }, "s:02C020", "", 0, true);
        row("fixed 2 i gain", [](ValveSProvider *v, void *r) { v->setFixed2ControlIGain("0.25", r, 0); }, "s:02C050.25", "", 0, true);
        row("gain read", [](ValveSProvider *v, void *r) { v->readAdaptiveControlGainFactor(r, 0); }, "i:02A04", "i:02A04", 0, false);
        row("ramp mode read", [](ValveSProvider *v, void *r) { v->readFixed1ControlRampMode(r, 0); }, "i:02B02", "i:02B02", 1, false);
        row("direction read", [](ValveSProvider *v, void *r) { v->readFixed2ControlDirection(r, 0); }, "i:02C03", "i:02C03", 1, false);
        // clang-format on
    }
    void commandText()
    {
        QFETCH(Builder, builder);
        QFETCH(QString, command);
        QFETCH(QString, prefix);
        QFETCH(int, length);
        QFETCH(bool, withStatus);
        const ValveRequestDto r = build(builder);
        QCOMPARE(r.mCommand, command);
        QCOMPARE(r.mRespPrefix, prefix);
        QCOMPARE(r.mRespLen, length);
        QCOMPARE(r.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus, withStatus);
        QVERIFY(r.mProcFunc != nullptr);
        QCOMPARE(r.mRequester, static_cast<void *>(&token));
        QCOMPARE(r.mProvider, static_cast<QObject *>(p));
    }

    // A number wider than its field would be read short or shift the next field: nothing is
    // sent and the requester gets a failed reply through its usual signal.
    void tooWideIsRefusedWithAFailedReply_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("position") << Builder([](ValveSProvider *v, void *r) { v->setTargetPosition(1000000, r, 0); })
                                  << QByteArray(SIGNAL(signalEventWrittenTargetPosition(ValveResponseDto)));
        QTest::newRow("negative position")
            << Builder([](ValveSProvider *v, void *r) { v->setTargetPosition(-100000, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenTargetPosition(ValveResponseDto)));
        QTest::newRow("pressure") << Builder([](ValveSProvider *v, void *r) { v->setTargetPressure(123456789, r, 0); })
                                  << QByteArray(SIGNAL(signalEventWrittenTargetPressure(ValveResponseDto)));
        QTest::newRow("speed") << Builder([](ValveSProvider *v, void *r) { v->setValveSpeed(10000, r, 0); })
                               << QByteArray(SIGNAL(signalEventWrittenValveSpeed(ValveResponseDto)));
        QTest::newRow("set point pressure")
            << Builder([](ValveSProvider *v, void *r) { v->setSetPoint02(0, 100000000, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSetPoint02(ValveResponseDto)));
        QTest::newRow("set point negative position")
            << Builder([](ValveSProvider *v, void *r) { v->setSetPoint05(-10000000, 0, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSetPoint05(ValveResponseDto)));
        QTest::newRow("valve setup digit")
            << Builder([](ValveSProvider *v, void *r) { v->setValveSetup(1, 10, 0, 0, 0, 0, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenValveSetup(ValveResponseDto)));
        QTest::newRow("sensor scale mantissa")
            << Builder([](ValveSProvider *v, void *r) { v->setSensorScale(5, 123456, 1, 3, 2, 5000, 0, 1, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSensorScale(ValveResponseDto)));
        QTest::newRow("sensor scale unit")
            << Builder([](ValveSProvider *v, void *r) { v->setSensorScale(10, 10000, 1, 3, 2, 5000, 0, 1, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSensorScale(ValveResponseDto)));
        QTest::newRow("sensor operation")
            << Builder([](ValveSProvider *v, void *r) { v->setSensorConfig(12, true, 0, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSensorConfig(ValveResponseDto)));
        QTest::newRow("display unit") << Builder([](ValveSProvider *v, void *r) {
            v->setDisplayConfig(100, 36, 0, 1, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenDisplayConfig(ValveResponseDto)));
        QTest::newRow("pc config index") << Builder([](ValveSProvider *v, void *r) {
            v->setPressureCtrlConfig(0, 36, 0, 0, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenPressureCtrlConfig(ValveResponseDto)));
    }
    void tooWideIsRefusedWithAFailedReply()
    {
        QFETCH(Builder, builder);
        QFETCH(QByteArray, signal);
        QSignalSpy sent(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy written(p, signal.constData());
        builder(p, &token);
        QCOMPARE(sent.count(), 0);
        QVERIFY(written.wait(1000));
        const auto dto = written.at(0).at(0).value<ValveResponseDto>();
        QVERIFY(dto.mIsFail);
        QVERIFY(!dto.mIsSucc);
        QCOMPARE(dto.mErrMsg, QStringLiteral("value out of range"));
    }
};

QTEST_GUILESS_MAIN(TestCommandTexts)
#include "tst_commandtexts.moc"
