#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupProfibusDlgModel.h"
#include "pressure/PressureCtrlFloatSetupDlgModel.h"
#include "sensor/SensorSetupExFixture.h"
#include "valve/AdvancedToolDiskHoriCalibDlgModel.h"
#include "valve/ValveSetupDlgModel.h"

#include <QtTest>

#include <functional>
#include <memory>

// The setup dialogs' ranged fields, one rule: a value outside its range is refused in the
// dialog with the range named, and nothing goes to the valve; a value at its bound is sent.
using DialogTestDriver::answerUntil;

namespace {

// Loads the dialog from the simulated valve, sets the one field to the value and applies.
using Apply = std::function<std::unique_ptr<DialogModelBase>(ScriptedValve &, double)>;

bool isReady(const DialogModelBase &m)
{
    return m.progress() == 100 && !m.isStepTimerActive();
}

template<typename Model> std::unique_ptr<Model> loaded(ScriptedValve &valve)
{
    return DialogTestDriver::loadedModel<Model>(valve, [](const Model &m) { return isReady(m); });
}

std::unique_ptr<DialogModelBase> applySpeed(ScriptedValve &valve, double value)
{
    valve.model.state().config.maxSpeed = 2500;
    ValveSProvider::getInstance()->readValveMaxSpeed(nullptr, 0);
    valve.pumpAll();
    auto m = loaded<ValveSetupDlgModel>(valve);
    if (m)
        m->onCommandApply(int(value), m->targetPosSync(), m->eventSync(), m->syncMode(), m->strokeLimitation(),
                          m->targetPosPowerFail(), m->targetPosNetworkFail());
    return m;
}

// One value of the extended pressure-control setup, edited in the fields the load filled.
std::unique_ptr<DialogModelBase> applyPressureCtrl(ScriptedValve &valve, PressureCtrlFloatSetupDlgModel::Value n,
                                                   double value)
{
    using Model = PressureCtrlFloatSetupDlgModel;
    auto m = loaded<Model>(valve);
    if (!m)
        return nullptr;
    QString texts[Model::ValueCount] = {
        {}, m->adapGainFactor(), m->adapDeltaFactor(), m->adapSensorDelay(), m->adapRampTime(),
        {}, m->fixed1PGain(),    m->fixed1IGain(),     m->fixed1RampTime(),  {},
        {}, m->fixed2PGain(),    m->fixed2IGain(),     m->fixed2RampTime()};
    texts[n] = QString::number(value, 'f', 4);
    switch (n) {
    case Model::IdxAdapGainFactor: m->onCommandSetEditAdapGainFactor(); break;
    case Model::IdxAdapSensorDelay: m->onCommandSetEditAdapSensorDelay(); break;
    case Model::IdxFixed2RampTime: m->onCommandSetEditFixed2RampTime(); break;
    default: return nullptr;
    }
    m->onCommandApply(m->selControl(), texts[1], texts[2], texts[3], texts[4], m->adapRampMode(), texts[6], texts[7],
                      texts[8], m->fixed1RampMode(), m->fixed1CtrlDir(), texts[11], texts[12], texts[13],
                      m->fixed2RampMode(), m->fixed2CtrlDir());
    return m;
}

std::unique_ptr<DialogModelBase> applyNodeAddr(ScriptedValve &valve, double value)
{
    simSetInterface(valve.model.state().config, simInterfaceCode("profibus"));
    auto m = loaded<InterfaceSetupProfibusDlgModel>(valve);
    if (m)
        m->onCommandApply(m->diFunction(), m->diMode(), m->diInput(), m->doFunction(), m->doMode(), m->doOutput(),
                          int(value));
    return m;
}

// Sensor port 1's zero-adjust offset against the limits -5 % and 5 %.
std::unique_ptr<DialogModelBase> applyOffset(ScriptedValve &valve, double value)
{
    using namespace SensorSetupExFixture;
    auto m = loaded<FastModel>(valve);
    if (!m)
        return nullptr;
    Shown shown(*m);
    shown.s01ZeroAdjOffsetLimMin = QStringLiteral("-5.00");
    shown.s01ZeroAdjOffsetLimMax = QStringLiteral("5.00");
    shown.s01ZeroAdjOffsetValue = QString::number(value, 'f', 2);
    m->onCommandSetEditS01ZeroAdjOffsetValue();
    shown.applyTo(*m);
    return m;
}

// The disk calibration's sync offset (-10000 … 10000) and position (0 … 10000).
std::unique_ptr<DialogModelBase> applySyncOffset(ScriptedValve &valve, double value)
{
    auto m = loaded<AdvancedToolDiskHoriCalibDlgModel>(valve);
    if (m)
        m->onCommandSetSyncOffset(int(value));
    return m;
}

std::unique_ptr<DialogModelBase> applyPosition(ScriptedValve &valve, double value)
{
    auto m = loaded<AdvancedToolDiskHoriCalibDlgModel>(valve);
    if (m)
        m->onCommandPosition(int(value));
    return m;
}

Apply pressureCtrl(PressureCtrlFloatSetupDlgModel::Value n)
{
    return [n](ScriptedValve &valve, double value) { return applyPressureCtrl(valve, n, value); };
}

QString outOfRange(const char *range)
{
    return QStringLiteral("value out of range: ") + QString::fromUtf8(range);
}

} // namespace
Q_DECLARE_METATYPE(Apply)

class TestValueRanges : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    void outOfRangeIsRefused_data()
    {
        using PC = PressureCtrlFloatSetupDlgModel;
        QTest::addColumn<Apply>("apply");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("refusal"); // empty: the value is taken
        QTest::addColumn<QString>("write"); // the head of the value's write

        QTest::newRow("speed above the valve's maximum")
            << Apply(applySpeed) << 5000.0 << outOfRange("0 … 2500") << "V:00";
        QTest::newRow("negative speed") << Apply(applySpeed) << -1.0 << outOfRange("0 … 2500") << "V:00";
        QTest::newRow("speed at the maximum") << Apply(applySpeed) << 2500.0 << QString() << "V:002500";
        QTest::newRow("gain factor 200") << pressureCtrl(PC::IdxAdapGainFactor) << 200.0 << outOfRange("0 … 100")
                                         << "s:02A04";
        QTest::newRow("gain factor 100") << pressureCtrl(PC::IdxAdapGainFactor) << 100.0 << QString() << "s:02A04";
        QTest::newRow("negative gain factor")
            << pressureCtrl(PC::IdxAdapGainFactor) << -0.5 << outOfRange("0 … 100") << "s:02A04";
        QTest::newRow("sensor delay 1.5 s")
            << pressureCtrl(PC::IdxAdapSensorDelay) << 1.5 << outOfRange("0 … 1") << "s:02A00";
        QTest::newRow("ramp time 10001 s")
            << pressureCtrl(PC::IdxFixed2RampTime) << 10001.0 << outOfRange("0 … 10000") << "s:02C01";
        QTest::newRow("node address 200") << Apply(applyNodeAddr) << 200.0 << outOfRange("0 … 125") << "s:20";
        QTest::newRow("node address 125") << Apply(applyNodeAddr) << 125.0 << QString() << "s:20125";
        QTest::newRow("offset -50 %") << Apply(applyOffset) << -50.0 << outOfRange("-5 … 5") << "s:12130";
        QTest::newRow("offset 5 %") << Apply(applyOffset) << 5.0 << QString() << "s:12130";
        QTest::newRow("sync offset -10001")
            << Apply(applySyncOffset) << -10001.0 << outOfRange("-10000 … 10000") << "a:9901";
        QTest::newRow("sync offset -10000") << Apply(applySyncOffset) << -10000.0 << QString() << "a:9901";
        QTest::newRow("disk position 10001") << Apply(applyPosition) << 10001.0 << outOfRange("0 … 10000") << "R:";
        QTest::newRow("negative disk position") << Apply(applyPosition) << -1.0 << outOfRange("0 … 10000") << "R:";
        QTest::newRow("disk position 10000") << Apply(applyPosition) << 10000.0 << QString() << "R:100000";
    }
    void outOfRangeIsRefused()
    {
        QFETCH(Apply, apply);
        QFETCH(double, value);
        QFETCH(QString, refusal);
        QFETCH(QString, write);
        std::unique_ptr<DialogModelBase> m = apply(*mFix.valve, value);
        QVERIFY(m);
        QCOMPARE(m->errMsg2(), refusal);
        const auto written = [&] { return !mFix.valve->sent.filter(QRegularExpression('^' + write)).isEmpty(); };
        if (refusal.isEmpty()) {
            QVERIFY(answerUntil(*mFix.valve, written));
            return;
        }
        // Nothing queued and nothing to come: the Apply was never taken.
        QCOMPARE(mFix.valve->pending(), 0);
        QVERIFY(!m->isStepTimerActive());
        QVERIFY(mFix.valve->sent.isEmpty());
    }

    // In the dialog: after a refused value its field shows again what the valve has, while the
    // refusal names the range; a value the user typed never stays as if it had been taken.
    void refusedFieldShowsTheApplied_data()
    {
        QTest::addColumn<QByteArray>("dialog");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("valve speed") << QByteArray("ValveSetupDlg") << QByteArray("speedField") << "5000"
                                     << "750" << outOfRange("0 … 2500");
        QTest::newRow("node address") << QByteArray("InterfaceSetupProfibusDlg") << QByteArray("nodeAddrField") << "200"
                                      << "5" << outOfRange("0 … 125");
        QTest::newRow("sync offset") << QByteArray("AdvancedToolDiskHoriCalibDlg") << QByteArray("syncOffsetField")
                                     << "-20000"
                                     << "150" << outOfRange("-10000 … 10000");
        QTest::newRow("disk position") << QByteArray("AdvancedToolDiskHoriCalibDlg") << QByteArray("positionField")
                                       << "12000"
                                       << "2000" << outOfRange("0 … 10000");
        QTest::newRow("gain factor") << QByteArray("PressureCtrlFlotSetupDlg") << QByteArray("adapGainFactorField")
                                     << "200"
                                     << "1.2500" << outOfRange("0 … 100");
        QTest::newRow("sensor delay") << QByteArray("PressureCtrlFlotSetupDlg") << QByteArray("adapSensorDelayField")
                                      << "1.50"
                                      << "0.15" << outOfRange("0 … 1");
        QTest::newRow("sensor offset") << QByteArray("SensorSetupExDlg") << QByteArray("offsetValue") << "-50.00"
                                       << "0.12" << outOfRange("-5 … 5");
    }
    void refusedFieldShowsTheApplied()
    {
        QFETCH(QByteArray, dialog);
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        SimValveState &s = mFix.valve->model.state();
        s.valveSpeed = 750;
        s.config.maxSpeed = 2500;
        s.maintenance.params[AdvancedToolDiskHoriCalibDlgModel::kSyncOffsetParam] = 150;
        simSetInterface(s.config, simInterfaceCode("profibus"));
        // A valve in local access: Apply runs without the change-access dialog.
        loadedTestProvider();
        s.access = ValveEnumDef::ACCESS_LOCAL;
        s.position = s.targetPosition = 20000;
        mFix.valve->pollStatus();
        mFix.p->readValveMaxSpeed(nullptr, 0);
        mFix.valve->pumpAll();

        DialogTestDriver::View view;
        QVERIFY(view.open(dialog));
        auto *m = view.model<DialogModelBase>();
        QVERIFY(m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QObject *input = view.item(field)->property("field").value<QObject *>();
        QObject *text = QmlKit::find(input, "textField");
        QCOMPARE(text->property("text").toString(), shown);
        mFix.valve->sent.clear();

        text->setProperty("text", typed);
        QMetaObject::invokeMethod(view.item(field), "edited"); // as typing tells the dialog
        m->onCommandSetEdit(true);
        if (field == "positionField")
            QMetaObject::invokeMethod(input, "commit");
        else
            QMetaObject::invokeMethod(view.item("applyButton"), "click");
        QCOMPARE(m->errMsg2(), refusal);
        QCOMPARE(text->property("text").toString(), shown);
        QVERIFY(mFix.valve->sent.isEmpty());
        QCOMPARE(mFix.valve->pending(), 0);
        view.close();
    }
};

QTEST_MAIN(TestValueRanges)
#include "tst_valueranges.moc"
