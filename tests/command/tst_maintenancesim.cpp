#include "command/ValveCommandText.h"
#include "link/ReqCommandUserData.h"
#include "support/ScriptedValve.h"

#include <QtTest>
#include <functional>

// The simulated valve answers the maintenance commands coherently: what a write changes, the
// matching read returns, and every read can be refused or silenced.
namespace {

using Send = std::function<void(ValveSProvider *, void *)>;

} // namespace
Q_DECLARE_METATYPE(Send)

class TestMaintenanceSim : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    ReqCommandUserData token;
    std::unique_ptr<ScriptedValve> valve;

    SimMaintenanceState &sim() { return valve->model.state().maintenance; }

    // Sends, answers everything queued, and returns the first argument of each signal caught.
    template<typename Signal> QVariantList run(const Send &send, Signal signal)
    {
        QSignalSpy spy(p, signal);
        send(p, &token);
        valve->pumpAll();
        QVariantList args;
        for (const QList<QVariant> &a : spy)
            args << a.at(0);
        return args;
    }
    ValveResponseValveParamDto param(int index)
    {
        const QVariantList r = run([index](ValveSProvider *v, void *t) { v->readValveParam(index, t, 0); },
                                   &ValveSProvider::signalEventReadedValveParam);
        return r.isEmpty() ? ValveResponseValveParamDto() : r.last().value<ValveResponseValveParamDto>();
    }
    ValveResponseDto writeParam(int index, const QString &text)
    {
        const QVariantList r = run([=](ValveSProvider *v, void *t) { v->setValveParam(index, text, t, 0); },
                                   &ValveSProvider::signalEventWrittenValveParam);
        return r.isEmpty() ? ValveResponseDto() : r.last().value<ValveResponseDto>();
    }
    void bracket(bool open)
    {
        if (open)
            p->setValveParamStart(&token, 0);
        else
            p->setValveParamEnd(&token, 0);
        valve->pumpAll();
    }
    template<typename Record, typename Signal> qint64 count(void (ValveSProvider::*read)(ValveRequester, int), Signal s)
    {
        const QVariantList r = run([read](ValveSProvider *v, void *t) { (v->*read)(t, 0); }, s);
        return r.isEmpty() ? -1 : r.last().value<Record>().mCount;
    }
    qint64 controlCycles()
    {
        return count<ValveResponseControlCyclesDto>(&ValveSProvider::readControlCycles,
                                                    &ValveSProvider::signalEventReadedControlCycles);
    }
    qint64 totalControlCycles()
    {
        return count<ValveResponseTotalControlCyclesDto>(&ValveSProvider::readTotalControlCycles,
                                                         &ValveSProvider::signalEventReadedTotalControlCycles);
    }
    qint64 isolationCycles()
    {
        return count<ValveResponseIsolationCyclesDto>(&ValveSProvider::readIsolationCycles,
                                                      &ValveSProvider::signalEventReadedIsolationCycles);
    }
    qint64 totalIsolationCycles()
    {
        return count<ValveResponseTotalIsolationCyclesDto>(&ValveSProvider::readTotalIsolationCycles,
                                                           &ValveSProvider::signalEventReadedTotalIsolationCycles);
    }
    void poll() { valve->pollStatus(); }

private slots:
    void init()
    {
        p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        valve = std::make_unique<ScriptedValve>(p);
    }
    void cleanup() { valve.reset(); }

    // A parameter write inside its bracket changes what the read returns, in the valve's own
    // text; outside the bracket, or for a parameter the valve lacks, it is refused.
    void parameterWritesNeedTheirBracket()
    {
        const ValveResponseValveParamDto offset = param(51);
        QVERIFY(offset.mIsSucc);
        QCOMPARE(offset.mIndex, 51);
        QCOMPARE(offset.mValue, QStringLiteral("-0012c"));
        QCOMPARE(ValveCommandText::valveParamValue(offset.mValue), -300LL);
        QCOMPARE(ValveCommandText::valveParamValue(param(12).mValue), 0x1a2bLL);

        QVERIFY(writeParam(51, "00001a").mErrMsg.startsWith("E:"));
        QCOMPARE(param(51).mValue, QStringLiteral("-0012c"));

        bracket(true);
        QVERIFY(writeParam(51, ValveCommandText::valveParamText(-15)).mIsSucc);
        QVERIFY(writeParam(7, ValveCommandText::valveParamText(26)).mIsSucc);
        bracket(false);
        QCOMPARE(param(51).mValue, QStringLiteral("-0000f"));
        QCOMPARE(param(7).mValue, QStringLiteral("00001a"));
        QVERIFY(writeParam(7, "000001").mErrMsg.startsWith("E:"));

        // A valve that keeps another value than the one written answers the write as taken.
        sim().storedInstead.insert(20, 27);
        bracket(true);
        QVERIFY(writeParam(20, "00001a").mIsSucc);
        bracket(false);
        QCOMPARE(param(20).mValue, QStringLiteral("00001b"));

        sim().absentParams << 13;
        QVERIFY(!param(13).mIsSucc);
        bracket(true);
        QVERIFY(writeParam(13, "000001").mErrMsg.startsWith("E:"));
        bracket(false);

        // The parameter reset restores them; the factory reset the configuration as well.
        valve->model.state().config.maxSpeed = 1234;
        p->resetValveParams(&token, 0);
        valve->pumpAll();
        QCOMPARE(param(51).mValue, QStringLiteral("-0012c"));
        QCOMPARE(valve->model.state().config.maxSpeed, 1234);
        bracket(true);
        writeParam(3, "000009");
        bracket(false);
        p->factoryReset(&token, 0);
        valve->pumpAll();
        QCOMPARE(param(3).mValue, QStringLiteral("000004"));
        QCOMPARE(valve->model.state().config.maxSpeed, SimValveConfig().maxSpeed);
    }

    // A new target counts a control cycle, closing after being open an isolation cycle, each
    // also in its total; the resets zero the resettable pair only.
    void motionCountsCycles()
    {
        p->setTargetPosition(30000, &token, 0);
        p->setTargetPosition(30000, &token, 0); // the same target again: no new cycle
        p->setTargetPosition(60000, &token, 0);
        p->setTargetPressure(500000, &token, 0);
        p->closePosition(&token, 0);
        p->closePosition(&token, 0); // already closed
        valve->pumpAll();
        QCOMPARE(controlCycles(), 3LL);
        QCOMPARE(totalControlCycles(), 3LL);
        QCOMPARE(isolationCycles(), 1LL);
        QCOMPARE(totalIsolationCycles(), 1LL);

        p->resetControlCycles(&token, 0);
        p->resetIsolationCycles(&token, 0);
        valve->pumpAll();
        QCOMPARE(controlCycles(), 0LL);
        QCOMPARE(isolationCycles(), 0LL);
        QCOMPARE(totalControlCycles(), 3LL);
        QCOMPARE(totalIsolationCycles(), 1LL);

        sim().totalControlCycles = 9999999999LL;
        QCOMPARE(totalControlCycles(), 9999999999LL);
    }

    // The fatal-error knob shows in the status line, the code and the three position records.
    void fatalErrorAndWarnings()
    {
        valve->model.state().position = 42000;
        simEnterFatalError(valve->model.state(), 23);
        poll();
        QCOMPARE(p->mode(), int(ValveEnumDef::MODE_FATAL_ERROR));
        const QVariantList code = run([](ValveSProvider *v, void *t) { v->readFatalErrStatus(t, 0); },
                                      &ValveSProvider::signalEventReadedFatalErrStatus);
        QCOMPARE(code.last().value<ValveResponseFatalErrStatusDto>().mStatus, 23);
        const QVariantList pos = run([](ValveSProvider *v, void *t) { v->readFatalErr01Pos(t, 0); },
                                     &ValveSProvider::signalEventReadedFatalErr01Pos);
        QCOMPARE(pos.last().value<ValveResponseFatalErrPosDto>().mErrorPosition, 42000);
        QCOMPARE(pos.last().value<ValveResponseFatalErrPosDto>().mTotalPosition, 4000000);

        auto warnings = [this] {
            return run([](ValveSProvider *v, void *t) { v->readWarnings(t, 0); },
                       &ValveSProvider::signalEventReadedWarnings)
                .last()
                .value<ValveResponseWarningsDto>();
        };
        QCOMPARE(warnings().mWarnings, 0);
        sim().serviceRequest = true;
        QCOMPARE(warnings().mWarnings, 1);
        QCOMPARE(warnings().mResponse, QStringLiteral("i:5110000000"));
    }

    // "c:10" switches the status line's enabled bit; the charging knob its not-ready bit; the
    // battery voltage moves a little from read to read.
    void powerFailOption()
    {
        p->setEnablePFO(true, &token, 0);
        valve->pumpAll();
        poll();
        QVERIFY(p->enablePFO());
        QVERIFY(!p->pFONotReady());
        simSetPfoNotReady(valve->model.state(), true);
        poll();
        QVERIFY(p->pFONotReady());
        p->setEnablePFO(false, &token, 0);
        valve->pumpAll();
        poll();
        QVERIFY(!p->enablePFO());

        QSet<int> voltages;
        for (int i = 0; i < 10; ++i) {
            const QVariantList r = run([](ValveSProvider *v, void *t) { v->readPFOCurrentVoltage(t, 0); },
                                       &ValveSProvider::signalEventReadedPFOCurrentVoltage);
            const int mv = r.last().value<ValveResponsePFOCurrentVoltageDto>().mVoltage;
            QVERIFY(qAbs(mv - 24000) < 100);
            voltages << mv;
        }
        QVERIFY(voltages.size() > 3);
        sim().pfoPerformedCycles = 17;
        const QVariantList r = run([](ValveSProvider *v, void *t) { v->readPFOPerformedCycles(t, 0); },
                                   &ValveSProvider::signalEventReadedPFOPerformedCycles);
        QCOMPARE(r.last().value<ValveResponsePFOPerformedCyclesDto>().mCount, 17);
    }

    // A rebooted valve is silent for a while, then reports its initial mode for a moment and
    // goes on closed; the fatal error is gone.
    void rebootSilencesThenRestarts()
    {
        simEnterFatalError(valve->model.state(), 40);
        sim().rebootSilenceMs = 3; // the responder's clock steps one per request
        sim().initModeMs = 2;
        const QVariantList reboot =
            run([](ValveSProvider *v, void *t) { v->reboot(t, 0); }, &ValveSProvider::signalEventWrittenReboot);
        QVERIFY(reboot.last().value<ValveResponseDto>().mIsSucc);
        QList<int> modes;
        QList<bool> answered;
        for (int i = 0; i < 6; ++i) {
            QSignalSpy status(p, &ValveSProvider::signalEventReadedValveStatus);
            poll();
            answered << !status.isEmpty();
            modes << (status.isEmpty() ? -1 : status.first().at(0).value<ValveResponseValveStatusDto>().mMode);
        }
        QCOMPARE(answered, QList<bool>({false, false, true, true, true, true}));
        QCOMPARE(modes, QList<int>({-1, -1, 0, 0, 3, 3}));
        const QVariantList code = run([](ValveSProvider *v, void *t) { v->readFatalErrStatus(t, 0); },
                                      &ValveSProvider::signalEventReadedFatalErrStatus);
        QCOMPARE(code.last().value<ValveResponseFatalErrStatusDto>().mStatus, 0);
    }

    // Every maintenance read can be refused or silenced on its own.
    void everyReadCanBeRefusedOrSilenced_data()
    {
        QTest::addColumn<QByteArray>("line");
        for (const char *line : {"b:1005", "i:50", "i:51", "b:3310", "b:3311", "b:3312", "i:70", "i:71", "b:3070",
                                 "b:3071", "b:3244", "b:3044"})
            QTest::newRow(line) << QByteArray(line);
    }
    void everyReadCanBeRefusedOrSilenced()
    {
        QFETCH(QByteArray, line);
        SimValveConfig &config = valve->model.state().config;
        QVERIFY(valve->model.reply(line, 1).startsWith(line));
        config.refuseReads << line;
        QCOMPARE(valve->model.reply(line, 2), config.refusalText);
        QVERIFY(valve->model.reply("x:10", 3).startsWith("x:10"));
        config.refuseReads.clear();
        config.silentReads << line;
        QVERIFY(valve->model.reply(line, 4).isEmpty());
        config.silentReads.clear();
    }
};

QTEST_GUILESS_MAIN(TestMaintenanceSim)
#include "tst_maintenancesim.moc"
