#include "base/LocalSettingSProvider.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "mainwindow/TIRBSettingsDlgModel.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;

// The display settings dialog at the provider's boundary: a scripted valve takes the
// requests from signalCommandRequest and answers the display reads and writes through
// onResponseData; the provider's own load stays unanswered.
namespace {

using Reply = ScriptedValve::Reply;

// "j:07" payload: resolution index, "12", unit, axis mode, decades index, 18 zeros.
QString displayField(int resIdx, int unit, int axis, int decIdx)
{
    return QStringLiteral("%1%2%3%4%5").arg(resIdx).arg("12").arg(unit).arg(axis).arg(decIdx) + QString(18, '0');
}

struct Apply
{
    int posResolutionIdx, pressureDpUnitIdx;
    bool drawCurrPos, drawTargetPos, drawCurrPressure, drawTargetPressure;
    int axisIdx, decadesIdx;
    bool autoScalePos, autoScalePressure;
    int chartMSecIdx, precision;
    double margin;

    void to(TIRBSettingsDlgModel &m) const
    {
        m.onCommandApply(posResolutionIdx, pressureDpUnitIdx, drawCurrPos, drawTargetPos, drawCurrPressure,
                         drawTargetPressure, axisIdx, decadesIdx, autoScalePos, autoScalePressure, chartMSecIdx,
                         precision, margin);
    }
};

// 100, mbar, logarithmic, 3 decades; every PC option away from its default.
const Apply kApply {3, 2, false, true, false, true, 1, 2, true, true, 2, 3, 0.5};

} // namespace

class TestTIRBSettingsDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    LocalSettingSProvider *mStore = nullptr;

    static bool isReady(const TIRBSettingsDlgModel &m) { return m.step() == TIRBSettingsDlgModel::StepReady; }

    // The "j:07" payload the valve holds.
    void setField(const QString &field) { mFix.valve->model.state().config.displayField = field.toLatin1(); }

    // A valve that takes a display write but keeps its decades.
    void keepTheDecades()
    {
        mFix.valve->model.addHandler("J:07", [](SimValveState &s, const QByteArray &line) {
            const char decades = s.config.displayField.at(5);
            s.config.displayField = line.mid(4);
            s.config.displayField[5] = decades;
            return line;
        });
    }

    // Back to the store's defaults, announced or not.
    void resetStore()
    {
        mStore->setIsDrawCurrPos(true);
        mStore->setIsDrawTargetPos(true);
        mStore->setIsDrawCurrPressure(true);
        mStore->setIsDrawTargetPressure(true);
        mStore->setIsAutoScalePos(false);
        mStore->setIsAutoScalePressure(false);
        mStore->setChartMSecIdx(0);
        mStore->setUserPressureFixedN(0);
        mStore->setAutoScaleMinMargin(0.1);
    }

private slots:
    void initTestCase()
    {
        mFix.delivery = ScriptedValve::Delivery::Auto;
        mFix.initTestCase();
        mStore = LocalSettingSProvider::getInstance();
        mStore->start();
        QVERIFY(mStore->isStarted());
    }

    void init()
    {
        mFix.init();
        resetStore();
        mFix.valve->silence(""); // the provider's own load: not this test's business
        mFix.valve->answer("j:07");
        mFix.valve->answer("J:07");
        setField(displayField(1, 4, 0, 4));
    }

    void cleanup() { mFix.cleanup(); }

    // The first read shows what the valve holds, ends ready and announces the load once.
    void firstLoadShowsTheValve_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("resolutionIdx");
        QTest::addColumn<int>("unitIdx");
        QTest::addColumn<int>("axisIdx");
        QTest::addColumn<int>("decadesIdx");
        QTest::newRow("10000, Torr, linear, 5") << displayField(1, 4, 0, 4) << 1 << 4 << 0 << 4;
        QTest::newRow("100000, Pa, log, 1") << displayField(0, 0, 1, 0) << 0 << 0 << 1 << 0;
        QTest::newRow("100, psf, log, 3") << displayField(3, 8, 1, 2) << 3 << 8 << 1 << 2;
        QTest::newRow("resolution and decades outside the lists") << displayField(7, 2, 0, 9) << 0 << 2 << 0 << 0;
    }
    void firstLoadShowsTheValve()
    {
        QFETCH(QString, field);
        QFETCH(int, resolutionIdx);
        QFETCH(int, unitIdx);
        QFETCH(int, axisIdx);
        QFETCH(int, decadesIdx);
        setField(field);

        TIRBSettingsDlgModel model;
        QSignalSpy completed(&model, &TIRBSettingsDlgModel::signalEventCompletedLoad);
        QCOMPARE(model.strStatus(), QStringLiteral("Loading"));
        QCOMPARE(model.progress(), 50);
        QVERIFY(mFix.valve->requests().isEmpty()); // the read follows after 100 ms

        QTRY_VERIFY(isReady(model));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(model.strStatus(), QStringLiteral("ready"));
        QCOMPARE(model.progress(), 100);
        QCOMPARE(model.posResolutionIdx(), resolutionIdx);
        QCOMPARE(model.pressureDpUnitIdx(), unitIdx);
        QCOMPARE(model.pressureAxisMappingIdx(), axisIdx);
        QCOMPARE(model.pressureDecadesIdx(), decadesIdx);
        QCOMPARE(mFix.valve->commands(), QStringList {"j:07"});
        QCOMPARE(mFix.valve->requests().first().mRequester, static_cast<void *>(&model));
        QVERIFY(!model.isEdit());
    }

    // The access mode and the RS-232 test flag follow the provider's cache.
    void followsTheProvidersFlags()
    {
        TIRBSettingsDlgModel model;
        QCOMPARE(model.accessMode(), mFix.p->access());
        QCOMPARE(model.isRS232Test(), mFix.p->isRS232Test());
        QSignalSpy changed(&model, &TIRBSettingsDlgModel::signalEventChangedIsRS232Test);
        mFix.p->setIsRS232Test(!mFix.p->isRS232Test());
        QCOMPARE(model.isRS232Test(), mFix.p->isRS232Test());
        mFix.p->setIsRS232Test(!mFix.p->isRS232Test());
        QCOMPARE(model.isRS232Test(), mFix.p->isRS232Test());
        QCOMPARE(changed.count(), 2);
    }

    // A failed or refused read shows its text and is asked again until it succeeds.
    void failedAndRefusedReadsRepeat()
    {
        mFix.valve->fail("j:07", 1);
        mFix.valve->refuse("j:07", "E:07 busy", 1);
        mFix.valve->fail("j:07", 1);
        TIRBSettingsDlgModel model;
        QSignalSpy completed(&model, &TIRBSettingsDlgModel::signalEventCompletedLoad);
        QSignalSpy errors(&model, &TIRBSettingsDlgModel::signalEventChangedErrMsg);
        QTRY_VERIFY(isReady(model));
        QCOMPARE(mFix.valve->commands().size(), 4);
        QCOMPARE(errors.count(), 4);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("protocol error"));
        QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("E:07 busy"));
        QCOMPARE(errors.at(2).at(0).toString(), QStringLiteral("protocol error"));
        QCOMPARE(model.errMsg(), QString());
        QCOMPARE(completed.count(), 1);
    }

    // Apply writes "J:07", reads it back and flags what the valve did not take; a failed
    // write is repeated, a refused one shown, and the load is never announced again.
    void applyWritesAndReadsBack_data()
    {
        QTest::addColumn<QList<Reply>>("writes");
        QTest::addColumn<bool>("keepDecades");
        QTest::addColumn<int>("writeCount");
        QTest::addColumn<QString>("errMsg2");
        QTest::addColumn<QList<bool>>("flags"); // resolution, unit, axis mapping, decades

        QTest::newRow("valve takes all") << QList<Reply>() << false << 1 << QString()
                                         << QList<bool>({false, false, false, false});
        QTest::newRow("valve keeps its decades")
            << QList<Reply>() << true << 1 << QString() << QList<bool>({false, false, false, true});
        QTest::newRow("refused write") << QList<Reply>({Reply::Refuse}) << false << 1 << QStringLiteral("E:10 locked")
                                       << QList<bool>({true, true, true, true});
        QTest::newRow("two failed exchanges, then taken") << QList<Reply>({Reply::Fail, Reply::Fail}) << false << 3
                                                          << QString() << QList<bool>({false, false, false, false});
    }
    void applyWritesAndReadsBack()
    {
        QFETCH(QList<Reply>, writes);
        QFETCH(bool, keepDecades);
        QFETCH(int, writeCount);
        QFETCH(QString, errMsg2);
        QFETCH(QList<bool>, flags);
        for (Reply r : writes)
            mFix.valve->script("J:07", r, 1, "E:10 locked");
        if (keepDecades)
            keepTheDecades();

        TIRBSettingsDlgModel model;
        QSignalSpy completed(&model, &TIRBSettingsDlgModel::signalEventCompletedLoad);
        QTRY_VERIFY(isReady(model));
        model.onCommandSetEdit(true);
        QSignalSpy status(&model, &TIRBSettingsDlgModel::signalEventChangedStrStatus);

        kApply.to(model);
        QCOMPARE(model.strStatus(), QStringLiteral("writting"));
        QCOMPARE(model.progress(), 0);
        QTRY_VERIFY(isReady(model));

        const QString written = "J:07" + displayField(3, 2, 1, 2);
        QCOMPARE(mFix.valve->commands("J:07"), QStringList(QVector<QString>(writeCount, written).toList()));
        QCOMPARE(mFix.valve->commands().last(), QStringLiteral("j:07"));
        QStringList steps;
        for (const QList<QVariant> &s : status)
            steps << s.at(0).toString();
        QCOMPARE(steps, (QStringList {"writting", "Loading", "ready"}));

        QCOMPARE(model.errMsg2(), errMsg2);
        QCOMPARE((QList<bool> {model.errPosResolution(), model.errPressureDpUnit(), model.errPressureAxisMapping(),
                               model.errPressureDecades()}),
                 flags);
        QCOMPARE(model.isEdit(), flags.contains(true));
        // The PC options have no read-back: their flags never rise.
        QVERIFY(!model.errIsDrawCurrPos() && !model.errIsDrawTargetPos() && !model.errIsDrawCurrPressure() &&
                !model.errIsDrawTargetPressure() && !model.errChartMSec());
        // A read-back is compared, not shown.
        QCOMPARE(model.posResolutionIdx(), 1);
        QCOMPARE(model.pressureDecadesIdx(), 4);
        QCOMPARE(completed.count(), 1);

        // A second apply with the same values settles the decades flag the same way again.
        kApply.to(model);
        QTRY_VERIFY(isReady(model));
        QCOMPARE(model.errPressureDecades(), keepDecades);
        QCOMPARE(completed.count(), 1);
    }

    // A valve holding a unit or axis mode the dialog does not offer: the choices show no
    // selection (index -1), and Apply writes the valve's own value back instead of a field
    // that cannot be sent (which would fail on every repeat).
    void choicesWithoutSelectionGoBackUnchanged()
    {
        setField(displayField(0, 9, 3, 4));
        TIRBSettingsDlgModel model;
        QTRY_VERIFY(isReady(model));
        QCOMPARE(model.pressureDpUnitIdx(), 9);
        QCOMPARE(model.pressureAxisMappingIdx(), 3);

        Apply a = kApply;
        a.posResolutionIdx = 0; // the resolution choice without selection, plus one
        a.pressureDpUnitIdx = -1;
        a.axisIdx = -1;
        a.decadesIdx = -1;
        a.to(model);
        QTRY_VERIFY(isReady(model));
        QCOMPARE(mFix.valve->commands("J:07"), QStringList {"J:07" + displayField(0, 9, 3, 0)});
        QVERIFY(!model.errPressureDpUnit() && !model.errPressureAxisMapping() && !model.errPosResolution());
    }

    // Apply stores all nine PC options at once, announced each time, and the read-back
    // step shows the store's values in the model.
    void applyStoresTheNinePcOptions_data()
    {
        QTest::addColumn<int>("chartIdx");
        QTest::addColumn<qint64>("chartMSec");
        QTest::newRow("2 minutes") << 2 << qint64(120000);
        QTest::newRow("index 4") << 4 << qint64(30000);
        QTest::newRow("index -1") << -1 << qint64(30000);
    }
    void applyStoresTheNinePcOptions()
    {
        QFETCH(int, chartIdx);
        QFETCH(qint64, chartMSec);
        TIRBSettingsDlgModel model;
        QTRY_VERIFY(isReady(model));

        const char *const storeSignals[] = {
            SIGNAL(signalEventChangedIsDrawCurrPos()),      SIGNAL(signalEventChangedIsDrawTargetPos()),
            SIGNAL(signalEventChangedIsDrawCurrPressure()), SIGNAL(signalEventChangedIsDrawTargetPressure()),
            SIGNAL(signalEventChangedIsAutoScalePos()),     SIGNAL(signalEventChangedIsAutoScalePressure()),
            SIGNAL(signalEventChangedChartMSec()),          SIGNAL(signalEventChangedUserPressureFixedN()),
            SIGNAL(signalEventChangedAutoScaleMinMargin())};
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char *s : storeSignals)
            spies.push_back(std::make_unique<QSignalSpy>(mStore, s));

        Apply a = kApply;
        a.chartMSecIdx = chartIdx;
        for (int round = 1; round <= 2; ++round) { // the same values again are still stored and announced
            a.to(model);
            for (const auto &spy : spies)
                QCOMPARE(spy->count(), round);
            QTRY_VERIFY(isReady(model));
        }
        QCOMPARE(mStore->getIsDrawCurrPos(), false);
        QCOMPARE(mStore->getIsDrawTargetPos(), true);
        QCOMPARE(mStore->getIsDrawCurrPressure(), false);
        QCOMPARE(mStore->getIsDrawTargetPressure(), true);
        QCOMPARE(mStore->getIsAutoScalePos(), true);
        QCOMPARE(mStore->getIsAutoScalePressure(), true);
        QCOMPARE(mStore->getChartMSec(), chartMSec);
        QCOMPARE(mStore->getUserPressureFixedN(), 3);
        QCOMPARE(mStore->getAutoScaleMinMargin(), 0.5);

        QCOMPARE(model.isDrawCurrPos(), false);
        QCOMPARE(model.isAutoScalePressure(), true);
        QCOMPARE(model.chartMSecIdx(), chartMSec == 120000 ? 2 : 0);
        QCOMPARE(model.userPressureFixedN(), 3);
        QCOMPARE(model.autoScaleMinMargin(), 0.5);
    }

    // An Apply while the first read is still out: that read's reply is ignored, the write goes
    // out, and the load is never announced.
    void applyDuringTheFirstRead()
    {
        mFix.valve->hold("");
        TIRBSettingsDlgModel model;
        QSignalSpy completed(&model, &TIRBSettingsDlgModel::signalEventCompletedLoad);
        QTRY_COMPARE(mFix.valve->commands(), QStringList {"j:07"});
        kApply.to(model);
        mFix.valve->release(); // the first read's reply, now at the write step
        QCOMPARE(model.step(), int(TIRBSettingsDlgModel::StepWrite));
        QCOMPARE(model.posResolutionIdx(), 1);

        mFix.valve->hold("", false);
        QTRY_VERIFY(isReady(model));
        QCOMPARE(mFix.valve->commands(), (QStringList {"j:07", "J:07" + displayField(3, 2, 1, 2), "j:07"}));
        QVERIFY(!model.isEdit());
        QCOMPARE(completed.count(), 0);
    }

    // Replies meant for others, or for the provider's own load, are not taken.
    void repliesForOthersAreIgnored()
    {
        mFix.valve->hold("");
        TIRBSettingsDlgModel model;
        QTRY_COMPARE(mFix.valve->held().size(), 1);
        ValveResponseDisplayConfigDto other(mFix.valve->held().first());
        other.mRequester = mFix.p;
        model.onValveReadedDisplayConfig(other);
        QCOMPARE(model.step(), int(TIRBSettingsDlgModel::StepRead));
        ValveResponseDto write(mFix.valve->held().first());
        model.onValveWrittenDisplayConfig(write); // a write reply at the read step
        QCOMPARE(model.step(), int(TIRBSettingsDlgModel::StepRead));
        mFix.valve->release();
        QVERIFY(isReady(model));
    }

    // Closing the dialog reloads the provider's cache, even with a write still out, whose
    // reply then reaches nobody.
    void destroyingReloads()
    {
        std::unique_ptr<TIRBSettingsDlgModel> model = std::make_unique<TIRBSettingsDlgModel>();
        QTRY_VERIFY(isReady(*model));
        mFix.valve->hold("");
        kApply.to(*model);
        QTRY_COMPARE(mFix.valve->held().size(), 1);

        QSignalSpy requests(mFix.p, &ValveSProvider::signalCommandRequest);
        QSignalSpy written(mFix.p, &ValveSProvider::signalEventWrittenDisplayConfig);
        model.reset();
        QCOMPARE(requests.count(), 1);
        const ValveRequestDto reload = requests.first().at(0).value<ValveRequestDto>();
        QCOMPARE(reload.mCommand, QStringLiteral("i:83"));
        QCOMPARE(reload.mRequester, static_cast<void *>(mFix.p));

        mFix.valve->release();
        QCOMPARE(written.count(), 0);
    }

    // The dialog: choices show the load, a change marks the edit, Apply sends what is chosen
    // (and nothing without a change), a read-back that differs paints its choice red.
    void dialogAppliesItsChoices()
    {
        setField(displayField(0, 4, 0, 4)); // 100000: no selection in the resolution choice
        keepTheDecades();
        QString errors;
        DialogView view;
        QVERIFY2(view.open("TIRBSettingsDlg", &errors), qPrintable(errors));
        QPointer<QObject> dialog = view.dialog;
        auto *model = dialog->property("model").value<TIRBSettingsDlgModel *>();
        QVERIFY(model);
        QObject *apply = find(dialog, "applyButton");
        QVERIFY(!apply->property("enabled").toBool());
        auto combo = [&](const char *name) { return find(dialog, name)->property("combo").value<QObject *>(); };

        QTRY_VERIFY(isReady(*model));
        QVERIFY(apply->property("enabled").toBool());
        QCOMPARE(combo("resolutionChoice")->property("currentIndex").toInt(), -1);
        QCOMPARE(combo("unitChoice")->property("currentIndex").toInt(), 4);
        QCOMPARE(combo("decadesChoice")->property("currentIndex").toInt(), 4);
        QCOMPARE(combo("currPosChoice")->property("currentIndex").toInt(), 1);
        QVERIFY(!model->isEdit());

        // Nothing changed: Apply sends nothing.
        click(apply);
        QCOMPARE(mFix.valve->commands("J:07").size(), 0);

        QObject *decades = combo("decadesChoice");
        decades->setProperty("currentIndex", 1);
        QMetaObject::invokeMethod(decades, "activated", Q_ARG(int, 1));
        QVERIFY(model->isEdit());
        QVERIFY(find(dialog, "editIndicator")->property("visible").toBool());
        // Typed but not confirmed: Apply takes it within the field's bounds.
        QObject *precisionField = find(dialog, "precisionField")->property("field").value<QObject *>();
        find(precisionField, "textField")->setProperty("text", "99");
        QObject *timeInterval = combo("timeIntervalChoice");
        timeInterval->setProperty("currentIndex", 3);
        click(apply);
        QTRY_VERIFY(isReady(*model));
        QCOMPARE(mStore->getUserPressureFixedN(), 8);
        QCOMPARE(mStore->getChartMSec(), qint64(300000));
        QCOMPARE(mStore->getIsDrawCurrPos(), true);
        QCOMPARE(mStore->getAutoScaleMinMargin(), 0.1);
        // 100000 goes back unchanged; the valve kept its decades.
        QCOMPARE(mFix.valve->commands("J:07"), QStringList {"J:07" + displayField(0, 4, 0, 1)});
        QVERIFY(model->errPressureDecades());
        QCOMPARE(decades->property("textColor").value<QColor>(), QColor("#FF0000"));
        QCOMPARE(combo("unitChoice")->property("textColor").value<QColor>(), QColor("#000000"));
        QVERIFY(model->isEdit());

        QVERIFY(view.close());
    }
};

QTEST_MAIN(TestTIRBSettingsDlg)
#include "tst_tirbsettingsdlg.moc"
