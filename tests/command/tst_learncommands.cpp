#include "support/ScriptedValve.h"
#include "support/ValveSProviderTestAccess.h"

#include <QtTest>

#include <functional>

// The learn family at the provider's boundary: the command texts its requests carry, the records
// its replies give, who receives them, and the simulated valve's answers to every learn command.
namespace {

using Send = std::function<void(ValveSProvider *, void *)>;

ValveResponseDto answer(const ValveRequestDto &request, bool exchanged, const QString &line)
{
    ValveResponseDto reply(request);
    reply.setOutcome(exchanged, line, QDateTime::currentDateTime());
    return reply;
}

Send readEntry(int index)
{
    return [index](ValveSProvider *p, void *requester) { p->readLearnParam(index, requester, 0); };
}

Send writeEntry(const QString &text)
{
    return [text](ValveSProvider *p, void *requester) { p->setLearnParam(text, requester, 0); };
}

void resetEntries(ValveSProvider *p, void *requester)
{
    p->resetLearnParams(requester, 0);
}

} // namespace

Q_DECLARE_METATYPE(Send)

class TestLearnCommands : public QObject
{
    Q_OBJECT
    ValveSProvider *p = nullptr;
    int token = 0;

    // Sends one request, checks it went out once, and answers it with line (empty: failed exchange).
    ValveRequestDto exchange(const Send &send, void *requester, const QString &line)
    {
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        send(p, requester);
        if (requests.count() != 1)
            return ValveRequestDto();
        const ValveRequestDto request = requests.first().at(0).value<ValveRequestDto>();
        p->onResponseData(answer(request, !line.isEmpty(), line));
        return request;
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        p = ValveSProvider::getInstance();
    }

    void requests_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("withStatus");
        const auto learn = [](int limit) {
            return Send([limit](ValveSProvider *v, void *r) { v->learnRun(limit, r, 0); });
        };
        QTest::newRow("learn 1500") << learn(1500) << "L:00001500"
                                    << "" << 0 << true;
        QTest::newRow("learn the full scale") << learn(1000000) << "L:01000000"
                                              << "" << 0 << true;
        QTest::newRow("learn, nine digits kept") << learn(123456789) << "L:123456789"
                                                 << "" << 0 << true;
        QTest::newRow("learn, minus sign first") << learn(-1500) << "L:-0001500"
                                                 << "" << 0 << true;
        QTest::newRow("learn status") << Send([](ValveSProvider *v, void *r) { v->readLearnStatus(r, 0); }) << "i:32"
                                      << "i:32" << 8 << false;
        QTest::newRow("read entry 7") << readEntry(7) << "u:007"
                                      << "u:007" << 8 << false;
        QTest::newRow("read entry 103") << readEntry(103) << "u:103"
                                        << "u:103" << 8 << false;
        QTest::newRow("write entry 42") << writeEntry("04200012345") << "d:04200012345"
                                        << "" << 0 << true;
        QTest::newRow("reset") << Send(resetEntries) << "f:02"
                               << "" << 0 << true;
    }
    void requests()
    {
        QFETCH(Send, send);
        QFETCH(QString, command);
        QFETCH(QString, prefix);
        QFETCH(int, length);
        QFETCH(bool, withStatus);
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        send(p, &token);
        QCOMPARE(requests.count(), 1);
        const auto r = requests.first().at(0).value<ValveRequestDto>();
        QCOMPARE(r.mCommand, command);
        QCOMPARE(r.mRespPrefix, prefix);
        QCOMPARE(r.mRespLen, length);
        QCOMPARE(r.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus, withStatus);
        QVERIFY(r.mPreProcFunc == nullptr || withStatus);
        QCOMPARE(r.mRequester, static_cast<void *>(&token));
        QCOMPARE(r.mProvider, static_cast<QObject *>(p));
    }

    // An index outside its three digits would read another entry: nothing is sent and the
    // requester gets a failed reply.
    void entryIndexOutsideItsField_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        QTest::newRow("four digits") << 1000;
    }
    void entryIndexOutsideItsField()
    {
        QFETCH(int, index);
        QSignalSpy sent(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy read(p, &ValveSProvider::signalEventReadedLearnParam);
        p->readLearnParam(index, &token, 0);
        QVERIFY(read.wait(1000));
        QCOMPARE(sent.count(), 0);
        const auto d = read.first().at(0).value<ValveResponseLearnParamDto>();
        QVERIFY(d.mIsFail && !d.mIsSucc);
        QCOMPARE(d.mValueText, QString());
    }

    // Each status digit is read on its own; a refusal or a failed exchange gives seven zeros
    // with the reply's flags and text, so the dialog tells the outcomes apart.
    void learnStatus_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<bool>("succ");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("error");
        QTest::newRow("running 0, not present, raising missing")
            << "i:3201000100" << QList<int> {0, 1, 0, 0, 0, 1, 0} << true << false << "";
        QTest::newRow("running, no gas, gas low")
            << "i:32 1021101X " << QList<int> {1, 0, 2, 1, 1, 0, 1} << true << false << "";
        QTest::newRow("a letter reads 0") << "i:321A2B3C4D" << QList<int> {1, 0, 2, 0, 3, 0, 4} << true << false << "";
        QTest::newRow("refused") << "E:000020" << QList<int> {0, 0, 0, 0, 0, 0, 0} << false << false << "E:000020";
        QTest::newRow("failed exchange") << "" << QList<int> {0, 0, 0, 0, 0, 0, 0} << false << true << "protocol error";
    }
    void learnStatus()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, fields);
        QFETCH(bool, succ);
        QFETCH(bool, fail);
        QFETCH(QString, error);
        QSignalSpy read(p, &ValveSProvider::signalEventReadedLearnStatus);
        exchange([](ValveSProvider *v, void *r) { v->readLearnStatus(r, 0); }, &token, line);
        QCOMPARE(read.count(), 1);
        const auto d = read.first().at(0).value<ValveResponseLearnStatusDto>();
        QCOMPARE((QList<int> {d.mRunning, d.mDataSetPresent, d.mAbort, d.mIsOKOpenPressure, d.mIsOKClosePressure,
                              d.mPressureRaising, d.mPressureStability}),
                 fields);
        QCOMPARE(d.mIsSucc, succ);
        QCOMPARE(d.mIsFail, fail);
        QCOMPARE(d.mErrMsg, error);
    }

    // The value is read together with the index the valve echoes.
    void learnParam_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("idx");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("valueText");
        QTest::newRow("entry 7") << "u:00700012345" << 7 << "00012345"
                                 << "00700012345";
        QTest::newRow("hexadecimal, trailing blanks") << "u:0073F800000  " << 7 << "3F800000"
                                                      << "0073F800000";
        QTest::newRow("longer reply keeps eleven") << "u:00712345678XY" << 7 << "12345678"
                                                   << "00712345678";
        QTest::newRow("refused") << "E:000020" << 0 << ""
                                 << "";
    }
    void learnParam()
    {
        QFETCH(QString, line);
        QFETCH(int, idx);
        QFETCH(QString, value);
        QFETCH(QString, valueText);
        QSignalSpy read(p, &ValveSProvider::signalEventReadedLearnParam);
        exchange(readEntry(7), &token, line);
        QCOMPARE(read.count(), 1);
        const auto d = read.first().at(0).value<ValveResponseLearnParamDto>();
        QCOMPARE(d.mIdx, idx);
        QCOMPARE(d.mValue, value);
        QCOMPARE(d.mValueText, valueText);
    }

    // The pressure-limit handler has no request of its own; a reply it is given is parsed like
    // the status: eight digits.
    void learnPressureLimit()
    {
        QSignalSpy read(p, &ValveSProvider::signalEventReadedLearnPressureLimit);
        const auto request = [this](const QString &command) {
            return ValveSProviderTestAccess::makeRequest(p, &ValveSProvider::staticProcReadLearnPressureLimit, nullptr,
                                                         command, command, 8, &token, 0);
        };
        p->onResponseData(answer(request("i:33"), true, "i:33 00012500 "));
        p->onResponseData(answer(request("i:33"), true, "E:000020"));
        QCOMPARE(read.count(), 2);
        QCOMPARE(read.at(0).at(0).value<ValveResponseLearnPressureLimitDto>().mPressureLimit, 12500);
        QCOMPARE(read.at(1).at(0).value<ValveResponseLearnPressureLimitDto>().mPressureLimit, 0);
    }

    // Written replies reach their requester whatever the outcome; no reply reaches anyone when
    // the provider itself or nobody asked, or the requester has been released since.
    void repliesByRequester_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("line");
        QTest::newRow("learn run") << Send([](ValveSProvider *v, void *r) { v->learnRun(1500, r, 0); })
                                   << QByteArray(SIGNAL(signalEventWrittenLearnRun(ValveResponseDto))) << "L:00001500";
        QTest::newRow("learn run refused")
            << Send([](ValveSProvider *v, void *r) { v->learnRun(1500, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenLearnRun(ValveResponseDto))) << "E:000002";
        QTest::newRow("entry written") << writeEntry("00100000001")
                                       << QByteArray(SIGNAL(signalEventWrittenLearnParam(ValveResponseDto)))
                                       << "d:00100000001";
        QTest::newRow("reset, failed") << Send(resetEntries)
                                       << QByteArray(SIGNAL(signalEventWrittenLearnReset(ValveResponseDto))) << "";
        QTest::newRow("status") << Send([](ValveSProvider *v, void *r) { v->readLearnStatus(r, 0); })
                                << QByteArray(SIGNAL(signalEventReadedLearnStatus(ValveResponseLearnStatusDto)))
                                << "i:3200000000";
        QTest::newRow("entry read") << readEntry(0)
                                    << QByteArray(SIGNAL(signalEventReadedLearnParam(ValveResponseLearnParamDto)))
                                    << "u:00000000000";
    }
    void repliesByRequester()
    {
        QFETCH(Send, send);
        QFETCH(QByteArray, signal);
        QFETCH(QString, line);
        QSignalSpy spy(p, signal.constData());
        const ValveRequestDto request = exchange(send, &token, line);
        QCOMPARE(spy.count(), 1);
        // A written reply goes on as it came.
        if (spy.first().at(0).userType() == qMetaTypeId<ValveResponseDto>()) {
            QCOMPARE(spy.first().at(0).value<ValveResponseDto>().mResponse, line);
            QCOMPARE(spy.first().at(0).value<ValveResponseDto>().mCommand, request.mCommand);
        }

        exchange(send, p, line);
        exchange(send, nullptr, line);
        int other = 0;
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        send(p, &other);
        p->releaseRequester(&other);
        p->onResponseData(answer(requests.first().at(0).value<ValveRequestDto>(), !line.isEmpty(), line));
        QCOMPARE(spy.count(), 1);
    }

    // The simulated valve learns: a run starts at once, reports running with the valve in learn
    // mode, and ends by itself with a learned curve up to the limit and a time constant.
    void simulatedRun()
    {
        ScriptedValve valve(p);
        valve.model.state().learn.runMs = 60000;
        QSignalSpy status(p, &ValveSProvider::signalEventReadedLearnStatus);
        const auto readStatus = [&] {
            p->readLearnStatus(&token, 0);
            valve.pumpAll();
            return status.last().at(0).value<ValveResponseLearnStatusDto>();
        };
        p->learnRun(200000, &token, 0);
        valve.pumpAll();
        QCOMPARE(valve.model.state().mode, int(ValveEnumDef::MODE_LEARN));
        auto s = readStatus();
        QVERIFY(s.mIsSucc);
        QCOMPARE(s.mRunning, 1);
        QCOMPARE(s.mDataSetPresent, 1);
        QVERIFY(valve.model.statusLine().at(4 + 34) == '2'); // learn data not present

        valve.model.state().learn.runMs = 0;
        s = readStatus();
        QCOMPARE(s.mRunning, 0);
        QCOMPARE(s.mDataSetPresent, 0);
        QCOMPARE(s.mAbort, 0);
        QVERIFY(valve.model.statusLine().at(4 + 34) == '0');
        QVERIFY(valve.model.state().mode != int(ValveEnumDef::MODE_LEARN));

        QSignalSpy entries(p, &ValveSProvider::signalEventReadedLearnParam);
        for (int idx : {0, 1, 100, 102})
            p->readLearnParam(idx, &token, 0);
        valve.pumpAll();
        QCOMPARE(entries.count(), 4);
        const auto value = [&](int i) { return entries.at(i).at(0).value<ValveResponseLearnParamDto>(); };
        QVERIFY(value(0).mValue.toInt() > 0);
        QVERIFY(value(1).mValue.toInt() > value(0).mValue.toInt());
        QCOMPARE(value(2).mValue, QStringLiteral("00200000"));
        QCOMPARE(value(3).mValueText, QStringLiteral("1023EB33333")); // 0.35 s
    }

    // The result digits a run ends with follow the knobs; a position command during a run ends
    // it as terminated by the user, without a data set.
    void simulatedOutcomes_data()
    {
        QTest::addColumn<Send>("end");
        QTest::addColumn<int>("endAbort");
        QTest::addColumn<QString>("digits");
        QTest::newRow("ends by itself") << Send() << 0 << "0001111";
        QTest::newRow("aborted by the control unit") << Send() << 2 << "0121111";
        QTest::newRow("terminated by a position command")
            << Send([](ValveSProvider *v, void *r) { v->setTargetPosition(42000, r, 0); }) << 0 << "0110000";
    }
    void simulatedOutcomes()
    {
        QFETCH(Send, end);
        QFETCH(int, endAbort);
        QFETCH(QString, digits);
        ScriptedValve valve(p);
        SimLearnState &learn = valve.model.state().learn;
        learn.runMs = end ? 60000 : 0;
        learn.endAbort = endAbort;
        learn.endOpenPressure = learn.endClosePressure = learn.endRaising = learn.endStability = 1;
        p->learnRun(100000, &token, 0);
        valve.pumpAll();
        if (end) {
            end(p, &token);
            valve.pumpAll();
        }
        QSignalSpy status(p, &ValveSProvider::signalEventReadedLearnStatus);
        p->readLearnStatus(&token, 0);
        valve.pumpAll();
        const auto s = status.first().at(0).value<ValveResponseLearnStatusDto>();
        const QString got = QString::number(s.mRunning) + QString::number(s.mDataSetPresent) +
            QString::number(s.mAbort) + QString::number(s.mIsOKOpenPressure) + QString::number(s.mIsOKClosePressure) +
            QString::number(s.mPressureRaising) + QString::number(s.mPressureStability);
        QCOMPARE(got, digits);
    }

    // A write changes the matching read; a wrong index or length is refused; the reset clears
    // the data set; every read can be refused or silenced.
    void simulatedTable_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("replies");
        QTest::newRow("write then read") << QStringList {"d:042ABCD1234", "u:042"}
                                         << QStringList {"d:042ABCD1234", "u:042ABCD1234"};
        QTest::newRow("wrong index or length")
            << QStringList {"d:104ABCD1234", "d:0421234", "d:04212345678X", "u:104", "u:42", "u:x07"}
            << QStringList {"E:000002", "E:000002", "E:000002", "E:000002", "E:000002", "E:000002"};
        QTest::newRow("reset") << QStringList {"f:02", "u:000", "u:102", "i:32"}
                               << QStringList {"f:02", "u:00000000000", "u:10200000000", "i:3201000000"};
        QTest::newRow("the end entry makes a data set")
            << QStringList {"f:02", "d:1030000FFFF", "i:32"} << QStringList {"f:02", "d:1030000FFFF", "i:3200000000"};
    }
    void simulatedTable()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, replies);
        ValveSimModel model;
        QStringList got;
        for (const QString &c : commands)
            got << QString::fromLatin1(model.reply(c.toLatin1(), 1));
        QCOMPARE(got, replies);
    }

    void simulatedReadKnobs()
    {
        ValveSimModel model;
        model.state().config.refuseReads = {"u:007", "i:32"};
        model.state().config.silentReads = {"u:008"};
        QCOMPARE(model.reply("u:007", 1), QByteArray("E:000020"));
        QCOMPARE(model.reply("i:32", 1), QByteArray("E:000020"));
        QCOMPARE(model.reply("u:008", 1), QByteArray());
        QVERIFY(model.reply("u:009", 1).startsWith("u:009"));
    }
};

QTEST_GUILESS_MAIN(TestLearnCommands)
#include "tst_learncommands.moc"
