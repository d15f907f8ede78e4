#include "link/ReqCommandUserData.h"
#include "support/ScriptedValve.h"
#include "valve/FatalErrorDlgModel.h"

#include <QtTest>

#include <memory>

// The fatal-error dialog's model at the provider's boundary, its step machine run by hand.
namespace {

using Model = FatalErrorDlgModel;

} // namespace

class TestFatalErrorDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    std::unique_ptr<ScriptedValve> valve;

    void pass(Model &m)
    {
        for (int i = 0; i < 4; ++i)
            valve->tick(m);
    }

private slots:
    void init()
    {
        valve = std::make_unique<ScriptedValve>(p);
        valve->model.state().position = 52000;
        simEnterFatalError(valve->model.state(), 24);
    }
    void cleanup() { valve.reset(); }

    // The first pass shows "loading" with 0, 33, 66 and 100 %; its end the scan rate, and the
    // reads go on.
    void firstPassThenPolls()
    {
        Model m;
        QList<int> progress {m.progress()};
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        for (int i = 0; i < 3; ++i) {
            valve->tick(m);
            progress << m.progress();
            QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        }
        QCOMPARE(progress, QList<int>({0, 33, 66, 100}));
        valve->tick(m);
        QVERIFY(m.strStatus().startsWith("scan-rate "));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(valve->sent, QStringList({"i:50", "b:3310", "b:3311", "b:3312"}));
        QCOMPARE(m.fatalErrStatus(), 24);
        QCOMPARE(m.err01Pos(), 52000);
        QCOMPARE(m.err01TotalPos(), 4000000);
        QCOMPARE(m.err02Pos(), 51000);
        QCOMPARE(m.err03TotalPos(), 4200000);
        pass(m);
        QCOMPARE(valve->sent.mid(4), QStringList({"i:50", "b:3310", "b:3311", "b:3312"}));
    }

    // Refused position reads mean records the valve does not keep: "not supported", and the
    // pass goes on; once answered they show positions again.
    void refusedPositionsNotSupported()
    {
        Model m;
        valve->refuse("b:3311");
        valve->refuse("b:3312");
        pass(m);
        QVERIFY(m.support01Pos());
        QVERIFY(!m.support02Pos());
        QVERIFY(!m.support03Pos());
        QCOMPARE(m.err02Pos(), 0);
        QVERIFY(m.strStatus().startsWith("scan-rate "));
        QCOMPARE(m.errMsg(), QString());
        valve->clearKnobs();
        pass(m);
        QVERIFY(m.support02Pos() && m.support03Pos());
        QCOMPARE(m.err02Pos(), 51000);
        // Refused again: the positions shown last stay.
        valve->refuse("b:3311", "E:000020", 1);
        pass(m);
        QVERIFY(!m.support02Pos());
        QCOMPARE(m.err02Pos(), 51000);
    }

    // A position read that times out is asked again, "protocol error" shown until the pass
    // ends; a failed or refused code read is asked again too.
    void failedReadsRepeat()
    {
        Model m;
        pass(m);
        valve->fail("b:3310", 2);
        valve->tick(m);
        valve->tick(m);
        QCOMPARE(m.errMsg(), QStringLiteral("protocol error"));
        QCOMPARE(m.step(), int(Model::StepReadPos01));
        valve->tick(m);
        valve->tick(m);
        QCOMPARE(m.errMsg(), QStringLiteral("protocol error"));
        valve->tick(m);
        QCOMPARE(m.step(), int(Model::StepReadPos03));
        valve->tick(m);
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(valve->countSent("b:3310"), 4);

        valve->refuse("i:50", "E:000031", 1);
        valve->tick(m);
        QCOMPARE(m.step(), int(Model::StepReadCode));
        // The repeated code read renews the status, which clears the text again.
        QCOMPARE(m.errMsg(), QString());
        valve->tick(m);
        QCOMPARE(m.step(), int(Model::StepReadPos01));
        QCOMPARE(valve->countSent("i:50"), 4);
    }

    // Replies for another requester or to a step the model is not at change nothing.
    void foreignRepliesIgnored()
    {
        Model m;
        ReqCommandUserData other;
        QSignalSpy code(&m, &Model::signalEventChangedFatalErrStatus);
        p->readFatalErrStatus(&other, 0);
        p->readFatalErr01Pos(&m, 0);
        valve->pumpAll();
        QCOMPARE(code.count(), 0);
        QCOMPARE(m.err01Pos(), 0);
        QCOMPARE(m.step(), int(Model::StepReadCode));
    }

    void textsByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("texts");
        const QStringList unknown {"unknown", "unknown", "unknown", "unkonw"};
        QTest::newRow("no fatal error") << 0 << unknown;
        QTest::newRow("outside the table") << 99 << unknown;
        QTest::newRow("20") << 20
                            << QStringList {"check valve orifice, check valve-parameters", "synchronization",
                                            "loose clamp coupling", "tighten clamp screw"};
        QTest::newRow("23") << 23
                            << QStringList {"failure axis 1 (rotary motion)", "normal operation",
                                            "valve mechanics, power loss", "check mechanics and power supply"};
        QTest::newRow("27") << 27
                            << QStringList {"commutation error", "synchronization",
                                            "defect encoder, valve mechanics blocked", "check encoder and mechanics"};
        QTest::newRow("40") << 40
                            << QStringList {"motor driver failure", "synchronization", "motor driver malfunction",
                                            "replace motordriver"};
    }
    void textsByCode()
    {
        QFETCH(int, code);
        QFETCH(QStringList, texts);
        Model m;
        QCOMPARE(m.errorTexts(code), texts);
    }
};

QTEST_GUILESS_MAIN(TestFatalErrorDlg)
#include "tst_fatalerrordlg.moc"
