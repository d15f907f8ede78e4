#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "valve/SetPointPositionDlgModel.h"

#include <QtTest>

#include <memory>

using DialogTestDriver::answerUntil;
using Model = SetPointPositionDlgModel;

// The set-point dialog at the provider's boundary, answered from the simulated valve's command
// table: the twelve-step machine, its read-back flags, its edit rule, the reload on closing,
// and the view's conversions.
namespace {

bool isReady(const Model &m)
{
    return m.step() == Model::kReadyStep;
}

QList<int> intValues(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << args.at(0).toInt();
    return out;
}

QList<int> shown(const Model &m)
{
    return {m.position01(), m.position02(), m.position03(), m.position04(), m.position05(), m.position06(),
            m.pressure01(), m.pressure02(), m.pressure03(), m.pressure04(), m.pressure05(), m.pressure06()};
}

QList<bool> flags(const Model &m)
{
    return {m.errPosition01(), m.errPosition02(), m.errPosition03(), m.errPosition04(),
            m.errPosition05(), m.errPosition06(), m.errPressure01(), m.errPressure02(),
            m.errPressure03(), m.errPressure04(), m.errPressure05(), m.errPressure06()};
}

// The simulated valve's set points as the first load shows them.
const QList<int> kLoaded = {10000, 20000, 30000, 40000, 50000, 100000, 100000, 200000, -300, 400000, 500000, 1000000};

void apply(Model &m, const QList<int> &v)
{
    m.onCommandApply(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
}

const QList<int> kApplied = {1000, 2000, 3000, 4000, 5000, 6000, 10, 20, 30, 40, 50, 60};

} // namespace

class TestSetPointPositionDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    // Opening reads the six set points: "loading" at 50 %, a step of 8 or 9 % a set point,
    // "ready" at 100 % after the sixth.
    void loadReadsTheSixSetPoints()
    {
        const DialogTestDriver::OwnStepPeriods ownPeriods;
        auto m = std::make_unique<Model>();
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 50);
        QCOMPARE(m->stepTimerInterval(), 100);
        QCOMPARE(m->posResolution(), mFix.p->positionResolution());
        QSignalSpy progress(m.get(), &Model::signalEventChangedProgress);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(intValues(progress), QList<int>({58, 66, 75, 83, 91, 100}));
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QCOMPARE(mFix.valve->sent, QStringList({"j:01", "j:02", "j:03", "j:04", "j:05", "j:06"}));
        QCOMPARE(shown(*m), kLoaded);
        QVERIFY(!m->isEdit());
    }

    // An Apply writes all six and reads them back; only what came back different is flagged,
    // and the shown values stay those of the first load.
    void applyFlagsWhatDiffers_data()
    {
        QTest::addColumn<QByteArray>("keptHead"); // a write the valve acknowledges but does not keep
        QTest::addColumn<int>("flagged"); // index into the twelve flags, -1 none
        QTest::newRow("valve takes all") << QByteArray() << -1;
        QTest::newRow("set point 3 keeps its position") << QByteArray("J:03") << 2;
    }
    void applyFlagsWhatDiffers()
    {
        QFETCH(QByteArray, keptHead);
        QFETCH(int, flagged);
        auto m = std::make_unique<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        if (!keptHead.isEmpty()) {
            mFix.valve->model.addHandler(keptHead, [](SimValveState &s, const QByteArray &line) {
                s.config.setPoints[2].pressure = line.trimmed().mid(12, 8).toLongLong();
                return line.trimmed();
            });
        }
        apply(*m, kApplied);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QStringList expected;
        for (int n = 1; n <= 6; ++n)
            expected << ValveSProvider::setPointCommand(n, kApplied[n - 1], kApplied[n + 5]);
        for (int n = 1; n <= 6; ++n)
            expected << QString("j:0%1").arg(n);
        QCOMPARE(mFix.valve->sent.mid(6), expected);
        QList<bool> expectedFlags;
        for (int i = 0; i < 12; ++i)
            expectedFlags << (i == flagged);
        QCOMPARE(flags(*m), expectedFlags);
        QCOMPARE(m->isEdit(), flagged >= 0);
        QCOMPARE(shown(*m), kLoaded);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
    }

    // A refused write shows the valve's text and the machine goes on; the read-back flags it.
    void refusedWriteIsShownAndFlagged()
    {
        auto m = std::make_unique<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        mFix.valve->model.addHandler("J:02",
                                     [](SimValveState &, const QByteArray &) { return QByteArray("E:000041"); });
        apply(*m, kApplied);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000041"));
        QVERIFY(m->errPosition02() && m->errPressure02());
        QVERIFY(!m->errPosition01() && !m->errPressure06());
        QCOMPARE(mFix.valve->countSent(ValveSProvider::setPointCommand(2, 2000, 20)), 1);
        apply(*m, kApplied);
        QCOMPARE(m->errMsg2(), QString());
    }

    // An Apply during the first load writes at once; the interrupted read's late reply is
    // nobody's any more.
    void applyDuringTheLoad()
    {
        auto m = std::make_unique<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("j:03") == 1; }));
        QCOMPARE(mFix.valve->pending(), 1);
        apply(*m, kApplied);
        QCOMPARE(m->step(), 0);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QVERIFY(mFix.valve->pumpOne()); // the late "j:03" reply
        QCOMPARE(m->step(), 0);
        QCOMPARE(m->position03(), 0);
        QVERIFY(!m->errPosition03());
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent.mid(3, 1), QStringList({ValveSProvider::setPointCommand(1, 1000, 10)}));
        QCOMPARE(m->position01(), 10000);
        QCOMPARE(m->position03(), 0);
        QVERIFY(!flags(*m).contains(true));
    }

    // Edit mode cannot start while the set points are read; leaving it is always taken.
    void editRule_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("takesTrue");
        QTest::newRow("first load") << "load" << false;
        QTest::newRow("read-back") << "read-back" << false;
        QTest::newRow("writing") << "writing" << true;
        QTest::newRow("ready") << "ready" << true;
    }
    void editRule()
    {
        QFETCH(QString, phase);
        QFETCH(bool, takesTrue);
        auto m = std::make_unique<Model>();
        if (phase != "load")
            QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        if (phase == "writing" || phase == "read-back")
            apply(*m, kLoaded);
        if (phase == "read-back")
            QVERIFY(answerUntil(*mFix.valve, [&] { return m->step() == Model::kReadStep + 1; }));
        QVERIFY(QMetaObject::invokeMethod(m.get(), "onCommandSetEdit", Q_ARG(bool, true)));
        QCOMPARE(m->isEdit(), takesTrue);
        m->onCommandSetEdit(false);
        QVERIFY(!m->isEdit());
    }

    // Closing asks the provider to reload, whether anything was written or not.
    void closingReloads_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::newRow("nothing written") << false;
        QTest::newRow("after an Apply") << true;
    }
    void closingReloads()
    {
        QFETCH(bool, applied);
        auto m = std::make_unique<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        if (applied) {
            apply(*m, kApplied);
            QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        }
        QSignalSpy requests(mFix.p, &ValveSProvider::signalCommandRequest);
        m.reset();
        QCOMPARE(requests.count(), 1);
        const ValveRequestDto reload = requests.first().at(0).value<ValveRequestDto>();
        QCOMPARE(reload.mCommand, QStringLiteral("i:83"));
        QCOMPARE(reload.mRequester, static_cast<void *>(mFix.p));
    }

    // The view: positions in the display resolution, pressures in the display unit, and back;
    // a set point left untouched goes back as the valve's own number.
    void viewConverts_data()
    {
        QTest::addColumn<int>("resolutionIdx"); // into 100000, 10000, 1000, 100
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("position"); // set point 1, raw 10000
        QTest::addColumn<QString>("pressure"); // set point 1, raw 100000: 100 Torr
        QTest::addColumn<int>("writtenPosition"); // typed "123"
        QTest::addColumn<int>("writtenPressure"); // typed "50"
        QTest::addColumn<QString>("maxPosition");
        QTest::addColumn<QString>("unitText");
        // Every resolution in both units.
        const struct
        {
            const char *name;
            int unit;
            const char *pressure;
            int writtenPressure;
        } units[] = {{"Torr", 4, "100.00", 50000}, {"mbar", 2, "133.32", 37504}};
        const struct
        {
            const char *max;
            const char *position;
            int writtenPosition;
        } resolutions[] = {
            {"100000", "10000", 123}, {"10000", "1000", 1230}, {"1000", "100", 12300}, {"100", "10", 123000}};
        for (const auto &u : units) {
            for (int idx = 0; idx < 4; ++idx) {
                const auto &r = resolutions[idx];
                QTest::addRow("%s, %s", r.max, u.name)
                    << idx << u.unit << QString(r.position) << QString(u.pressure) << r.writtenPosition
                    << u.writtenPressure << QString(r.max) << QStringLiteral("[%1]").arg(u.name);
            }
        }
    }
    void viewConverts()
    {
        QFETCH(int, resolutionIdx);
        QFETCH(int, unit);
        QFETCH(QString, position);
        QFETCH(QString, pressure);
        QFETCH(int, writtenPosition);
        QFETCH(int, writtenPressure);
        QFETCH(QString, maxPosition);
        QFETCH(QString, unitText);

        // The provider's resolution comes from a load of the valve's display configuration.
        mFix.valve->model.state().config.displayField[0] = char('0' + resolutionIdx);
        mFix.valve->model.state().config.setPoints[1].position = 12345; // no multiple of any step
        mFix.p->connectDevice(0, QStringLiteral("/dev/null"));
        mFix.p->onChangedIsConnecting(true, true);
        mFix.valve->pumpAll();
        mFix.p->onChangedIsConnecting(false, false);
        QCOMPARE(mFix.p->positionResolution(), QList<int>({100000, 10000, 1000, 100}).at(resolutionIdx));

        DialogTestDriver::View view;
        QVERIFY(view.open("SetPointPositionDlg"));
        const double fullScale = unit == 4 ? 1000.0 : 1333.2;
        view.dialog->setProperty("sensorFullScaleUnit", 4);
        view.dialog->setProperty("sensorfullScale", 1000.0);
        view.dialog->setProperty("stdFullScale", 1000000.0);
        view.dialog->setProperty("pressureConvertFactor", 0.001);
        view.dialog->setProperty("convertedFullScale", fullScale);
        view.dialog->setProperty("pressureFixedN", 2);
        view.dialog->setProperty("pressureDpUnit", unit);
        auto *m = view.model<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        const int sent = mFix.valve->sent.size();

        auto input = [&](const char *name) { return view.item(name)->property("field").value<QObject *>(); };
        auto text = [&](const char *name) {
            return input(name)->property("textField").value<QObject *>()->property("text").toString();
        };
        QCOMPARE(view.dialog->property("titleText").toString(), QStringLiteral("Set-Points Adjustment"));
        QCOMPARE(text("position01"), position);
        QCOMPARE(text("pressure01"), pressure);
        QCOMPARE(view.item("maxPositionText")->property("text").toString(), "max position : " + maxPosition);
        QCOMPARE(view.item("maxPressureText")->property("text").toString(),
                 "max pressure : " + QString::number(fullScale, 'f', 2));
        QCOMPARE(view.item("unitText")->property("text").toString(), unitText);

        auto type = [&](const char *name, const char *typed) {
            input(name)->property("textField").value<QObject *>()->setProperty("text", typed);
            QVERIFY(QMetaObject::invokeMethod(input(name), "commit"));
        };
        type("position01", "123");
        type("pressure01", "50");
        QVERIFY(m->isEdit());
        QVERIFY(QMetaObject::invokeMethod(view.item("applyButton"), "click"));
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m) && mFix.valve->sent.size() > sent; }));
        QCOMPARE(mFix.valve->sent.at(sent), ValveSProvider::setPointCommand(1, writtenPosition, writtenPressure));
        QCOMPARE(mFix.valve->sent.at(sent + 1), ValveSProvider::setPointCommand(2, 12345, 200000));
        QCOMPARE(mFix.valve->sent.at(sent + 2), ValveSProvider::setPointCommand(3, 30000, -300));
        QVERIFY(!flags(*m).contains(true));
        QVERIFY(!m->isEdit());
        view.close();
    }
};

QTEST_MAIN(TestSetPointPositionDlg)
#include "tst_setpointpositiondlg.moc"
