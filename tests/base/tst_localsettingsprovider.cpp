#include "base/LocalSettingSProvider.h"
#include "support/AppLogCapture.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <QSettings>

#include <functional>
#include <memory>

namespace {

// Every key the store must hold after a start, with its first-run value.
const QList<QPair<QString, QVariant>> kDefaults = {
    {"monitoring/monitoring_cycle", qint64(10)},
    {"display/is_draw_curr_pos", true},
    {"display/is_draw_target_pos", true},
    {"display/is_draw_curr_pressure", true},
    {"display/is_draw_target_pressure", true},
    {"display/is_auto_scale_posKey", false},
    {"display/is_auto_scale_pressure", false},
    {"display/chart_msec", qint64(30000)},
    {"display/user_pressure_percision", 0},
    {"display/auto_scale_min_margin", 0.1},
    {"sequencer/performedcounter", qint64(0)},
    {"dev/is_on", false},
    {"devicenet/vendor_code", 0},
};

QSettings *newStore()
{
    return new QSettings(QStringLiteral("ravelto"), QStringLiteral("TIBR"));
}

// Compares a stored value with the expected one in the expected value's type.
bool storedEquals(const QVariant &stored, const QVariant &expected)
{
    switch (expected.userType()) {
    case QMetaType::Bool: return stored.toBool() == expected.toBool();
    case QMetaType::Double: return qFuzzyCompare(stored.toDouble(), expected.toDouble());
    case QMetaType::QString: return stored.toString() == expected.toString();
    default: return stored.toLongLong() == expected.toLongLong();
    }
}

using Setter = std::function<void()>;
using Signal = void (LocalSettingSProvider::*)();

// A call of set with value (in the setter's own type), paired with the signal it must emit.
template<typename T>
QPair<Setter, Signal> setterCall(LocalSettingSProvider &settings, void (LocalSettingSProvider::*set)(T), Signal signal,
                                 const QVariant &value)
{
    return {[&settings, set, value] { (settings.*set)(value.value<T>()); }, signal};
}

} // namespace

class TestLocalSettingSProvider : public QObject
{
    Q_OBJECT

    // A fresh one for each test, with nothing beside the executable: only the test's own version file is found.
    std::unique_ptr<IsolatedEnvironment> mEnv;

    QString versionPath() const { return mEnv->baseDir() + QStringLiteral("/config/ui/version.txt"); }

private slots:
    void init()
    {
        mEnv = std::make_unique<IsolatedEnvironment>();
        std::unique_ptr<QSettings> store(newStore());
        store->clear();
        store->sync();
    }
    void cleanup() { mEnv.reset(); }

    void firstRunWritesEveryKey()
    {
        mEnv->writeFile(QStringLiteral("config/ui/version.txt"), "  2.0.7 \r\n");
        LocalSettingSProvider settings;
        QSignalSpy started(&settings, &LocalSettingSProvider::signalEventStarted);
        settings.start();
        QCOMPARE(started.count(), 1);
        QVERIFY(settings.isStarted());

        std::unique_ptr<QSettings> store(newStore());
        QCOMPARE(store->value("build/version").toString(), QStringLiteral("2.0.7"));
        for (const auto &entry : kDefaults) {
            QVERIFY2(store->contains(entry.first), qPrintable(entry.first));
            QVERIFY2(storedEquals(store->value(entry.first), entry.second), qPrintable(entry.first));
        }
        QCOMPARE(settings.getVersion(), QStringLiteral("2.0.7"));
        QCOMPARE(settings.getMonitoringCycle(), qint64(10));
        QCOMPARE(settings.getChartMSec(), qint64(30000));
        QCOMPARE(settings.getAutoScaleMinMargin(), 0.1);
        QCOMPARE(settings.getCompany(), 1);
        QCOMPARE(settings.getIsWithoutLogo(), false);
    }

    // An unusable version file never stops the start: the built-in version is kept and the file named.
    void versionText_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("problem");
        QTest::newRow("trimmed") << true << QByteArray("\t1.9.70\n") << "1.9.70" << QString();
        QTest::newRow("missing") << false << QByteArray() << "1.9.69" << QString();
        QTest::newRow("empty") << true << QByteArray() << "1.9.69"
                               << "is empty";
        QTest::newRow("blank") << true << QByteArray(" \n\n") << "1.9.69"
                               << "is empty";
        QTest::newRow("two lines") << true << QByteArray("1.0\n2.0\n") << "1.9.69"
                                   << "is not a single line";
        QTest::newRow("binary") << true << QByteArray("\xff\xfe\x01\x00", 4) << "1.9.69"
                                << "is not UTF-8";
    }
    void versionText()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QFETCH(QString, problem);
        if (present)
            mEnv->writeFile(QStringLiteral("config/ui/version.txt"), content);

        AppLogCapture log;
        LocalSettingSProvider settings;
        settings.start();
        QCOMPARE(settings.getVersion(), expected);
        std::unique_ptr<QSettings> store(newStore());
        QCOMPARE(store->value("build/version").toString(), expected);

        const QStringList named = log.problemLines(versionPath());
        if (present) {
            verifyProblemLine(named, problem);
            return;
        }
        QCOMPARE(named.size(), 1);
        QCOMPARE(named.first(), QString::fromUtf8("파일을 열 수 없습니다: \"%1\"").arg(versionPath()));
    }

    // Stored values are loaded and written back as read (a span off the list included).
    void writeBackAtStart()
    {
        {
            std::unique_ptr<QSettings> store(newStore());
            store->setValue("build/version", "0.0.1");
            store->setValue("monitoring/monitoring_cycle", 250);
            store->setValue("display/is_draw_curr_pos", false);
            store->setValue("display/is_auto_scale_pressure", true);
            store->setValue("display/chart_msec", 45000);
            store->setValue("display/user_pressure_percision", 3);
            store->setValue("display/auto_scale_min_margin", 2.5);
            store->setValue("sequencer/performedcounter", qint64(5000000000));
            store->setValue("dev/is_on", true);
        }
        LocalSettingSProvider settings;
        settings.start();
        QCOMPARE(settings.getMonitoringCycle(), qint64(250));
        QCOMPARE(settings.getIsDrawCurrPos(), false);
        QCOMPARE(settings.getIsDrawTargetPos(), true);
        QCOMPARE(settings.getIsAutoScalePressure(), true);
        QCOMPARE(settings.getChartMSec(), qint64(45000));
        QCOMPARE(settings.getChartMSecIdx(), 0);
        QCOMPARE(settings.getUserPressureFixedN(), 3);
        QCOMPARE(settings.getAutoScaleMinMargin(), 2.5);
        QCOMPARE(settings.getSequencerPerformedCnt(), qint64(5000000000));
        QCOMPARE(settings.getDevModeIsOn(), true);

        std::unique_ptr<QSettings> store(newStore());
        QCOMPARE(store->value("build/version").toString(), QStringLiteral("1.9.69"));
        QCOMPARE(store->value("display/chart_msec").toLongLong(), qint64(45000));
        QCOMPARE(store->value("sequencer/performedcounter").toLongLong(), qint64(5000000000));
        QCOMPARE(store->value("display/is_draw_target_pos").toBool(), true);
    }

    // Values the program cannot work with fall back to the default, once logged, and are written back so.
    void storedValuesOutOfRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("logged");
        QTest::newRow("cycle zero") << "monitoring/monitoring_cycle" << QVariant(0) << QVariant(10) << true;
        QTest::newRow("cycle negative") << "monitoring/monitoring_cycle" << QVariant(-5) << QVariant(10) << true;
        QTest::newRow("cycle beyond int")
            << "monitoring/monitoring_cycle" << QVariant(qint64(1) << 40) << QVariant(10) << true;
        QTest::newRow("cycle text") << "monitoring/monitoring_cycle" << QVariant("fast") << QVariant(10) << true;
        QTest::newRow("cycle one") << "monitoring/monitoring_cycle" << QVariant(1) << QVariant(1) << false;
        QTest::newRow("span negative") << "display/chart_msec" << QVariant(-30000) << QVariant(30000) << true;
        QTest::newRow("span text") << "display/chart_msec" << QVariant("long") << QVariant(30000) << true;
        QTest::newRow("span off list") << "display/chart_msec" << QVariant(45000) << QVariant(45000) << false;
        QTest::newRow("precision 8") << "display/user_pressure_percision" << QVariant(8) << QVariant(8) << false;
        QTest::newRow("precision 9") << "display/user_pressure_percision" << QVariant(9) << QVariant(0) << true;
        QTest::newRow("precision huge") << "display/user_pressure_percision" << QVariant(4000000000u) << QVariant(0)
                                        << true;
        QTest::newRow("precision negative")
            << "display/user_pressure_percision" << QVariant("-1") << QVariant(0) << false;
        QTest::newRow("margin negative") << "display/auto_scale_min_margin" << QVariant(-0.5) << QVariant(0.1) << true;
        QTest::newRow("margin too large") << "display/auto_scale_min_margin" << QVariant(1e9) << QVariant(0.1) << true;
        QTest::newRow("margin nan") << "display/auto_scale_min_margin" << QVariant("nan") << QVariant(0.1) << true;
        QTest::newRow("margin text") << "display/auto_scale_min_margin" << QVariant("wide") << QVariant(0.0) << false;
        QTest::newRow("counter negative") << "sequencer/performedcounter" << QVariant(-3) << QVariant(0) << true;
    }
    void storedValuesOutOfRange()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        QFETCH(bool, logged);
        {
            std::unique_ptr<QSettings> store(newStore());
            store->setValue(key, stored);
        }
        AppLogCapture log;
        LocalSettingSProvider settings;
        settings.start();

        std::unique_ptr<QSettings> store(newStore());
        QVERIFY2(storedEquals(store->value(key), expected), qPrintable(store->value(key).toString()));
        QCOMPARE(log.linesContaining(key).size(), logged ? 1 : 0);
        const QMap<QString, QVariant> members = {
            {"monitoring/monitoring_cycle", settings.getMonitoringCycle()},
            {"display/chart_msec", settings.getChartMSec()},
            {"display/user_pressure_percision", settings.getUserPressureFixedN()},
            {"display/auto_scale_min_margin", settings.getAutoScaleMinMargin()},
            {"sequencer/performedcounter", settings.getSequencerPerformedCnt()},
        };
        QVERIFY(storedEquals(members.value(key), expected));
    }

    // Before start() a setter changes nothing, writes nothing and emits nothing.
    void settersInertBeforeStart()
    {
        LocalSettingSProvider settings;
        QList<std::shared_ptr<QSignalSpy>> spies;
        const QMetaObject *meta = settings.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies << std::make_shared<QSignalSpy>(&settings,
                                                      QByteArray("2" + meta->method(i).methodSignature()).constData());
        }
        QVERIFY(spies.size() >= 13);

        settings.setIsDrawCurrPos(false);
        settings.setIsDrawTargetPos(false);
        settings.setIsDrawCurrPressure(false);
        settings.setIsDrawTargetPressure(false);
        settings.setIsAutoScalePos(true);
        settings.setIsAutoScalePressure(true);
        settings.setChartMSecIdx(3);
        settings.setUserPressureFixedN(4);
        settings.setAutoScaleMinMargin(7.0);
        settings.increaseSequencerPerformedCnt();
        settings.setSequencerPerformedCnt(9);
        settings.resetSequencerPerformedCnt();

        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(settings.getIsDrawCurrPos(), true);
        QCOMPARE(settings.getIsAutoScalePos(), false);
        QCOMPARE(settings.getChartMSec(), qint64(30000));
        QCOMPARE(settings.getUserPressureFixedN(), 0);
        QCOMPARE(settings.getAutoScaleMinMargin(), 0.1);
        QCOMPARE(settings.getSequencerPerformedCnt(), qint64(0));
        std::unique_ptr<QSettings> store(newStore());
        QVERIFY(store->allKeys().isEmpty());
    }

    void setChartMSecIdx_data()
    {
        QTest::addColumn<int>("idx");
        QTest::addColumn<qint64>("span");
        QTest::newRow("0") << 0 << qint64(30000);
        QTest::newRow("1") << 1 << qint64(60000);
        QTest::newRow("2") << 2 << qint64(120000);
        QTest::newRow("3") << 3 << qint64(300000);
        QTest::newRow("4") << 4 << qint64(30000);
        QTest::newRow("-1") << -1 << qint64(30000);
    }
    void setChartMSecIdx()
    {
        QFETCH(int, idx);
        QFETCH(qint64, span);
        LocalSettingSProvider settings;
        settings.start();
        settings.setChartMSecIdx(1); // so that every row changes something or writes the first entry again
        QSignalSpy changed(&settings, &LocalSettingSProvider::signalEventChangedChartMSec);
        settings.setChartMSecIdx(idx);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(settings.getChartMSec(), span);
        std::unique_ptr<QSettings> store(newStore());
        QCOMPARE(store->value("display/chart_msec").toLongLong(), span);
    }

    // Setters write and emit on every call, changed or not.
    void setterWritesAndEmitsEvenWhenUnchanged_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("curr pos") << "display/is_draw_curr_pos" << QVariant(true);
        QTest::newRow("target pos") << "display/is_draw_target_pos" << QVariant(true);
        QTest::newRow("curr pressure") << "display/is_draw_curr_pressure" << QVariant(true);
        QTest::newRow("target pressure") << "display/is_draw_target_pressure" << QVariant(true);
        QTest::newRow("auto pos") << "display/is_auto_scale_posKey" << QVariant(false);
        QTest::newRow("auto pressure") << "display/is_auto_scale_pressure" << QVariant(false);
        QTest::newRow("precision") << "display/user_pressure_percision" << QVariant(0);
        QTest::newRow("margin") << "display/auto_scale_min_margin" << QVariant(0.1);
    }
    void setterWritesAndEmitsEvenWhenUnchanged()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        LocalSettingSProvider settings;
        settings.start();
        std::unique_ptr<QSettings> store(newStore());
        store->remove(key);
        store->sync();

        using L = LocalSettingSProvider;
        const auto call = [&](auto set, Signal signal) { return setterCall(settings, set, signal, value); };
        const QMap<QString, QPair<Setter, Signal>> setters = {
            {"display/is_draw_curr_pos", call(&L::setIsDrawCurrPos, &L::signalEventChangedIsDrawCurrPos)},
            {"display/is_draw_target_pos", call(&L::setIsDrawTargetPos, &L::signalEventChangedIsDrawTargetPos)},
            {"display/is_draw_curr_pressure",
             call(&L::setIsDrawCurrPressure, &L::signalEventChangedIsDrawCurrPressure)},
            {"display/is_draw_target_pressure",
             call(&L::setIsDrawTargetPressure, &L::signalEventChangedIsDrawTargetPressure)},
            {"display/is_auto_scale_posKey", call(&L::setIsAutoScalePos, &L::signalEventChangedIsAutoScalePos)},
            {"display/is_auto_scale_pressure",
             call(&L::setIsAutoScalePressure, &L::signalEventChangedIsAutoScalePressure)},
            {"display/user_pressure_percision",
             call(&L::setUserPressureFixedN, &L::signalEventChangedUserPressureFixedN)},
            {"display/auto_scale_min_margin",
             call(&L::setAutoScaleMinMargin, &L::signalEventChangedAutoScaleMinMargin)},
        };
        QVERIFY(setters.contains(key));
        QSignalSpy changed(&settings, setters.value(key).second);
        setters.value(key).first();
        QCOMPARE(changed.count(), 1);
        store->sync();
        QVERIFY(store->contains(key));
        QVERIFY(storedEquals(store->value(key), value));
    }

    void sequencerCounter()
    {
        LocalSettingSProvider settings;
        settings.start();
        QSignalSpy changed(&settings, &LocalSettingSProvider::signalEventChangedSequencerPerformedCnt);
        settings.setSequencerPerformedCnt(41);
        settings.resetSequencerPerformedCnt();
        settings.increaseSequencerPerformedCnt();
        settings.increaseSequencerPerformedCnt();
        QCOMPARE(changed.count(), 4);
        QCOMPARE(settings.getSequencerPerformedCnt(), qint64(2));
        std::unique_ptr<QSettings> store(newStore());
        QCOMPARE(store->value("sequencer/performedcounter").toLongLong(), qint64(2));
    }

    // Whatever the user's locale, the store keeps numbers in the C form.
    void numbersIgnoreTheUserLocale()
    {
        const QLocale old;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        {
            std::unique_ptr<QSettings> store(newStore());
            store->setValue("display/auto_scale_min_margin", "1.5");
        }
        LocalSettingSProvider settings;
        settings.start();
        const double loaded = settings.getAutoScaleMinMargin();
        settings.setAutoScaleMinMargin(2.25);
        const QString file = std::unique_ptr<QSettings>(newStore())->fileName();
        QLocale::setDefault(old);

        QCOMPARE(loaded, 1.5);
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("auto_scale_min_margin=2.25"));
    }

    void singletonIsOneObject()
    {
        QCOMPARE(LocalSettingSProvider::getInstance(), LocalSettingSProvider::getInstance());
        QCOMPARE(LocalSettingSProvider::getInstance()->isStarted(), false);
    }
};

QTEST_GUILESS_MAIN(TestLocalSettingSProvider)
#include "tst_localsettingsprovider.moc"
