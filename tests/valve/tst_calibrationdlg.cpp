#include "command/ValveSProvider.h"
#include "support/ScriptedValve.h"
#include "valve/ValveCalibrationExDlgModel.h"
#include "valve/ValveCariblationDlgModel.h"

#include <QtTest>

#include <memory>

// Both ADC calibration dialogs at the provider's boundary, against a scripted valve: the newer
// one with a channel code per button, the older one with one gain and one zero command and the
// sensor zero adjustment written through the sensor configuration.
namespace {

using Reply = ScriptedValve::Reply;

bool isIdle(const ValveCalibrationExDlgModel &m)
{
    return m.step() == ValveCalibrationExDlgModel::StepIdle;
}

bool isReady(const ValveCariblationDlgModel &m)
{
    return m.step() == ValveCariblationDlgModel::StepReady;
}

} // namespace

class TestCalibrationDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *mProvider = nullptr;
    std::unique_ptr<ScriptedValve> mValve;

    // An older-firmware model that has taken its first configuration reply.
    std::unique_ptr<ValveCariblationDlgModel> loadedOlder()
    {
        auto model = std::make_unique<ValveCariblationDlgModel>();
        QSignalSpy progress(model.get(), &ValveCariblationDlgModel::signalEventChangedProgress);
        if (!progress.wait(5000) || !isReady(*model))
            return nullptr;
        mValve->sent.clear();
        return model;
    }

private slots:
    void initTestCase() { mProvider = testProvider(); }

    void init()
    {
        mValve = std::make_unique<ScriptedValve>(mProvider, ScriptedValve::Delivery::Auto);
        SimValveConfig &config = mValve->model.state().config;
        config.sensorOp = 2;
        config.zeroEnable = true;
        config.ratio = 2500;
    }

    void cleanup() { mValve.reset(); }

    // Each button sends "G:" with its channel's code and ends with one result; a text outside
    // the table sends nothing.
    void buttonsSendTheirChannelCodes_data()
    {
        QTest::addColumn<bool>("zero");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command"); // empty: nothing is sent
        QTest::newRow("gain, sensor 01") << false << "Sensor 01"
                                         << "G:01";
        QTest::newRow("gain, sensor 02") << false << "Sensor 02"
                                         << "G:02";
        QTest::newRow("gain, analog input") << false << "Analog input"
                                            << "G:03";
        QTest::newRow("zero, sensor 01") << true << "Sensor 01"
                                         << "G:11";
        QTest::newRow("zero, sensor 02") << true << "Sensor 02"
                                         << "G:12";
        QTest::newRow("zero, analog input") << true << "Analog input"
                                            << "G:13";
        QTest::newRow("unknown button") << false << "Sensor 03"
                                        << "";
        QTest::newRow("other case") << true << "sensor 01"
                                    << "";
        QTest::newRow("no text") << true << ""
                                 << "";
    }
    void buttonsSendTheirChannelCodes()
    {
        QFETCH(bool, zero);
        QFETCH(QString, button);
        QFETCH(QString, command);
        ValveCalibrationExDlgModel model;
        QCOMPARE(model.strStatus(), QStringLiteral("ready"));
        QCOMPARE(model.progress(), 100);
        QSignalSpy result(&model, &ValveCalibrationExDlgModel::signalEventResult);
        if (zero)
            model.onCommandZeroCalibration(button);
        else
            model.onCommandGainCalibration(button);
        if (command.isEmpty()) {
            QVERIFY(isIdle(model));
            QCOMPARE(model.progress(), 100);
            // Nothing is pending: the next good press is the only command that goes out.
            model.onCommandGainCalibration("Sensor 01");
            QVERIFY(result.wait(1000));
            QCOMPARE(mValve->sent, QStringList {"G:01"});
            return;
        }
        QCOMPARE(model.strStatus(), QStringLiteral("writting"));
        QCOMPARE(model.progress(), 50);
        QVERIFY(result.wait(1000));
        QCOMPARE(mValve->sent, QStringList {command});
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.at(0).at(0).toBool(), true);
        QCOMPARE(model.errMsg(), QString());
        QCOMPARE(model.strStatus(), QStringLiteral("ready"));
        QCOMPARE(model.progress(), 100);
    }

    // A failed exchange sends the command again, with no result meanwhile; a refusal ends the run.
    void failedExchangesRepeatARefusalEnds_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("refused");
        QTest::newRow("two failures, then accepted") << 2 << false;
        QTest::newRow("one failure, then refused") << 1 << true;
    }
    void failedExchangesRepeatARefusalEnds()
    {
        QFETCH(int, failures);
        QFETCH(bool, refused);
        mValve->fail("G:", failures);
        if (refused)
            mValve->refuse("G:", "E:000050", 1);
        ValveCalibrationExDlgModel model;
        QSignalSpy result(&model, &ValveCalibrationExDlgModel::signalEventResult);
        QSignalSpy progress(&model, &ValveCalibrationExDlgModel::signalEventChangedProgress);
        model.onCommandGainCalibration("Sensor 02");
        QVERIFY(result.wait(3000));
        QCOMPARE(mValve->sent.size(), failures + 1);
        QVERIFY(mValve->sent.count("G:02") == failures + 1);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.at(0).at(0).toBool(), !refused);
        QCOMPARE(result.at(0).at(1).toString(), refused ? QStringLiteral("E:000050") : QString());
        QCOMPARE(model.errMsg(), refused ? QStringLiteral("E:000050") : QString());
        QCOMPARE(progress.count(), 2); // 50 once for the whole run, then 100
        QCOMPARE(model.strStatus(), QStringLiteral("ready"));
    }

    // The older dialog reads the configuration first: 75 % and no command taken until the reply.
    void olderReadsTheConfigurationFirst()
    {
        mValve->hold("i:01");
        ValveCariblationDlgModel model;
        QCOMPARE(model.progress(), 75);
        QCOMPARE(model.strStatus(), QStringLiteral("writting"));
        QTRY_COMPARE(mValve->held().size(), 1);
        model.onCommandGainCalibration();
        model.onCommandZeroCalibration();
        model.onCommandZeroEnable(false);
        QCOMPARE(model.progress(), 75);
        mValve->hold("i:01", false);
        mValve->release();
        QVERIFY(isReady(model));
        QVERIFY(model.isZeroEnable());
        QCOMPARE(model.progress(), 100);
        QCOMPARE(mValve->sent, QStringList {"i:01"});
    }

    // Gain sends exactly "G:", zero exactly "Z:", each ending with one result.
    void olderCalibrations_data()
    {
        QTest::addColumn<bool>("zero");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("errMsg");
        QTest::newRow("gain") << false << Reply::Answer << QStringList {"G:"} << "";
        QTest::newRow("gain refused") << false << Reply::Refuse << QStringList {"G:"} << "E:000051";
        QTest::newRow("gain failed once") << false << Reply::Fail << QStringList {"G:", "G:"} << "";
        QTest::newRow("zero") << true << Reply::Answer << QStringList {"Z:"} << "";
        QTest::newRow("zero refused") << true << Reply::Refuse << QStringList {"Z:"} << "E:000051";
        QTest::newRow("zero failed once") << true << Reply::Fail << QStringList {"Z:", "Z:"} << "";
    }
    void olderCalibrations()
    {
        QFETCH(bool, zero);
        QFETCH(Reply, reply);
        QFETCH(QStringList, sent);
        QFETCH(QString, errMsg);
        auto model = loadedOlder();
        QVERIFY(model);
        mValve->script(zero ? "Z:" : "G:", reply, 1, "E:000051");
        QSignalSpy result(model.get(), &ValveCariblationDlgModel::signalEventResult);
        if (zero)
            model->onCommandZeroCalibration();
        else
            model->onCommandGainCalibration();
        QCOMPARE(model->progress(), zero ? 0 : 25);
        QVERIFY(result.wait(3000));
        QCOMPARE(mValve->sent, sent);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.at(0).at(0).toBool(), errMsg.isEmpty());
        QCOMPARE(result.at(0).at(1).toString(), errMsg);
        QCOMPARE(model->errMsg(), errMsg);
        QVERIFY(isReady(*model));
        QCOMPARE(model->progress(), 100);
    }

    // The zero-enable command writes back the sensor operation and ratio the valve reported,
    // with only the zero digit changed, then shows what the valve holds; a refusal still ends
    // ready with the valve's unchanged state.
    void olderZeroEnableChangesOnlyItsDigit_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("zeroEnable");
        QTest::addColumn<QStringList>("errMsgs");
        QTest::newRow("taken") << Reply::Answer << QStringList {"s:0120002500", "i:01"} << false << QStringList();
        QTest::newRow("refused") << Reply::Refuse << QStringList {"s:0120002500", "i:01"} << true
                                 << QStringList {"E:000052", ""};
        QTest::newRow("failed once") << Reply::Fail << QStringList {"s:0120002500", "s:0120002500", "i:01"} << false
                                     << QStringList();
    }
    void olderZeroEnableChangesOnlyItsDigit()
    {
        QFETCH(Reply, reply);
        QFETCH(QStringList, sent);
        QFETCH(bool, zeroEnable);
        QFETCH(QStringList, errMsgs);
        // The provider's cached sensor operation (the load's) differs from the valve's now.
        QVERIFY(mProvider->sensorOperation() != mValve->model.state().config.sensorOp);
        auto model = loadedOlder();
        QVERIFY(model);
        QVERIFY(model->isZeroEnable());
        mValve->script("s:01", reply, 1, "E:000052");
        QSignalSpy errors(model.get(), &ValveCariblationDlgModel::signalEventChangedErrMsg);
        QSignalSpy progress(model.get(), &ValveCariblationDlgModel::signalEventChangedProgress);
        model->onCommandZeroEnable(false);
        QCOMPARE(model->progress(), 50);
        QTRY_VERIFY(isReady(*model));
        QCOMPARE(mValve->sent, sent);
        QCOMPARE(model->isZeroEnable(), zeroEnable);
        QCOMPARE(mValve->model.state().config.ratio, 2500);
        QCOMPARE(mValve->model.state().config.sensorOp, 2);
        QStringList shown;
        for (const QList<QVariant> &e : errors)
            shown << e.at(0).toString();
        QCOMPARE(shown, errMsgs);
        QCOMPARE(progress.last().at(0).toInt(), 100);
    }

    // The simulated valve takes the codes both dialogs send and refuses any other; its sensor
    // zero zeroes the offsets only with the zero adjustment on.
    void simulatedValveCalibrations_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("taken");
        for (const char *code : {"", "01", "02", "03", "11", "12", "13"})
            QTest::newRow(qPrintable(QString("G:") + code)) << QByteArray("G:") + code << true;
        for (const char *code : {"04", "10", "14", "0A1", "1"})
            QTest::newRow(qPrintable(QString("G:") + code)) << QByteArray("G:") + code << false;
    }
    void simulatedValveCalibrations()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, taken);
        ValveSimModel valve;
        QCOMPARE(!valve.reply(line, 0).startsWith("E:"), taken);
        for (bool zeroEnable : {false, true}) {
            valve.state().config.zeroEnable = zeroEnable;
            valve.state().config.sensorOffset[1] = 45;
            valve.state().config.liveOffset[0] = 12;
            QCOMPARE(valve.reply("Z:", 0), QByteArray("Z:"));
            QCOMPARE(valve.reply("i:61", 0), zeroEnable ? QByteArray("i:6100000000") : QByteArray("i:6100000045"));
            QCOMPARE(valve.state().config.liveOffset[0], zeroEnable ? 0 : 12);
        }
    }

    // A refused configuration read shows its text and is asked again until it is answered.
    void olderRefusedReadRepeats()
    {
        mValve->refuse("i:01", "E:000053", 2);
        ValveCariblationDlgModel model;
        QSignalSpy errors(&model, &ValveCariblationDlgModel::signalEventChangedErrMsg);
        QTRY_VERIFY(isReady(model));
        QCOMPARE(mValve->sent, (QStringList {"i:01", "i:01", "i:01"}));
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("E:000053"));
        QCOMPARE(model.errMsg(), QString());
    }
};

QTEST_MAIN(TestCalibrationDlg)
#include "tst_calibrationdlg.moc"
