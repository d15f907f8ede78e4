#include "command/ValveSProvider.h"
#include "mainwindow/DebuggingModel.h"
#include "support/AppLogCapture.h"
#include "support/ScriptedValve.h"
#include "support/StatusLine.h"

#include <QtTest>

#include <memory>

namespace {

const QString kSig = QStringLiteral("[STATUS][ void DebuggingModel::onValveChangedValveStatus(QString) ] ");

} // namespace

class TestDebuggingModel : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    std::unique_ptr<DebuggingModel> model;

    // The lines one status reply logs, and the requests it sends.
    QStringList logStatus(const QString &line, int *requests = nullptr, ValveRequestDto *request = nullptr)
    {
        QSignalSpy spy(p, &ValveSProvider::signalCommandRequest);
        AppLogCapture log;
        emit p->signalEventChangedValveStatus(line);
        if (requests)
            *requests = spy.count();
        if (request && !spy.isEmpty())
            *request = spy.first().at(0).value<ValveRequestDto>();
        return log.lines();
    }

private slots:
    void init()
    {
        model.reset(new DebuggingModel());
        model->onCoreStartedService();
    }
    void cleanup() { model.reset(); }

    // The first reply logs the whole block and reads the fatal-error status.
    void firstReplyLogsTheBlock()
    {
        const QString line = StatusLine {12345, 500000, 25000}.withDigits("0221000000");
        int requests = 0;
        ValveRequestDto request;
        const QStringList lines = logStatus(line, &requests, &request);
        const QStringList expected {
            kSig + "\"" + line + "\"",
            "[STATUS] Access mode =  \"local\"",
            "[STATUS] Valve mode =  \"position\"",
            "[STATUS] Pressure control mode =  \"Fixed 2\"",
            "[STATUS] Target value =  \"00025000\"",
            "[STATUS] Current position value =  \"012345\"",
            "[STATUS] Current pressure value =  \"00500000\"",
            "[STATUS] Device status : Simulator  : on",
            "[STATUS] Device status : Enable PFO : false",
            "[STATUS] Device status : Test mode  : off",
        };
        QCOMPARE(lines, expected);
        QCOMPARE(requests, 1);
        QCOMPARE(request.mCommand, QStringLiteral("i:50"));
        QCOMPARE(request.mRespPrefix, QStringLiteral("i:50"));
        QCOMPARE(request.mRespLen, 3);
        QCOMPARE(request.mRequester, static_cast<void *>(model.get()));
        QCOMPARE(request.mUserValue, 0);

        // The reply to that request reaches the model as the parsed fatal-error code.
        QVERIFY(request.mProcFunc);
        QSignalSpy parsed(ValveSProvider::getInstance(), &ValveSProvider::signalEventReadedFatalErrStatus);
        ValveResponseDto reply(request);
        reply.mResponse = QStringLiteral("i:50012");
        reply.mIsSucc = true;
        request.mProcFunc(&reply);
        QCOMPARE(parsed.count(), 1);
        QCOMPARE(parsed.at(0).at(0).value<ValveResponseFatalErrStatusDto>().mStatus, 12);
        QVERIFY(reply.mIsProc);
    }

    // A moving valve alone logs nothing; a new target alone logs the full block again.
    void onlyFieldsThatMatterCount()
    {
        logStatus(StatusLine {12345, 500000, 25000}.withDigits("0220000000"));
        int requests = -1;
        QCOMPARE(logStatus(StatusLine {99999, 999999, 25000}.withDigits("0220000000"), &requests), QStringList());
        QCOMPARE(requests, 0);
        const QStringList lines = logStatus(StatusLine {99999, 999999, 26000}.withDigits("0220000000"), &requests);
        QCOMPARE(requests, 1);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.at(4), QStringLiteral("[STATUS] Target value =  \"00026000\""));
        QCOMPARE(lines.at(5), QStringLiteral("[STATUS] Current position value =  \"099999\""));
    }

    // Device-status and warning digits, in the order the service log lists them.
    void statusBits_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QStringList>("tail");
        // The three device-status lines, then the warnings.
        const auto device = [](const char *simulator, const char *pfo, const char *testMode) {
            const QString dev = QStringLiteral("[STATUS] Device status : ");
            return QStringList {dev + "Simulator  : " + simulator, dev + "Enable PFO : " + pfo,
                                dev + "Test mode  : " + testMode};
        };
        QTest::newRow("device 5") << "1A05000000" << device("on", "false", "on");
        QTest::newRow("warnings 3 = F") << "000000F000"
                                        << device("off", "false", "off") +
                QStringList {"[STATUS] Warnings 03: Network failure", "[STATUS] Warnings 03: Slave offline",
                             "[STATUS] Warnings 03: Isolation valve", "[STATUS] Warnings 03: Sensor error"};
        QTest::newRow("one of each, lower case") << "0002a14800"
                                                 << device("off", "true", "off") +
                QStringList {"[STATUS] Warnings 01: Data saving", "[STATUS] Warnings 01: PFO missing",
                             "[STATUS] Warnings 02: Firmware momory", "[STATUS] Warnings 03: Slave offline",
                             "[STATUS] Warnings 04: PFO warning"};
        // A payload cut short: the missing digits read as 0 and their names as "".
        QTest::newRow("short payload") << "0" << device("off", "false", "off");
    }
    void statusBits()
    {
        QFETCH(QString, digits);
        QFETCH(QStringList, tail);
        const QStringList lines = logStatus(StatusLine().withDigits(digits));
        QVERIFY(lines.size() >= tail.size());
        QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
        if (digits.size() == 1)
            QCOMPARE(lines.at(2), QStringLiteral("[STATUS] Valve mode =  \"\""));
        if (digits.startsWith("1A"))
            QCOMPARE(lines.at(2), QStringLiteral("[STATUS] Valve mode =  \"Unknow 1\""));
    }

    void linkLoadAndTexts()
    {
        AppLogCapture log;
        emit p->signalEventChangedIsConnected(true);
        emit p->signalEventChangedLoadProgress(32);
        emit p->signalEventChangedConnectionInfo(QStringLiteral("Serial:/dev/ttyUSB0"));
        emit p->signalEventChangedConnectionInfo(QStringLiteral("Serial:/dev/ttyUSB0"));
        emit p->signalEventChangedSensorSetting(QStringLiteral("S1"));
        emit p->signalEventChangedSensorSetting(QStringLiteral("S1"));
        const QStringList expected {
            "[STATUS][ void DebuggingModel::onValveChangedIsConnected(bool) ] true",
            "[STATUS][ void DebuggingModel::onValveChangedLoadProgress(int) ] 32",
            "[STATUS][ void DebuggingModel::onValveChangedConnectionInfo(QString) ] \"Serial:/dev/ttyUSB0\"",
            "[STATUS][ void DebuggingModel::onValveChangedConnectionInfo(QString) ] \"Serial:/dev/ttyUSB0\"",
            "[STATUS][ void DebuggingModel::onValveChangedSensorSetting(QString) ] \"S1\"",
        };
        QCOMPARE(log.lines(), expected);
    }

    // Only the reply to the logger's own read is logged; the dialogs ask the same question.
    void fatalErrorReplies()
    {
        AppLogCapture log;
        ValveResponseFatalErrStatusDto dto;
        dto.mResponse = QStringLiteral("i:50002");
        int other = 0;
        dto.mRequester = &other;
        emit p->signalEventReadedFatalErrStatus(dto);
        dto.mRequester = model.get();
        emit p->signalEventReadedFatalErrStatus(dto);
        QCOMPARE(log.lines(), QStringList {"[STATUS] Fatal error =  \"i:50002\""});
    }
};

QTEST_GUILESS_MAIN(TestDebuggingModel)
#include "tst_debuggingmodel.moc"
