#include "command/ValveSProvider.h"
#include "support/ScriptedValve.h"
#include "support/StatusLine.h"

#include <QtTest>

// The provider's status handler: cache updates, the control-mode and target rules, the load
// rule for change signals and the two publications. Replies are fed at onResponseData.
namespace {

ValveResponseDto statusReply(ValveSProvider *p, const QString &line, bool succ = true, qint64 timeMs = 0)
{
    ValveResponseDto r;
    r.mProvider = p;
    r.mProcFunc = &ValveSProvider::staticProcReadValveStatus;
    r.mRequester = p;
    r.mCommand = QStringLiteral("x:10");
    r.mRespPrefix = QStringLiteral("x:10");
    r.mRespLen = 37;
    r.setOutcome(true, line, QDateTime::fromMSecsSinceEpoch(timeMs));
    if (!succ)
        r.mIsSucc = false;
    return r;
}

// A local valve in this mode, then the pressure-control mode, flags and digits 35/36 as given.
QString line(const QString &target, QChar mode, qint64 position = 500, const QString &rest = QStringLiteral("00000000"))
{
    return StatusLine {position, 1000000, target.toLongLong()}.withDigits(QStringLiteral("0") + mode + rest);
}

} // namespace

class TestValveStatus : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();

private slots:
    void init() { p->setLoadProgress(32); }

    void fortyCharactersAreIgnored()
    {
        QSignalSpy raw(p, &ValveSProvider::signalEventChangedValveStatus);
        QSignalSpy typed(p, &ValveSProvider::signalEventReadedValveStatus);
        ValveResponseDto r = statusReply(p, QStringLiteral("x:10") + QString(36, '1'));
        p->onResponseData(r);
        QCOMPARE(raw.count(), 0);
        QCOMPARE(typed.count(), 0);
        p->onResponseData(statusReply(p, QStringLiteral("x:10") + QString(37, '0')));
        QCOMPARE(raw.count(), 1);
        QCOMPARE(raw.first().at(0).toString(), QStringLiteral("x:10") + QString(37, '0'));
        QCOMPARE(typed.count(), 1);
    }

    // The example valve: pressure mode 5 with all flags clear.
    void pressureLineFillsTheCache()
    {
        p->onResponseData(statusReply(p, line("00000000", '4', 0)));
        const qint64 targetPosition = p->targetPosition();
        QSignalSpy typed(p, &ValveSProvider::signalEventReadedValveStatus);
        p->onResponseData(statusReply(p, line("00001000", '5')));
        QCOMPARE(p->currPosition(), 500);
        QCOMPARE(p->currPressure(), 1000000);
        QCOMPARE(p->valveSpeed(), 500);
        QCOMPARE(p->access(), 0);
        QCOMPARE(p->mode(), 5);
        QCOMPARE(p->controlMode(), 5);
        QCOMPARE(p->targetPressure(), 1000);
        QCOMPARE(p->targetPosition(), targetPosition);
        const auto rec = typed.first().at(0).value<ValveResponseValveStatusDto>();
        QCOMPARE(rec.mTargetValue, 1000);
        QCOMPARE(rec.mTargetPressure, 1000);
        QCOMPARE(rec.mTargetPosition, targetPosition);
        QVERIFY(rec.mIsProc);
    }

    // Mode character -> control mode and which target takes the value, from a known start.
    void controlModeRule_data()
    {
        QTest::addColumn<QChar>("before");
        QTest::addColumn<QChar>("mode");
        QTest::addColumn<int>("controlMode");
        QTest::addColumn<bool>("positionTarget");
        QTest::newRow("position") << QChar('5') << QChar('2') << 2 << true;
        QTest::newRow("pressure") << QChar('2') << QChar('5') << 5 << false;
        QTest::newRow("hold after pressure") << QChar('5') << QChar('6') << 5 << false;
        QTest::newRow("hold after position") << QChar('2') << QChar('6') << 2 << true;
        QTest::newRow("open") << QChar('5') << QChar('4') << 2 << true;
        QTest::newRow("init") << QChar('5') << QChar('0') << 2 << true;
        QTest::newRow("A") << QChar('5') << QChar('A') << 2 << true;
        QTest::newRow("fatal E") << QChar('5') << QChar('E') << 2 << true;
    }
    void controlModeRule()
    {
        QFETCH(QChar, before);
        QFETCH(QChar, mode);
        QFETCH(int, controlMode);
        QFETCH(bool, positionTarget);
        p->onResponseData(statusReply(p, line("00000111", before)));
        const qint64 pos = p->targetPosition();
        const qint64 pre = p->targetPressure();
        p->onResponseData(statusReply(p, line("00004242", mode)));
        QCOMPARE(p->controlMode(), controlMode);
        QCOMPARE(p->targetPosition(), positionTarget ? 4242 : pos);
        QCOMPARE(p->targetPressure(), positionTarget ? pre : 4242);
    }

    void flagsReachTheCache()
    {
        p->onResponseData(statusReply(p, line("00000000", QChar(0x32), 500, "07F09F00")));
        QVERIFY(p->isSimulation());
        QVERIFY(p->enablePFO());
        QVERIFY(p->isTestMode());
        QVERIFY(p->fieldBusError() && p->isSaving() && p->isIDMissing() && p->isPFOMissing());
        QVERIFY(p->sensorError() && p->networkFailure());
        QVERIFY(!p->isolationValve() && !p->slaveOffline());
        QVERIFY(p->svcRequest() && p->learnNotPresent() && p->airNotReady() && p->pFONotReady());
        QVERIFY(!p->firmwareError() && !p->unknowInterface() && !p->noSensorSignal() && !p->noAnalogSignal());
        p->onResponseData(statusReply(p, line("00000000", '2')));
        QVERIFY(!p->isSimulation() && !p->svcRequest() && !p->sensorError());
    }

    // Below 32 a changed value is cached without its signal; the publications still go out.
    void changesSignalledOnlyWhenLoaded()
    {
        p->onResponseData(statusReply(p, line("00000000", '2', 100)));
        p->setLoadProgress(12);
        QSignalSpy pos(p, &ValveSProvider::signalEventChangedCurrPosition);
        QSignalSpy typed(p, &ValveSProvider::signalEventReadedValveStatus);
        p->onResponseData(statusReply(p, line("00000000", '2', 200)));
        QCOMPARE(p->currPosition(), 200);
        QCOMPARE(pos.count(), 0);
        QCOMPARE(typed.count(), 1);
        p->setLoadProgress(32);
        QCOMPARE(pos.count(), 1); // announced with the rest
        p->onResponseData(statusReply(p, line("00000000", '2', 300)));
        QCOMPARE(pos.count(), 2);
        p->onResponseData(statusReply(p, line("00000000", '2', 300)));
        QCOMPARE(pos.count(), 2);
    }

    void scanRateIsTheTimeBetweenLines()
    {
        p->onResponseData(statusReply(p, line("00000000", '2'), true, 1000000));
        QSignalSpy rate(p, &ValveSProvider::signalEventChangedScanRate);
        p->onResponseData(statusReply(p, line("00000000", '2'), true, 1000250));
        QCOMPARE(p->scanRate(), 250);
        QCOMPARE(rate.count(), 1);
        p->onResponseData(statusReply(p, line("00000000", '2'), true, 1000500));
        QCOMPARE(rate.count(), 1);
    }

    // A line flagged unsuccessful is published with zero fields and leaves the cache alone;
    // a refusal or a write's echo is not a status line and publishes nothing.
    void unsuccessfulAndForeignReplies()
    {
        p->onResponseData(statusReply(p, line("00000000", '2', 700)));
        QSignalSpy raw(p, &ValveSProvider::signalEventChangedValveStatus);
        QSignalSpy typed(p, &ValveSProvider::signalEventReadedValveStatus);
        p->onResponseData(statusReply(p, line("00000000", '5', 900), false));
        QCOMPARE(p->currPosition(), 700);
        QCOMPARE(p->mode(), 2);
        QCOMPARE(typed.count(), 1);
        const auto rec = typed.first().at(0).value<ValveResponseValveStatusDto>();
        QVERIFY(!rec.mIsSucc);
        QCOMPARE(rec.mCurrPosition, 0);
        QCOMPARE(rec.mMode, 0);
        p->onResponseData(statusReply(p, QStringLiteral("E:000020")));
        p->onResponseData(statusReply(p, QStringLiteral("R:050000")));
        QCOMPARE(raw.count(), 1);
        QCOMPARE(typed.count(), 1);
    }

    // A motion write answered with a status line updates the live values before its own
    // handler passes the reply on.
    void writeAnsweredWithStatus()
    {
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenTargetPosition);
        int token = 0;
        p->setTargetPosition(50000, &token, 3);
        ValveResponseDto reply(requests.first().at(0).value<ValveRequestDto>());
        reply.setOutcome(true, line("00050000", '2', 1234), QDateTime::currentDateTime());
        p->onResponseData(reply);
        QCOMPARE(p->currPosition(), 1234);
        QCOMPARE(p->targetPosition(), 50000);
        QCOMPARE(written.count(), 1);
        const auto dto = written.first().at(0).value<ValveResponseDto>();
        QVERIFY(dto.mIsProc);
        QCOMPARE(dto.mUserValue, 3);
    }
};

QTEST_GUILESS_MAIN(TestValveStatus)
#include "tst_valvestatus.moc"
