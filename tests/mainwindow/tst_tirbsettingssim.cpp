#include "base/LocalSettingSProvider.h"
#include "command/ValveSProvider.h"
#include "mainwindow/TIRBSettingsDlgModel.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// The display settings model against the simulated valve through the real chain: what Apply
// writes is what the valve holds, a refusal is shown with what the valve kept, and closing
// the dialog brings the provider's cache up to date.
class TestTIRBSettingsSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;

    static bool isReady(const TIRBSettingsDlgModel &m) { return m.step() == TIRBSettingsDlgModel::StepReady; }

    static void apply(TIRBSettingsDlgModel &m, int resIdx, int unit, int axis, int decIdx)
    {
        m.onCommandApply(resIdx, unit, true, true, true, true, axis, decIdx, false, false, 0, 2, 0.2);
    }

private slots:
    void initTestCase()
    {
        p = chainProvider(mEnv);
        LocalSettingSProvider::getInstance()->start();
    }

    void applyReachesTheValveAndTheCache()
    {
        ValveSimulator sim;
        sim.withState([](SimValveState &s) { s.config.displayField = "112210000000000000000000"; });
        QVERIFY(startAndLoad(p, sim));
        QCOMPARE(p->positionResolution(), 10000);

        auto model = std::make_unique<TIRBSettingsDlgModel>();
        QSignalSpy completed(model.get(), &TIRBSettingsDlgModel::signalEventCompletedLoad);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*model), 5000);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(model->posResolutionIdx(), 1);
        QCOMPARE(model->pressureDpUnitIdx(), 2);
        QCOMPARE(model->pressureAxisMappingIdx(), 1);
        QCOMPARE(model->pressureDecadesIdx(), 0);

        // 100, Torr, linear, 4 decades.
        apply(*model, 3, 4, 0, 3);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*model), 5000);
        QCOMPARE(sim.state().config.displayField, QByteArray("312403000000000000000000"));
        QCOMPARE(model->errMsg2(), QString());
        QVERIFY(!model->errPosResolution() && !model->errPressureDpUnit() && !model->errPressureAxisMapping() &&
                !model->errPressureDecades());
        QVERIFY(!model->isEdit());

        // A refused write: the text is shown and the read-back marks every option not taken.
        sim.setReplyOverride("J:07", "E:000041");
        apply(*model, 1, 2, 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*model), 5000);
        sim.clearReplyOverrides();
        QCOMPARE(model->errMsg2(), QStringLiteral("E:000041"));
        QCOMPARE((QList<bool> {model->errPosResolution(), model->errPressureDpUnit(), model->errPressureAxisMapping(),
                               model->errPressureDecades()}),
                 (QList<bool> {true, true, true, true}));
        QVERIFY(model->isEdit());
        QCOMPARE(sim.state().config.displayField, QByteArray("312403000000000000000000"));
        QCOMPARE(completed.count(), 1);

        // Closing reloads: the cache, and the main window with it, shows the valve's new setting.
        model.reset();
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
        QCOMPARE(p->positionResolution(), 100);
        QCOMPARE(p->pressureDpUnit(), 4);
        QCOMPARE(p->pressureAxisMode(), 0);
        QCOMPARE(p->pressureDecades(), 4);
        p->stop();
    }
};

QTEST_MAIN(TestTIRBSettingsSim)
#include "tst_tirbsettingssim.moc"
