#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "valve/ValveIdentificationExDlgModel.h"

#include <QtTest>

#include <memory>

using Model = ValveIdentificationExDlgModel;
using Reply = ScriptedValve::Reply;

// The identification dialog's model at the provider's boundary, answered from the simulated
// valve's parameter table: the load, the bracketed write of the fourteen fields and their
// read-back, a valve without product-number extension, and the bracket closed on closing.
namespace {

constexpr int kFields = Model::kFieldCount;

// What the simulated valve leaves the factory with.
const QList<int> kFactory {1, 2, 1, 4, 1, 1, 3, 1, 2, 0, 0, 16, 0x1a2b, 0xc0de};
// Every field away from it.
const QList<int> kApplied {2, 3, 2, 5, 2, 2, 4, 2, 1, 1, 2, 3, 0x0abc, 0x123456};

QList<int> fields(const Model &m)
{
#define FIELD_VALUE(X, name, getter, errGetter) m.getter(),
    return {VALVE_ID_FIELDS(, FIELD_VALUE)};
#undef FIELD_VALUE
}

// The parameters whose read-back differed.
QList<int> flagged(const Model &m)
{
#define FIELD_ERR(X, name, getter, errGetter) m.errGetter(),
    const QList<bool> flags {VALVE_ID_FIELDS(, FIELD_ERR)};
#undef FIELD_ERR
    QList<int> out;
    for (int i = 0; i < flags.size(); ++i) {
        if (flags.at(i))
            out << i;
    }
    if (m.errSerialNumber() || m.errFirmwareVersion())
        out << -1;
    return out;
}

void apply(Model &m, const QList<int> &v)
{
    m.onCommandApply(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]);
}

bool isReady(const Model &m)
{
    return m.step() == Model::StepReady;
}

QStringList loadCommands(bool withEx = true)
{
    QStringList out {"i:83"};
    for (int i = 0; i < (withEx ? kFields : kFields - 1); ++i)
        out << QStringLiteral("b:10%1").arg(i, 2, 10, QLatin1Char('0'));
    return out << "i:82";
}

QStringList writeCommands(const QList<int> &values, bool withEx = true)
{
    QStringList out {"a:9901"};
    for (int i = 0; i < (withEx ? kFields : kFields - 1); ++i)
        out << QStringLiteral("a:10%1").arg(i, 2, 10, QLatin1Char('0')) + ValveCommandText::valveParamText(values[i]);
    return out << "a:9900";
}

QList<int> seen(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class TestValveIdentificationDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    SimMaintenanceState &params() { return mFix.valve->model.state().maintenance; }

    // A model whose first load is done.
    std::unique_ptr<Model> opened()
    {
        auto m = std::make_unique<Model>();
        if (!DialogTestDriver::answerUntil(*mFix.valve, [&] { return isReady(*m); }))
            return nullptr;
        mFix.valve->sent.clear();
        return m;
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        mFix.valve->model.state().valveId = "PIF080FAR2A2R00G1A2B00C0DE";
        mFix.valve->model.state().firmwareVersion = "624P1D01A0001E0";
    }
    void cleanup() { mFix.cleanup(); }

    // Opening reads the valve ID, the fourteen parameters and the firmware version, once each,
    // and ends "Ready" with signalEventCompletedLoad.
    void openingLoads()
    {
        const DialogTestDriver::OwnStepPeriods ownPeriods;
        Model m;
        QSignalSpy loaded(&m, &Model::signalEventCompletedLoad);
        QSignalSpy progress(&m, &Model::signalEventChangedProgress);
        QCOMPARE(m.strStatus(), QStringLiteral("Loading"));
        QCOMPARE(m.progress(), 50);
        QCOMPARE(m.stepTimerInterval(), 100);
        QVERIFY(m.isStepTimerActive());
        QVERIFY(mFix.valve->sent.isEmpty());
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QCOMPARE(mFix.valve->sent, loadCommands());
        QCOMPARE(m.strStatus(), QStringLiteral("Ready"));
        QCOMPARE(seen(progress), QList<int>({53, 56, 59, 62, 65, 68, 71, 75, 78, 81, 84, 87, 90, 93, 96, 100}));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(fields(m), kFactory);
        QCOMPARE(m.serialNumber(), QStringLiteral("P-I-F-080-F-A-R2-A-2-R00G-1A2B-00C0DE"));
        QCOMPARE(m.firmwareVersion(), QStringLiteral("624P1D01A0001E0"));
        QVERIFY(m.isSupportPdNumEx());
        QCOMPARE(flagged(m), QList<int>());
        QCOMPARE(m.errMsg(), QString());
        QVERIFY(!m.isStepTimerActive());
    }

    // A failed or refused read is asked again, its text in mErrMsg until a read succeeds; only
    // parameter 13 takes a refusal as an answer (below).
    void loadRepeatsFailedReads_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("errMsg");
        QTest::newRow("valve ID failed") << "i:83" << Reply::Fail << "protocol error";
        QTest::newRow("valve ID refused") << "i:83" << Reply::Refuse << "E:000020";
        QTest::newRow("parameter 4 refused") << "b:1004" << Reply::Refuse << "E:000020";
        QTest::newRow("parameter 13 failed") << "b:1013" << Reply::Fail << "protocol error";
        QTest::newRow("firmware refused") << "i:82" << Reply::Refuse << "E:000020";
    }
    void loadRepeatsFailedReads()
    {
        QFETCH(QString, command);
        QFETCH(Reply, reply);
        QFETCH(QString, errMsg);
        mFix.valve->script(command.toLatin1(), reply, 2);
        Model m;
        QSignalSpy loaded(&m, &Model::signalEventCompletedLoad);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return mFix.valve->countSent(command) == 2; }));
        QCOMPARE(m.errMsg(), errMsg);
        QCOMPARE(loaded.count(), 0);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QStringList expected = loadCommands();
        expected.insert(expected.indexOf(command), command);
        expected.insert(expected.indexOf(command), command);
        QCOMPARE(mFix.valve->sent, expected);
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(fields(m), kFactory);
        QVERIFY(m.isSupportPdNumEx());
        QCOMPARE(loaded.count(), 1);
    }

    // A valve that refuses the read of parameter 13 has no product-number extension: the read
    // is not repeated, and an Apply writes and reads back parameters 0 to 12 only.
    void refusedParameter13MeansNoExtension()
    {
        params().absentParams = {13};
        auto m = opened();
        QVERIFY(m);
        QVERIFY(!m->isSupportPdNumEx());
        QCOMPARE(m->productNumberEx(), 0);
        QCOMPARE(m->strStatus(), QStringLiteral("Ready"));
        QSignalSpy progress(m.get(), &Model::signalEventChangedProgress);
        apply(*m, kApplied);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, writeCommands(kApplied, false) + loadCommands(false));
        QCOMPARE(fields(*m).mid(0, 13), kApplied.mid(0, 13));
        QCOMPARE(params().params[13], qint64(kFactory[13]));
        QCOMPARE(flagged(*m), QList<int>());
        // The write of parameter 13 is passed over at once: its 81 % never shows.
        QCOMPARE(seen(progress).mid(0, 15), QList<int>({-6, 0, 6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 87}));
        QVERIFY(!m->isSupportPdNumEx());
    }

    // An Apply writes the fourteen fields inside the bracket and reads all of them back; a
    // field the valve keeps otherwise is flagged and shows what was written, and mIsEdit stays
    // only while something differs.
    void applyComparesTheReadBack_data()
    {
        QTest::addColumn<int>("storedOtherwise"); // parameter the valve bounds to 3, or -1
        QTest::addColumn<int>("refused"); // parameter whose write is refused, or -1
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QString>("errMsg2");
        QTest::newRow("all kept") << -1 << -1 << QList<int>() << QString();
        QTest::newRow("contract kept otherwise") << 4 << -1 << QList<int>({4}) << QString();
        QTest::newRow("extension kept otherwise") << 13 << -1 << QList<int>({13}) << QString();
        QTest::newRow("flange write refused") << -1 << 3 << QList<int>({3}) << "E:000041";
    }
    void applyComparesTheReadBack()
    {
        QFETCH(int, storedOtherwise);
        QFETCH(int, refused);
        QFETCH(QList<int>, flags);
        QFETCH(QString, errMsg2);
        if (storedOtherwise >= 0)
            params().storedInstead.insert(storedOtherwise, 3);
        auto m = opened();
        QVERIFY(m);
        const QStringList writes = writeCommands(kApplied);
        if (refused >= 0)
            mFix.valve->refuse(writes.at(refused + 1).toLatin1(), "E:000041", 1);
        QSignalSpy loaded(m.get(), &Model::signalEventCompletedLoad);
        QSignalSpy progress(m.get(), &Model::signalEventChangedProgress);
        m->onCommandSetEdit(true);
        apply(*m, kApplied);
        QCOMPARE(m->strStatus(), QStringLiteral("Writting"));
        QCOMPARE(m->progress(), -6);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, writes + loadCommands());
        QCOMPARE(seen(progress).mid(0, 17),
                 QList<int>({-6, 0, 6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 50}));
        QCOMPARE(flagged(*m), flags);
        QCOMPARE(fields(*m), kApplied);
        QCOMPARE(m->isEdit(), !flags.isEmpty());
        QCOMPARE(m->errMsg2(), errMsg2);
        QCOMPARE(m->strStatus(), QStringLiteral("Ready"));
        QCOMPARE(loaded.count(), 0);
        QVERIFY(!params().bracketOpen);
        for (int i = 0; i < kFields; ++i)
            QCOMPARE(params().params[i], qint64(flags.contains(i) ? (i == refused ? kFactory[i] : 3) : kApplied[i]));

        // The next Apply starts clean and compares again.
        mFix.valve->sent.clear();
        params().storedInstead.clear();
        apply(*m, kApplied);
        QCOMPARE(m->errMsg2(), QString());
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(flagged(*m), QList<int>());
        QVERIFY(!m->isEdit());
        QCOMPARE(loaded.count(), 0);
    }

    // A failed exchange of a write is repeated; a refusal is not: its text stays in mErrMsg2
    // and the write goes on, a refused opening of the bracket to the fourteen writes.
    void writeRepliesGoOn_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("times"); // the command went out
        QTest::addColumn<QString>("errMsg2");
        QTest::newRow("start refused") << "a:9901" << Reply::Refuse << 1 << "E:000020";
        QTest::newRow("start failed") << "a:9901" << Reply::Fail << 2 << QString();
        QTest::newRow("write failed") << "a:1005000002" << Reply::Fail << 2 << QString();
        QTest::newRow("end refused") << "a:9900" << Reply::Refuse << 1 << "E:000020";
        QTest::newRow("end failed") << "a:9900" << Reply::Fail << 2 << QString();
    }
    void writeRepliesGoOn()
    {
        QFETCH(QString, command);
        QFETCH(Reply, reply);
        QFETCH(int, times);
        QFETCH(QString, errMsg2);
        auto m = opened();
        QVERIFY(m);
        // A valve that still has a bracket open refuses to open another but takes the writes.
        params().bracketOpen = true;
        mFix.valve->script(command.toLatin1(), reply, 1);
        apply(*m, kApplied);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QStringList expected = writeCommands(kApplied) + loadCommands();
        if (times == 2)
            expected.insert(expected.indexOf(command), command);
        QCOMPARE(mFix.valve->sent, expected);
        QCOMPARE(m->errMsg2(), errMsg2);
        QCOMPARE(flagged(*m), QList<int>());
        QCOMPARE(fields(*m), kApplied);
    }

    // An Apply during the first load replaces the rest of it; a reply to the abandoned read
    // changes nothing, and the load is never reported complete.
    void applyDuringTheFirstLoad()
    {
        Model m;
        QSignalSpy loaded(&m, &Model::signalEventCompletedLoad);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return m.step() == Model::StepReadFirst + 2; }));
        mFix.valve->hold("b:1002");
        mFix.valve->tick(m);
        QCOMPARE(mFix.valve->held().size(), 1);
        apply(m, kApplied);
        mFix.valve->release();
        QCOMPARE(m.step(), int(Model::StepWriteStart));
        QCOMPARE(m.sealingType(), 0);
        mFix.valve->hold("b:1002", false);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QCOMPARE(mFix.valve->sent,
                 QStringList({"i:83", "b:1000", "b:1001", "b:1002"}) + writeCommands(kApplied) + loadCommands());
        QCOMPARE(fields(m), kApplied);
        QCOMPARE(loaded.count(), 0);
    }

    // An Apply with a value that six hexadecimal digits cannot carry writes nothing.
    void applyOutOfRangeWritesNothing_data()
    {
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("value");
        QTest::newRow("negative list index") << 0 << -1;
        QTest::newRow("extension above 24 bits") << 13 << 0x1000000;
    }
    void applyOutOfRangeWritesNothing()
    {
        QFETCH(int, param);
        QFETCH(int, value);
        auto m = opened();
        QVERIFY(m);
        QList<int> values = kApplied;
        values[param] = value;
        apply(*m, values);
        QCOMPARE(m->step(), int(Model::StepReady));
        // With its step timer stopped and nothing posted, the model has nothing left to send.
        QVERIFY(!m->isStepTimerActive());
        QCoreApplication::processEvents();
        QCOMPARE(mFix.valve->pending(), 0);
        QVERIFY(mFix.valve->sent.isEmpty());
    }

    // Closed inside the parameter write, the model closes the bracket, with nobody to take the
    // reply; otherwise closing sends nothing and asks for no reload.
    void closingClosesTheBracket_data()
    {
        QTest::addColumn<int>("answered"); // commands of the Apply answered before closing; -1 no Apply
        QTest::addColumn<bool>("loading"); // closed during the first load
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("during the first load") << -1 << true << QStringList();
        QTest::newRow("ready") << -1 << false << QStringList();
        QTest::newRow("bracket not yet opened") << 0 << false << QStringList({"a:9900"});
        QTest::newRow("bracket open") << 1 << false << QStringList({"a:9900"});
        QTest::newRow("writing the fields") << 8 << false << QStringList({"a:9900"});
        QTest::newRow("closing the bracket") << 15 << false << QStringList({"a:9900"});
        QTest::newRow("reading back") << 16 << false << QStringList();
    }
    void closingClosesTheBracket()
    {
        QFETCH(int, answered);
        QFETCH(bool, loading);
        QFETCH(QStringList, sent);
        auto m = loading ? std::make_unique<Model>() : opened();
        QVERIFY(m);
        if (loading)
            mFix.valve->tick(*m);
        if (answered >= 0) {
            apply(*m, kApplied);
            for (int i = 0; i < answered; ++i)
                mFix.valve->tick(*m);
        }
        QSignalSpy requests(mFix.p, &ValveSProvider::signalCommandRequest);
        m.reset();
        QStringList commands;
        for (const ValveRequestDto &request : requestsOf(requests)) {
            commands << request.mCommand;
            QCOMPARE(request.mRequester, nullptr);
        }
        QCOMPARE(commands, sent);
    }
};

QTEST_MAIN(TestValveIdentificationDlg)
#include "tst_valveidentificationdlg.moc"
