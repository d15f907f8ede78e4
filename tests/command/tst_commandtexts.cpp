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
        QTest::newRow("negative position") << Builder([](ValveSProvider *v, void *r) { v->setTargetPosition(-100000, r, 0); })
                                           << QByteArray(SIGNAL(signalEventWrittenTargetPosition(ValveResponseDto)));
        QTest::newRow("pressure") << Builder([](ValveSProvider *v, void *r) { v->setTargetPressure(123456789, r, 0); })
                                  << QByteArray(SIGNAL(signalEventWrittenTargetPressure(ValveResponseDto)));
        QTest::newRow("speed") << Builder([](ValveSProvider *v, void *r) { v->setValveSpeed(10000, r, 0); })
                               << QByteArray(SIGNAL(signalEventWrittenValveSpeed(ValveResponseDto)));
        QTest::newRow("set point pressure") << Builder([](ValveSProvider *v, void *r) { v->setSetPoint02(0, 100000000, r, 0); })
                                            << QByteArray(SIGNAL(signalEventWrittenSetPoint02(ValveResponseDto)));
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
