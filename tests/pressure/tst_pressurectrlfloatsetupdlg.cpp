#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "pressure/PressureCtrlFloatSetupDlgModel.h"

#include <QtTest>

#include <memory>

using DialogTestDriver::answerUntil;
using Model = PressureCtrlFloatSetupDlgModel;

// The extended pressure-control setup at the provider's boundary, answered from the simulated
// valve's command table: the load, which values an Apply writes and reads back, the numeric
// comparison, the stop on a refused control-mode read, and the dialog's fields.
namespace {

// The valve's codes in the dialog's order.
const QStringList kCodes = {"02Z00", "02A04", "02A05", "02A00", "02A01", "02A02", "02B04", "02B05",
                            "02B01", "02B02", "02B03", "02C04", "02C05", "02C01", "02C02", "02C03"};

QStringList reads(const QList<int> &values)
{
    QStringList out;
    for (int n : values)
        out << "i:" + kCodes.at(n);
    return out;
}

// What the view would pass, in table order: fixed 1 mode and every value away from the
// simulated valve's.
struct Apply
{
    QStringList values = {"1",    "2.0000", "0.0200", "0.20",   "3.00",   "0",    "1.0000", "0.5000",
                          "4.00", "1",      "0",      "2.0000", "0.1250", "5.00", "0",      "1"};

    void to(Model &m) const
    {
        auto i = [this](int n) { return values.at(n).toInt(); };
        m.onCommandApply(i(0), values[1], values[2], values[3], values[4], i(5), values[6], values[7], values[8], i(9),
                         i(10), values[11], values[12], values[13], i(14), i(15));
    }
    // The write line of value n.
    QString write(int n) const { return "s:" + kCodes.at(n) + values.at(n); }
};

bool isReady(const Model &m)
{
    return m.step() == Model::kReadyStep;
}

QList<bool> errFlags(const Model &m)
{
    return {m.errSelControl(),     m.errAdapGainFactor(), m.errAdapDeltaFactor(), m.errAdapSensorDelay(),
            m.errAdapRampTime(),   m.errAdapRampMode(),   m.errFixed1PGain(),     m.errFixed1IGain(),
            m.errFixed1RampTime(), m.errFixed1RampMode(), m.errFixed1CtrlDir(),   m.errFixed2PGain(),
            m.errFixed2IGain(),    m.errFixed2RampTime(), m.errFixed2RampMode(),  m.errFixed2CtrlDir()};
}

// Marks values edited as the view does, through their edit slots.
void markEdited(Model &m, const QList<int> &values)
{
    const char *editSlots[] = {
        "onCommandSetEditSelControl",      "onCommandSetEditAdapGainFactor", "onCommandSetEditAdapDeltaFactor",
        "onCommandSetEditAdapSensorDelay", "onCommandSetEditAdapRampTime",   "onCommandSetEditAdapRampMode",
        "onCommandSetEditFixed1PGain",     "onCommandSetEditFixed1IGain",    "onCommandSetEditFixed1RampTime",
        "onCommandSetEditFixed1RampMode",  "onCommandSetEditFixed1CtrlDir",  "onCommandSetEditFixed2PGain",
        "onCommandSetEditFixed2IGain",     "onCommandSetEditFixed2RampTime", "onCommandSetEditFixed2RampMode",
        "onCommandSetEditFixed2CtrlDir"};
    for (int n : values)
        QVERIFY(QMetaObject::invokeMethod(&m, editSlots[n]));
}

// A write that the valve acknowledges but does not keep.
void ignoreWrites(ScriptedValve &valve, const QByteArray &code)
{
    valve.model.addHandler("s:" + code, [](SimValveState &, const QByteArray &line) { return line.trimmed(); });
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestPressureCtrlFloatSetupDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    std::unique_ptr<Model> loaded()
    {
        auto m = std::make_unique<Model>();
        if (!answerUntil(*mFix.valve, [&] { return isReady(*m); }))
            return nullptr;
        return m;
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    // The first read goes out one 70 ms step after construction.
    void loadStartsOnTheStepTimer()
    {
        const DialogTestDriver::OwnStepPeriods ownPeriods;
        Model m;
        QCOMPARE(m.strStatus(), QStringLiteral("Loading"));
        QCOMPARE(m.progress(), 50);
        QVERIFY(m.isStepTimerActive());
        QCOMPARE(m.stepTimerInterval(), 70);
        QCOMPARE(mFix.valve->pending(), 0);
    }

    // A load reads the sixteen values in table order, shows them, is announced once and
    // leaves no edit mark, so an immediate Apply sends nothing.
    void loadReadsTheSixteenValues()
    {
        mFix.valve->model.state().pressureCtrlMode = 2;
        auto m = std::make_unique<Model>();
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QSignalSpy progress(m.get(), &Model::signalEventChangedProgress);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QList<int> all;
        for (int n = 0; n < Model::ValueCount; ++n)
            all << n;
        QCOMPARE(mFix.valve->sent, reads(all));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QCOMPARE(m->progress(), 100);
        QCOMPARE(progress.first().at(0).toInt(), 53); // step 17
        QCOMPARE(m->selControl(), 2);
        QCOMPARE(m->adapGainFactor(), QStringLiteral("1.2500"));
        QCOMPARE(m->adapSensorDelay(), QStringLiteral("0.150"));
        QCOMPARE(m->adapRampMode(), 1);
        QCOMPARE(m->fixed1PGain(), QStringLiteral("3.5"));
        QCOMPARE(m->fixed1CtrlDir(), 1);
        QCOMPARE(m->fixed2RampTime(), QStringLiteral("2.50"));
        QCOMPARE(m->fixed2CtrlDir(), 0);
        QVERIFY(m->enableDeltaFactor());
        for (int n = 0; n < Model::ValueCount; ++n)
            QVERIFY(!m->isEditMarked(n));
        QVERIFY(!m->isEdit());

        const int before = mFix.valve->sent.size();
        Apply().to(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent.size(), before);
        QCOMPARE(completed.count(), 1);
    }

    // With nothing to write or read back, the first timeout passes over all 32 steps itself.
    void applyWithNothingToDoEndsInOneCall()
    {
        auto m = loaded();
        QVERIFY(m);
        Apply().to(*m);
        QCOMPARE(m->step(), 0);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(m->isStepTimerActive());
        const int before = mFix.valve->sent.size();
        m->onTimeout();
        QVERIFY(isReady(*m));
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QCOMPARE(m->progress(), 100);
        QVERIFY(!m->isStepTimerActive());
        QVERIFY(!m->isEdit());
        QCOMPARE(mFix.valve->sent.size(), before);
    }

    // An Apply writes and then reads back exactly the edited values, in table order.
    void applySendsWhatIsEdited_data()
    {
        QTest::addColumn<QList<int>>("edited");
        QTest::newRow("adaptive gain only") << QList<int>({1});
        QTest::newRow("mode and fixed 2 direction") << QList<int>({15, 0});
        QTest::newRow("one of each controller") << QList<int>({3, 9, 13});
        QList<int> all;
        for (int n = 0; n < Model::ValueCount; ++n)
            all << n;
        QTest::newRow("all sixteen") << all;
    }
    void applySendsWhatIsEdited()
    {
        QFETCH(QList<int>, edited);
        auto m = loaded();
        QVERIFY(m);
        const int before = mFix.valve->sent.size();
        markEdited(*m, edited);
        const Apply apply;
        apply.to(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));

        QList<int> inOrder = edited;
        std::sort(inOrder.begin(), inOrder.end());
        QStringList expected;
        for (int n : inOrder)
            expected << apply.write(n);
        expected << reads(inOrder);
        QCOMPARE(mFix.valve->sent.mid(before), expected);
        QVERIFY(!errFlags(*m).contains(true));
        QVERIFY(!m->isEdit());
        QCOMPARE(m->errMsg2(), QString());
        // The run's marks are gone: the next Apply sends nothing.
        const int after = mFix.valve->sent.size();
        apply.to(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent.size(), after);
    }

    // Texts compare as decimal numbers within 0.00001, a text that is no number as 0;
    // list values compare as they are.
    void readBackComparison_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("1.5 for 1.5000") << "1.5000" << QByteArray("1.5") << false;
        QTest::newRow("padded reply") << "2.5000" << QByteArray(" 2.50") << false;
        QTest::newRow("0.0001 apart") << "1.5000" << QByteArray("1.5001") << true;
        QTest::newRow("no number for 0") << "0.0000" << QByteArray("ab") << false;
        QTest::newRow("no number for 1") << "1.0000" << QByteArray("ab") << true;
        QTest::newRow("comma is no decimal point") << "1.5000" << QByteArray("1,5") << true;
    }
    void readBackComparison()
    {
        QFETCH(QString, written);
        QFETCH(QByteArray, reply);
        QFETCH(bool, flagged);
        auto m = loaded();
        QVERIFY(m);
        mFix.valve->model.addHandler("i:02A04",
                                     [reply](SimValveState &, const QByteArray &) { return "i:02A04" + reply; });
        ignoreWrites(*mFix.valve, "02A04");
        Apply apply;
        apply.values[1] = written;
        markEdited(*m, {1});
        apply.to(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(m->errAdapGainFactor(), flagged);
        QCOMPARE(m->isEdit(), flagged);
        QCOMPARE(m->adapGainFactor(), QStringLiteral("1.2500"));
    }

    // A value the valve did not keep stays flagged and is written again by the next Apply
    // without an edit; its flag clears once the valve keeps it.
    void flaggedValueIsWrittenAgain()
    {
        auto m = loaded();
        QVERIFY(m);
        ignoreWrites(*mFix.valve, "02B05");
        markEdited(*m, {7, 11});
        const Apply apply;
        apply.to(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QVERIFY(m->errFixed1IGain());
        QVERIFY(!m->errFixed2PGain());
        QVERIFY(m->isEdit());

        mFix.valve->model = ValveSimModel(); // a valve that keeps what it is sent
        const int before = mFix.valve->sent.size();
        apply.to(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent.mid(before), QStringList({apply.write(7), "i:02B05"}));
        QVERIFY(!m->errFixed1IGain());
        QVERIFY(!m->isEdit());
    }

    // A refused write shows the valve's text until the next Apply, whatever follows it; the
    // read-back flags the value the valve kept.
    void refusedWriteKeepsItsText()
    {
        auto m = loaded();
        QVERIFY(m);
        mFix.valve->model.addHandler("s:02A04",
                                     [](SimValveState &, const QByteArray &) { return QByteArray("E:000041"); });
        markEdited(*m, {1, 6, 12});
        Apply().to(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000041"));
        QCOMPARE(m->errMsg(), QString());
        QVERIFY(m->errAdapGainFactor());
        QVERIFY(!m->errFixed1PGain() && !m->errFixed2IGain());
        QVERIFY(m->isEdit());
        Apply().to(*m);
        QCOMPARE(m->errMsg2(), QString());
    }

    // After an Apply the shown values are still the load's, whatever the valve now holds.
    void shownValuesStayTheLoads()
    {
        auto m = loaded();
        QVERIFY(m);
        QSignalSpy gain(m.get(), &Model::signalEventChangedAdapGainFactor);
        QList<int> all;
        for (int n = 0; n < Model::ValueCount; ++n)
            all << n;
        markEdited(*m, all);
        Apply().to(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->model.state().config.controller.value("02A04"), QByteArray("2.0000"));
        QCOMPARE(mFix.valve->model.state().pressureCtrlMode, 1);
        QCOMPARE(m->adapGainFactor(), QStringLiteral("1.2500"));
        QCOMPARE(m->selControl(), 0);
        QCOMPARE(m->fixed2CtrlDir(), 0);
        QCOMPARE(gain.count(), 0);
    }

    // A silenced read is asked again, showing the failure, until the valve answers.
    void silencedReadRepeats()
    {
        mFix.valve->model.state().config.silentReads.insert("i:02A00");
        Model m;
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:02A00") >= 3; }));
        QCOMPARE(m.errMsg(), QStringLiteral("protocol error"));
        QCOMPARE(m.step(), Model::kReadStep + Model::IdxAdapSensorDelay);
        mFix.valve->model.state().config.silentReads.clear();
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(m.adapSensorDelay(), QStringLiteral("0.150"));
    }

    // A valve that refuses the control-mode read does not know this dialog: the model says so
    // once and stops where it is.
    void refusedControlModeStops()
    {
        mFix.valve->model.state().config.refuseReads.insert("i:02Z00");
        Model m;
        QSignalSpy occurred(&m, &Model::signalEventOccurErr);
        QSignalSpy completed(&m, &Model::signalEventCompletedLoad);
        QVERIFY(answerUntil(*mFix.valve, [&] { return occurred.count() > 0; }));
        QCOMPARE(occurred.count(), 1);
        QCOMPARE(m.strStatus(), QStringLiteral("Loading"));
        QCOMPARE(m.progress(), 50);
        QCOMPARE(m.errMsg(), QStringLiteral("E:000020"));
        QVERIFY(!m.isStepTimerActive());
        QCOMPARE(mFix.valve->pending(), 0);
        QCOMPARE(mFix.valve->sent, QStringList({"i:02Z00"}));
        QCOMPARE(completed.count(), 0);
    }

    // The dialog: the load fills the fields with the field's decimals and leaves no mark; an
    // edited field goes out formatted, alone; what the valve did not keep shows red; the
    // fields wait for the load.
    void dialogShowsAndAppliesItsFields()
    {
        DialogTestDriver::View view;
        auto *m = view.openModel<Model>("PressureCtrlFlotSetupDlg");
        QVERIFY(m);
        auto field = [&](const char *name) { return view.item(name)->property("field").value<QObject *>(); };
        auto text = [&](const char *name) {
            return field(name)->property("textField").value<QObject *>()->property("text").toString();
        };
        QVERIFY(!view.item("adapGainFactorField")->property("enabled").toBool());
        QVERIFY(!view.item("applyButton")->property("enabled").toBool());
        QCOMPARE(view.dialog->property("titleText").toString(), QStringLiteral("Pressure control setup"));

        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QVERIFY(view.item("adapGainFactorField")->property("enabled").toBool());
        QVERIFY(view.item("applyButton")->property("enabled").toBool());
        QCOMPARE(text("adapGainFactorField"), QStringLiteral("1.2500"));
        QCOMPARE(text("adapDeltaFactorField"), QStringLiteral("0.0100"));
        QCOMPARE(text("adapSensorDelayField"), QStringLiteral("0.15"));
        QCOMPARE(text("adapRampTimeField"), QStringLiteral("2.00"));
        QCOMPARE(text("fixed1PGainField"), QStringLiteral("3.5000"));
        QCOMPARE(text("fixed2RampTimeField"), QStringLiteral("2.50"));
        QCOMPARE(view.item("adapRampModeChoice")->property("currentIndex").toInt(), 1);
        QCOMPARE(view.item("fixed1CtrlDirChoice")->property("currentIndex").toInt(), 1);
        QVERIFY(view.item("adaptiveSwitch")->property("isSelect").toBool());
        QVERIFY(!view.item("fixed1Switch")->property("isSelect").toBool());
        for (int n = 0; n < Model::ValueCount; ++n)
            QVERIFY(!m->isEditMarked(n));
        QVERIFY(!m->isEdit());
        QVERIFY(!view.item("editIndicator")->property("visible").toBool());

        // A typed gain and fixed 1 chosen; the valve keeps its old gain.
        ignoreWrites(*mFix.valve, "02A04");
        field("adapGainFactorField")->property("textField").value<QObject *>()->setProperty("text", "2.5");
        QVERIFY(QMetaObject::invokeMethod(field("adapGainFactorField"), "commit"));
        QVERIFY(QMetaObject::invokeMethod(view.item("fixed1Switch"), "signalEventSelected"));
        QVERIFY(m->isEdit());
        QVERIFY(view.item("editIndicator")->property("visible").toBool());
        const int before = mFix.valve->sent.size();
        QVERIFY(QMetaObject::invokeMethod(view.item("applyButton"), "click"));
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent.mid(before), QStringList({"s:02Z001", "s:02A042.5000", "i:02Z00", "i:02A04"}));
        QVERIFY(m->errAdapGainFactor());
        auto colour = [&](const char *name) {
            return field(name)->property("textField").value<QObject *>()->property("color").value<QColor>();
        };
        QCOMPARE(colour("adapGainFactorField"), QColor("#FF0000"));
        QCOMPARE(colour("adapSensorDelayField"), QColor("#000000"));
        QVERIFY(view.item("editIndicator")->property("visible").toBool());
        view.close();
    }

    // The dialog passes the model's refusal report on to the main window.
    void dialogPassesTheRefusalOn()
    {
        mFix.valve->model.state().config.refuseReads.insert("i:02Z00");
        DialogTestDriver::View view;
        QVERIFY(view.open("PressureCtrlFlotSetupDlg"));
        QSignalSpy occurred(view.dialog.data(), SIGNAL(signalEventOccurErr()));
        QVERIFY(answerUntil(*mFix.valve, [&] { return occurred.count() > 0; }));
        QCOMPARE(occurred.count(), 1);
        view.close();
    }
};

QTEST_MAIN(TestPressureCtrlFloatSetupDlg)
#include "tst_pressurectrlfloatsetupdlg.moc"
