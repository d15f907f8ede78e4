#include "command/ValveSProvider.h"
#include "pressure/ControlZeroDlgModel.h"
#include "support/ScriptedValve.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The sensor zero dialog at the provider's boundary, against a scripted valve: the endless read
// cycle chosen by the sensor operation, the three commands that interrupt it, and the ratio
// the zero enable writes back.
namespace {

using Reply = ScriptedValve::Reply;

enum class Command { Open, ZeroEnable, Zero };

} // namespace

Q_DECLARE_METATYPE(Command)

class TestControlZeroDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *mProvider = nullptr;
    std::unique_ptr<ScriptedValve> mValve;

    // The sensor operation as the provider's load keeps it.
    void setSensorOperation(int op)
    {
        mValve->model.state().config.sensorOp = op;
        mProvider->readSensorConfig(mProvider, 0);
        QTRY_COMPARE(mProvider->sensorOperation(), op);
        mValve->sent.clear();
    }

    static bool passEnded(const ControlZeroDlgModel &m) { return m.strStatus().startsWith("scan-rate "); }

    // A model whose first pass has ended and whose first configuration reply has been taken.
    std::unique_ptr<ControlZeroDlgModel> monitoringModel()
    {
        auto model = std::make_unique<ControlZeroDlgModel>();
        // Taken once the request after it has gone out.
        const bool read = QTest::qWaitFor([this] {
            const int at = mValve->sent.indexOf("i:01");
            return at >= 0 && mValve->sent.size() > at + 1;
        });
        return read ? std::move(model) : nullptr;
    }

    static void press(ControlZeroDlgModel &m, Command c)
    {
        switch (c) {
        case Command::Open: m.onCommandOpenValve(); break;
        case Command::ZeroEnable: m.onCommandZeroEnable(); break;
        case Command::Zero: m.onCommandZero(); break;
        }
    }

private slots:
    void initTestCase() { mProvider = loadedTestProvider(); }

    void init()
    {
        mValve = std::make_unique<ScriptedValve>(mProvider, ScriptedValve::Delivery::Auto);
        setSensorOperation(ValveEnumDef::SENSOROP_02_SENSOR_LOW_02_HIGHT_01);
    }

    void cleanup() { mValve.reset(); }

    // The sensor operation decides which offsets are read; the first pass reads only those.
    void readCycleFollowsTheSensorOperation_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QStringList>("cycle");
        const QStringList both {"i:60", "i:61", "i:01", "i:60", "i:61", "i:01", "i:60"};
        QTest::newRow("no sensor") << 0 << both;
        QTest::newRow("sensor 1 only") << 1 << QStringList {"i:60", "i:01", "i:60", "i:01", "i:60", "i:01", "i:60"};
        QTest::newRow("two sensors") << 2 << both;
        QTest::newRow("sensor 2 only") << 3 << QStringList {"i:61", "i:01", "i:61", "i:01", "i:61", "i:01", "i:61"};
        QTest::newRow("two sensors, crossed") << 4 << both;
    }
    void readCycleFollowsTheSensorOperation()
    {
        QFETCH(int, op);
        QFETCH(QStringList, cycle);
        setSensorOperation(op);
        ControlZeroDlgModel model;
        QCOMPARE(model.sensorOp(), op);
        QTRY_VERIFY_WITH_TIMEOUT(mValve->sent.size() >= cycle.size(), 10000);
        QCOMPARE(mValve->sent.mid(0, cycle.size()), cycle);
        if (op != 3)
            QCOMPARE(model.sensor01Offset(), -123);
        if (op != 1)
            QCOMPARE(model.sensor02Offset(), 45);
        QCOMPARE(model.zeroEnable(), 1);
    }

    // The first pass shows "loading" at 80 % and then 100 %; from then on each pass ends with the
    // scan-rate text, the progress staying at 100.
    void firstPassThenScanRate()
    {
        ControlZeroDlgModel model;
        QCOMPARE(model.strStatus(), QStringLiteral("loading"));
        QCOMPARE(model.progress(), 80);
        QSignalSpy progress(&model, &ControlZeroDlgModel::signalEventChangedProgress);
        QTRY_VERIFY(passEnded(model));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 100);
        QVERIFY(QRegularExpression("^scan-rate \\d+ ms$").match(model.strStatus()).hasMatch());
        // Two more passes: still 100 %.
        QTRY_VERIFY(mValve->sent.count("i:01") >= 2);
        QCOMPARE(progress.count(), 1);
        QVERIFY(passEnded(model));
        QCOMPARE(model.progress(), 100);
    }

    // The position in whole percent, rounded down; fully open only at 100000.
    void positionInPercent_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("opened");
        QTest::newRow("fully open") << qint64(100000) << 100 << true;
        QTest::newRow("just below") << qint64(99999) << 99 << false;
        QTest::newRow("53000") << qint64(53000) << 53 << false;
        QTest::newRow("5000") << qint64(5000) << 5 << false;
        QTest::newRow("closed") << qint64(0) << 0 << false;
        QTest::newRow("below closed") << qint64(-1) << -1 << false;
    }
    void positionInPercent()
    {
        QFETCH(qint64, position);
        QFETCH(int, percent);
        QFETCH(bool, opened);
        QCOMPARE(ControlZeroDlgModel::positionPercent(position), percent);
        mValve->model.state().position = 0;
        mValve->poll();
        ControlZeroDlgModel model;
        mValve->model.state().position = position;
        mValve->model.state().targetPosition = position;
        mValve->poll();
        QCOMPARE(model.posPosition(), percent);
        QCOMPARE(model.isOpenedValve(), opened);
    }

    // Each command runs one write and returns to the read cycle at the configuration read; a
    // failed exchange repeats it, a refusal shows the valve's text (open in the second text).
    void commandsReturnToTheReadCycle_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QString>("errMsg");
        QTest::addColumn<QString>("errMsg2");
        QTest::newRow("open") << Command::Open << Reply::Answer << "O:" << 0 << 1 << ""
                              << "";
        QTest::newRow("open refused") << Command::Open << Reply::Refuse << "O:" << 0 << 1 << ""
                                      << "E:000060";
        QTest::newRow("open failed once") << Command::Open << Reply::Fail << "O:" << 0 << 2 << ""
                                          << "";
        QTest::newRow("zero enable") << Command::ZeroEnable << Reply::Answer << "s:0121002500" << 20 << 1 << ""
                                     << "";
        QTest::newRow("zero enable refused")
            << Command::ZeroEnable << Reply::Refuse << "s:0121002500" << 20 << 1 << "E:000060"
            << "";
        QTest::newRow("zero") << Command::Zero << Reply::Answer << "Z:" << 40 << 1 << ""
                              << "";
        QTest::newRow("zero refused") << Command::Zero << Reply::Refuse << "Z:" << 40 << 1 << "E:000060"
                                      << "";
        QTest::newRow("zero failed twice") << Command::Zero << Reply::Fail << "Z:" << 40 << 3 << ""
                                           << "";
    }
    void commandsReturnToTheReadCycle()
    {
        QFETCH(Command, command);
        QFETCH(Reply, reply);
        QFETCH(QString, write);
        QFETCH(int, progress);
        QFETCH(int, writes);
        QFETCH(QString, errMsg);
        QFETCH(QString, errMsg2);
        auto model = monitoringModel();
        QVERIFY(model);
        mValve->script(write.toLatin1(), reply, reply == Reply::Fail ? writes - 1 : 1, "E:000060");
        // The refusal stays until the next good configuration reply: that read is held.
        mValve->hold("i:01");
        mValve->sent.clear();
        press(*model, command);
        QCOMPARE(model->strStatus(), QStringLiteral("writting"));
        QCOMPARE(model->progress(), progress);
        QTRY_COMPARE(mValve->held().size(), 1);
        QStringList expected;
        for (int i = 0; i < writes; ++i)
            expected << write;
        QCOMPARE(mValve->sent.mid(0, writes + 1), expected << "i:01");
        QCOMPARE(model->errMsg(), errMsg);
        QCOMPARE(model->errMsg2(), errMsg2);
        QVERIFY(passEnded(*model));
        mValve->hold("i:01", false);
        mValve->release();
        QCOMPARE(model->errMsg(), QString());
        QCOMPARE(model->errMsg2(), errMsg2);
    }

    // A command pressed while a read is outstanding: that read's reply is not taken, and the
    // command goes out after the step delay.
    void aCommandInterruptsTheRead()
    {
        mValve->hold("i:60");
        ControlZeroDlgModel model;
        QTRY_COMPARE(mValve->held().size(), 1);
        model.onCommandOpenValve();
        mValve->hold("i:60", false);
        mValve->release();
        QCOMPARE(model.sensor01Offset(), 0);
        QCOMPARE(mValve->sent, QStringList {"i:60"});
        QTRY_VERIFY(mValve->sent.size() >= 3);
        QCOMPARE(mValve->sent.mid(0, 3), (QStringList {"i:60", "O:", "i:01"}));
    }

    // "Enable" never writes a ratio the valve has not reported: pressed before the first
    // configuration reply it reads the configuration first, afterwards it writes at once.
    void zeroEnableWritesOnlyARatioItRead_data()
    {
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("before the first configuration reply") << false << QStringList {"i:01", "s:0121002500", "i:01"};
        QTest::newRow("once monitoring") << true << QStringList {"s:0121002500", "i:01"};
    }
    void zeroEnableWritesOnlyARatioItRead()
    {
        QFETCH(bool, monitoring);
        QFETCH(QStringList, sent);
        SimValveConfig &config = mValve->model.state().config;
        config.zeroEnable = false;
        std::unique_ptr<ControlZeroDlgModel> model;
        if (monitoring) {
            model = monitoringModel();
            QVERIFY(model);
        } else {
            mValve->hold("i:60");
            model = std::make_unique<ControlZeroDlgModel>();
            QTRY_COMPARE(mValve->held().size(), 1);
        }
        mValve->hold("i:60", false);
        mValve->sent.clear();
        model->onCommandZeroEnable();
        mValve->release();
        QTRY_VERIFY(mValve->sent.size() >= sent.size());
        QCOMPARE(mValve->sent.mid(0, sent.size()), sent);
        QTRY_COMPARE(model->zeroEnable(), 1);
        QCOMPARE(config.ratio, 2500);
        QVERIFY(config.zeroEnable);
    }

    // A zero with the adjustment enabled zeroes the offsets the dialog shows; a read that fails
    // raises its offset's flag and holds the cycle at that read.
    void zeroAndOffsetReadFailures()
    {
        auto model = monitoringModel();
        QVERIFY(model);
        mValve->fail("i:61", 1);
        model->onCommandZero();
        QTRY_VERIFY(model->errSensor02Offset());
        QCOMPARE(model->errMsg(), QStringLiteral("protocol error"));
        QCOMPARE(model->sensor01Offset(), 0);
        QTRY_VERIFY(!model->errSensor02Offset());
        QCOMPARE(model->sensor02Offset(), 0);
        QCOMPARE(model->errMsg(), QString());
        QCOMPARE(mValve->sent.count("i:61") >= 2, true);
    }
};

QTEST_MAIN(TestControlZeroDlg)
#include "tst_controlzerodlg.moc"
