#include "command/CoreService.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"
#include "mainwindow/QmlCoreModel.h"
#include "sim/ValveSimulator.h"
#include "support/ScriptedValve.h"
#include "support/StatusLine.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QtTest>

// A line of noise that begins "x:10" and is long enough must never become a sample: not in
// the cache, not published, not a chart point, not a record row.
namespace {

// Pressure 1000000, target 1000, mode 5, speed 500, every other digit 0.
QString goodLine(qint64 position = 500)
{
    return StatusLine {position, 1000000, 1000, 5}.text();
}

ValveResponseDto answer(const ValveRequestDto &request, const QString &line)
{
    return replyTo(request, true, line);
}

} // namespace

class TestStatusIntegrity : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    ValveRequestDto mPoll;

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        p = testProvider();
        QSignalSpy cycle(p, &ValveSProvider::signalCommandSetMonitoringCycle);
        p->setMonitoringCycle(10);
        mPoll = cycle.first().at(1).value<ValveRequestDto>();
    }

    // Every decimal field with a letter, a punctuation mark and a NUL in its last character.
    void malformedFieldIsNoSample_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QChar>("c");
        const struct
        {
            const char *name;
            int last;
        } fields[] = {{"position", 5},  {"pressure", 13}, {"target", 21},   {"speed", 25},
                      {"digit 26", 26}, {"access", 27},   {"digit 35", 35}, {"digit 36", 36}};
        for (const auto &f : fields) {
            QTest::addRow("%s letter", f.name) << f.last << QChar('A');
            QTest::addRow("%s punctuation", f.name) << f.last << QChar('#');
            QTest::addRow("%s NUL", f.name) << f.last << QChar(0);
        }
    }
    void malformedFieldIsNoSample()
    {
        QFETCH(int, position);
        QFETCH(QChar, c);
        p->setLoadProgress(32);
        p->onResponseData(answer(mPoll, goodLine()));
        QCOMPARE(p->currPosition(), 500);

        QString bad = goodLine(777);
        bad[4 + position] = c;
        QVERIFY(ValveReplyParsers::isValveStatusLine(bad));
        // The link's check of the poll turns the line into a failed exchange...
        QVERIFY(mPoll.mReplyCheck);
        QVERIFY(!mPoll.mReplyCheck(bad));
        QVERIFY(mPoll.mReplyCheck(goodLine()));

        // ...and had it got through, as a poll's reply or as a write's answer, the provider
        // would still take nothing from it.
        QSignalSpy published(p, &ValveSProvider::signalEventReadedValveStatus);
        QSignalSpy raw(p, &ValveSProvider::signalEventChangedValveStatus);
        QSignalSpy moved(p, &ValveSProvider::signalEventChangedCurrPosition);
        QSignalSpy rate(p, &ValveSProvider::signalEventChangedScanRate);
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy opened(p, &ValveSProvider::signalEventWrittenOpenPosition);
        int token = 0;
        p->openPosition(&token, 0);
        p->onResponseData(answer(mPoll, bad));
        p->onResponseData(answer(requests.first().at(0).value<ValveRequestDto>(), bad));
        QCOMPARE(opened.count(), 1); // the write's own answer still reaches its requester
        QCOMPARE(published.count() + raw.count() + moved.count() + rate.count(), 0);
        QCOMPARE(p->currPosition(), 500);

        // The next good line is taken.
        p->onResponseData(answer(mPoll, goodLine(900)));
        QCOMPARE(published.count(), 1);
        QCOMPARE(p->currPosition(), 900);
    }

    // Through the real chain: noise among good status lines makes no chart point and no
    // record row, and the link stays up.
    void malformedLineAmongGoodOnesMakesNoRow()
    {
        ValveSimulator sim;
        QVERIFY(sim.start());
        sim.withState([](SimValveState &s) {
            s.mode = 2;
            s.position = s.targetPosition = 50000;
            s.pressure = 500000;
        });
        QSignalSpy started(CoreService::getInstance(), &CoreService::signalEventStarted);
        QmlCoreModel model;
        QVERIFY(started.count() > 0 || started.wait(5000));
        model.onCommandConnect(QStringLiteral("Serial"), sim.devicePath());
        QTRY_COMPARE_WITH_TIMEOUT(model.getLoadProgress(), 100, 10000);

        QSignalSpy down(p, &ValveSProvider::signalEventChangedIsConnected);
        QSignalSpy points(&model, &QmlCoreModel::signalEventAddGraphPoint);
        model.onCommandClickRecord();
        QTRY_VERIFY_WITH_TIMEOUT(points.count() >= 3, 5000);
        sim.corruptStatus(0, 'A', 3); // the position "A50000", once read as 0
        QTRY_COMPARE_WITH_TIMEOUT(sim.corruptedStatusSent(), 3, 5000);
        const int seen = points.count();
        QTRY_VERIFY_WITH_TIMEOUT(points.count() >= seen + 3, 5000);
        model.onCommandClickRecord();
        const int recorded = points.count();

        for (const auto &point : points)
            QCOMPARE(point.at(1).toLongLong(), 50000);
        QVERIFY(down.isEmpty());
        QVERIFY(model.getIsValveConnect());

        QSignalSpy saved(&model, &QmlCoreModel::signalEventRecordSaved);
        const QString path = mEnv.baseDir() + QStringLiteral("/noise.txt");
        model.onCommandSaveRecordData(path);
        QVERIFY(saved.count() > 0 || saved.wait(5000));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size() - 1 - 18, recorded); // 18 header lines, one row a sample
    }
};

QTEST_GUILESS_MAIN(TestStatusIntegrity)
#include "tst_statusintegrity.moc"
