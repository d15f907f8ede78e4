#include "CoreModelFixture.h"

#include "base/LocalSettingSProvider.h"
#include "base/PressureUnitTable.h"
#include "support/ScriptedValve.h"
#include "support/StatusLine.h"
#include "support/TestEnvironment.h"
#include "support/ValveSProviderTestAccess.h"

#include <QtTest>

namespace {

enum Unit { Pa = 0, Bar = 1, Mbar = 2, Torr = 4 };

void runSlot(QmlCoreModel *m, const QString &slot, qlonglong arg)
{
    if (slot == "access")
        m->onCommandWriteAccess(int(arg));
    else if (slot == "position")
        m->onCommandWritePosition(arg);
    else if (slot == "pressure")
        m->onCommandWritePressure(arg);
    else if (slot == "open")
        m->onCommandOpenPosition();
    else if (slot == "close")
        m->onCommandClosePosition();
    else if (slot == "softOpen")
        m->onCommandSoftOpen();
    else if (slot == "softClose")
        m->onCommandSoftClose();
    else if (slot == "simulation")
        m->onCommandSimulation();
    else if (slot == "hold")
        m->onCommandHoldPosition();
    else
        QFAIL(qPrintable(slot));
}

} // namespace

class TestCoreModel : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    CoreModelFixture f;
    ValveSProvider *p = nullptr;

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        p = testProvider();
    }

    void init() { QVERIFY(f.start()); }
    void cleanup() { f.model.reset(); }

    // Starting the services hands the status poll to the link worker with the settings' cycle.
    void serviceStartSendsThePoll()
    {
        f.model.reset();
        QSignalSpy poll(p, &ValveSProvider::signalCommandSetMonitoringCycle);
        QVERIFY(f.start());
        QCOMPARE(poll.count(), 1);
        QCOMPARE(poll.first().at(0).toLongLong(), LocalSettingSProvider::getInstance()->getMonitoringCycle());
        verifyStatusPoll(poll.first().at(1).value<ValveRequestDto>());
    }

    // All 94 properties exist for QML (the 88 mirrored values, the chart's two factors and the
    // four panel rules), with the initial values the window starts from.
    void propertiesAndInitialValues()
    {
        const QMetaObject *mo = f.model->metaObject();
        QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 94);
        QCOMPARE(f.model->property("mChartPosFactor").toDouble(), 100 / 100000.0);
        QCOMPARE(f.model->property("mChartPressureFactor").toDouble(), 1.0);
        QCOMPARE(f.model->property("mFullScaleUnit").toInt(), 4);
        QCOMPARE(f.model->property("mConvertedFullScale").toDouble(), 1000000.0);
        QCOMPARE(f.model->property("mAutoScaleMinMargin").toDouble(),
                 LocalSettingSProvider::getInstance()->getAutoScaleMinMargin());
        QCOMPARE(f.model->property("mPosResolution").toLongLong(), 100);
        QCOMPARE(f.model->property("mConvertedRTPressure").toDouble(), 1e-7);
        QCOMPARE(f.model->property("mMaxMainPressureChart").toDouble(), 1.0);
        QCOMPARE(f.model->property("mTIRBVersion").toString(), LocalSettingSProvider::getInstance()->getVersion());
        QCOMPARE(f.model->property("mCompany").toInt(), 1);
        QCOMPARE(f.model->property("mRecordTime").toLongLong(), 0);
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            QVERIFY2(mo->property(i).hasNotifySignal(), mo->property(i).name());
            QVERIFY2(!mo->property(i).isWritable(), mo->property(i).name());
        }
    }

    // The panels' rules: local access, or the RS-232 test, and a valve; safety and interlock
    // bar motion, closed and open also bar Hold, only interlock bars the simulator.
    void panelRules_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("rs232Test");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("effectiveAccess");
        QTest::addColumn<QList<bool>>("enabled"); // motion, hold, simulation
        const int local = ValveEnumDef::ACCESS_LOCAL;
        const int remote = ValveEnumDef::ACCESS_REMOTE;
        const int position = ValveEnumDef::MODE_POSITION;
        const QList<bool> all {true, true, true};
        const QList<bool> none {false, false, false};
        QTest::newRow("no valve") << false << local << false << position << local << none;
        QTest::newRow("remote") << true << remote << false << position << remote << none;
        QTest::newRow("locked remote") << true << int(ValveEnumDef::ACCESS_LOCKED_REMOTE) << false << position
                                       << int(ValveEnumDef::ACCESS_LOCKED_REMOTE) << none;
        QTest::newRow("local") << true << local << false << position << local << all;
        QTest::newRow("RS232 test, remote") << true << remote << true << position << local << all;
        QTest::newRow("RS232 test, no valve") << false << remote << true << position << local << none;
        QTest::newRow("closed") << true << local << false << int(ValveEnumDef::MODE_CLOSED) << local
                                << QList<bool> {true, false, true};
        QTest::newRow("open") << true << local << false << int(ValveEnumDef::MODE_OPEN) << local
                              << QList<bool> {true, false, true};
        QTest::newRow("hold") << true << local << false << int(ValveEnumDef::MODE_HOLD) << local << all;
        QTest::newRow("safety") << true << local << false << int(ValveEnumDef::MODE_SAFETY) << local
                                << QList<bool> {false, false, true};
        QTest::newRow("interlock open") << true << local << false << int(ValveEnumDef::MODE_INTERLOCK_OPEN_DI) << local
                                        << none;
        QTest::newRow("interlock close") << true << local << false << int(ValveEnumDef::MODE_INTERLOCK_CLOSE_DI)
                                         << local << none;
    }
    void panelRules()
    {
        QFETCH(bool, connected);
        QFETCH(int, access);
        QFETCH(bool, rs232Test);
        QFETCH(int, mode);
        QFETCH(int, effectiveAccess);
        QFETCH(QList<bool>, enabled);
        setCache(&ProviderCache::updateAccess, access);
        setCache(&ProviderCache::updateMode, mode);
        CoreModelFixture::completeLoad();
        p->setIsRS232Test(rs232Test);
        f.model->onValveChangedIsConnected(connected);
        QCOMPARE(f.model->getEffectiveAccess(), effectiveAccess);
        QCOMPARE(QList<bool>({f.model->getMotionEnable(), f.model->getHoldEnable(), f.model->getSimulationEnable()}),
                 enabled);
        p->setIsRS232Test(false);
    }

    void loadProgressPercent_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("percent");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("first step") << 1 << 3;
        QTest::newRow("half") << 16 << 50;
        QTest::newRow("last step") << 31 << 97;
        QTest::newRow("complete") << 32 << 100;
    }
    void loadProgressPercent()
    {
        QFETCH(int, step);
        QFETCH(int, percent);
        f.model->onValveChangedLoadProgress(step);
        QCOMPARE(f.model->getLoadProgress(), percent);
    }

    // Seeing the valve leave its initial mode reads the configuration again, once per exit.
    void reloadWhenTheModeLeavesInit()
    {
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        auto loads = [&requests]() {
            int n = 0;
            for (const QList<QVariant> &args : requests)
                n += args.at(0).value<ValveRequestDto>().mCommand == QLatin1String("i:83");
            return n;
        };
        setCache(&ProviderCache::updateMode, 4);
        p->setLoadProgress(32);
        QCOMPARE(loads(), 1);
        QCOMPARE(p->loadProgress(), 1);
        QCOMPARE(f.model->getLoadProgress(), 3);

        CoreModelFixture::completeLoad();
        QCOMPARE(loads(), 1);
        QCOMPARE(f.model->getMode(), 4);

        setCache(&ProviderCache::updateMode, 2);
        QCOMPARE(loads(), 1);
        QCOMPARE(f.model->getMode(), 2);

        setCache(&ProviderCache::updateMode, 0);
        QCOMPARE(loads(), 1);
        CoreModelFixture::completeLoad();
        setCache(&ProviderCache::updateMode, 5);
        QCOMPARE(loads(), 2);
    }

    // Input 1: 2 bar, 4 decimals, offset 111; input 2: 10 mbar, 3 decimals, offset 222; shown in Torr.
    void sensorRules_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("prec1");
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("minDecimals");
        // bar->Torr has exponent 2, mbar->Torr exponent -1.
        QTest::newRow("0 no sensor") << 0 << 4 << 1000.0 << int(Torr) << 0 << 0;
        QTest::newRow("1 input 1") << 1 << 4 << 2.0 << int(Bar) << 111 << 2;
        QTest::newRow("2 input 2 low") << 2 << 4 << 2.0 << int(Bar) << 111 << 4;
        QTest::newRow("3 input 2") << 3 << 4 << 10.0 << int(Mbar) << 222 << 4;
        QTest::newRow("4 input 1 low") << 4 << 4 << 10.0 << int(Mbar) << 222 << 2;
        QTest::newRow("clamped to 6") << 1 << 9 << 2.0 << int(Bar) << 111 << 6;
        QTest::newRow("clamped to 0") << 1 << 1 << 2.0 << int(Bar) << 111 << 0;
    }
    void sensorRules()
    {
        QFETCH(int, op);
        QFETCH(int, prec1);
        QFETCH(double, fullScale);
        QFETCH(int, unit);
        QFETCH(int, offset);
        QFETCH(int, minDecimals);
        const double convertedFullScale = fullScale * pressureUnitTable().factorAt(unit, Torr);

        setCache(&ProviderCache::updateS01FullScale, 2.0);
        setCache(&ProviderCache::updateS01Unit, int(Bar));
        setCache(&ProviderCache::updateS01FullScalePrec, prec1);
        setCache(&ProviderCache::updateSensor01Offset, 111);
        setCache(&ProviderCache::updateS02FullScale, 10.0);
        setCache(&ProviderCache::updateS02Unit, int(Mbar));
        setCache(&ProviderCache::updateS02FullScalePrec, 3);
        setCache(&ProviderCache::updateSensor02Offset, 222);
        setCache(&ProviderCache::updatePressureDpUnit, int(Torr));
        setCache(&ProviderCache::updateSensorOperation, op);

        QSignalSpy unitSpy(f.model.get(), &QmlCoreModel::signalEventChangedFullScaleUnit);
        CoreModelFixture::completeLoad();
        QCOMPARE(f.model->getFullScale(), fullScale);
        QCOMPARE(f.model->getFullScaleUnit(), unit);
        QCOMPARE(f.model->getSensorOffset(), offset);
        QCOMPARE(f.model->getMinPressureFixedN(), minDecimals);
        QCOMPARE(f.model->getPressureFixedN(), minDecimals);
        QCOMPARE(f.model->getConvertedFullScale(), convertedFullScale);
        QCOMPARE(f.model->getMaxMainPressureChart(), convertedFullScale);
        QCOMPARE(unitSpy.isEmpty(), op == 0);
    }

    // A 1000 Torr sensor shown in mbar: full scale 1333.2, the chart reset to it, pressures rescaled.
    void displayUnitChange()
    {
        setCache(&ProviderCache::updateS01FullScale, 1000.0);
        setCache(&ProviderCache::updateS01Unit, int(Torr));
        setCache(&ProviderCache::updateSensorOperation, 1);
        setCache(&ProviderCache::updatePressureDpUnit, int(Torr));
        setCache(&ProviderCache::updateCurrPressure, qint64(500000));
        setCache(&ProviderCache::updateTargetPressure, qint64(250000));
        CoreModelFixture::completeLoad();
        QCOMPARE(f.model->getConvertedFullScale(), 1000.0);
        QCOMPARE(f.model->getConvertedRTPressure(), 500.0);
        f.model->onCommandSetMinMaxPressureChart(10.0, 20.0);

        QSignalSpy maxSpy(f.model.get(), &QmlCoreModel::signalEventChangedMaxMainPressureChart);
        setCache(&ProviderCache::updatePressureDpUnit, int(Mbar));
        QCOMPARE(f.model->getPressureDpUnit(), int(Mbar));
        QCOMPARE(f.model->getConvertedFullScale(), 1333.2);
        QCOMPARE(f.model->getMinMainPressureChart(), 0.0);
        QCOMPARE(f.model->getMaxMainPressureChart(), 1333.2);
        QCOMPARE(f.model->getConvertedRTPressure(), 666.6);
        QCOMPARE(f.model->getConvertedTPressure(), 333.3);
        QCOMPARE(maxSpy.count(), 1);

        // The same unit again keeps a chart range the user chose.
        f.model->onCommandSetMinMaxPressureChart(10.0, 20.0);
        QSignalSpy any(f.model.get(), &QmlCoreModel::signalEventChangedConvertedFullScale);
        emit p->signalEventChangedPressureDpUnit();
        QCOMPARE(any.count(), 0);
        QCOMPARE(f.model->getMaxMainPressureChart(), 20.0);

        QSignalSpy none(f.model.get(), &QmlCoreModel::signalEventChangedMinMainPressureChart);
        f.model->onCommandSetMinMaxPressureChart(10.0, 20.0);
        QCOMPARE(none.count(), 0);
    }

    // A status line through the provider's own handler: open/closed flags and one chart point.
    void statusRecord_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("isOpen");
        QTest::addColumn<bool>("isClose");
        QTest::newRow("open at 100000") << 0x4 << qint64(100000) << true << false;
        QTest::newRow("safety at 100000") << 0xD << qint64(100000) << false << false;
        QTest::newRow("closed at 0") << 0x3 << qint64(0) << false << true;
        QTest::newRow("position mode at 0") << 0x2 << qint64(0) << false << false;
    }
    void statusRecord()
    {
        QFETCH(int, mode);
        QFETCH(qint64, position);
        QFETCH(bool, isOpen);
        QFETCH(bool, isClose);
        setCache(&ProviderCache::updateMode, 2);
        CoreModelFixture::completeLoad();

        QSignalSpy points(f.model.get(), &QmlCoreModel::signalEventAddGraphPoint);
        QSignalSpy chartPoints(f.model.get(), &QmlCoreModel::signalEventAddChartPoint);
        ValveRequestDto poll =
            ValveSProviderTestAccess::makeRequest(p, &ValveSProvider::staticProcReadValveStatus, nullptr,
                                                  QStringLiteral("x:10"), QStringLiteral("x:10"), 37, p, 0);
        const qint64 t = localMs(26, 12, 0, 0, 250);
        p->onResponseData(replyTo(poll, true, StatusLine {position, 123456, 40000, mode}.text(), t));

        QCOMPARE(f.model->getIsOpen(), isOpen);
        QCOMPARE(f.model->getIsClose(), isClose);
        QCOMPARE(f.model->getCurrPos(), position);
        QCOMPARE(f.model->getCurrPressure(), qint64(123456));
        QCOMPARE(points.count(), 1);
        const QList<QVariant> point = points.first();
        QCOMPARE(point.at(0).toLongLong(), t);
        QCOMPARE(point.at(1).toLongLong(), position);
        QCOMPARE(point.at(2).toLongLong(), qint64(123456));
        QCOMPARE(point.at(3).toLongLong(), p->targetPosition());
        QCOMPARE(point.at(4).toLongLong(), p->targetPressure());
        // the chart's order: seconds, position pair, pressure pair
        QCOMPARE(chartPoints.count(), 1);
        const QList<QVariant> sample = chartPoints.first();
        QCOMPARE(sample.at(0).toDouble(), t * 0.001);
        QCOMPARE(sample.at(1).toDouble(), double(position));
        QCOMPARE(sample.at(2).toDouble(), double(p->targetPosition()));
        QCOMPARE(sample.at(3).toDouble(), 123456.0);
        QCOMPARE(sample.at(4).toDouble(), double(p->targetPressure()));

        // A failed exchange draws nothing.
        p->onResponseData(replyTo(poll, false, QString(), t + 10));
        QCOMPARE(points.count(), 1);
        QCOMPARE(chartPoints.count(), 1);
    }

    // The chart scales raw values to what the panels show: the resolution's position and the
    // pressure in the display unit.
    void chartFactors_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("dpUnit");
        QTest::addColumn<double>("posFactor");
        QTest::newRow("resolution 100, 1000 Torr in Torr") << 100 << 1000.0 << int(Torr) << int(Torr) << 0.001;
        QTest::newRow("resolution 1000, 1000 Torr in mbar") << 1000 << 1000.0 << int(Torr) << int(Mbar) << 0.01;
        QTest::newRow("resolution 10000, 2 bar in Torr") << 10000 << 2.0 << int(Bar) << int(Torr) << 0.1;
        QTest::newRow("resolution 100000, 10 mbar in Pa") << 100000 << 10.0 << int(Mbar) << int(Pa) << 1.0;
    }
    void chartFactors()
    {
        QFETCH(int, resolution);
        QFETCH(double, fullScale);
        QFETCH(int, unit);
        QFETCH(int, dpUnit);
        QFETCH(double, posFactor);
        setCache(&ProviderCache::updatePositionResolution, resolution);
        setCache(&ProviderCache::updateS01FullScale, fullScale);
        setCache(&ProviderCache::updateS01Unit, unit);
        setCache(&ProviderCache::updateSensorOperation, 1);
        setCache(&ProviderCache::updatePressureDpUnit, dpUnit);
        setCache(&ProviderCache::updateCurrPressure, qint64(500000));
        CoreModelFixture::completeLoad();

        QCOMPARE(f.model->getPosResolution(), qlonglong(resolution));
        QCOMPARE(f.model->getChartPosFactor(), posFactor);
        const double converted = fullScale * pressureUnitTable().factorAt(unit, dpUnit);
        QCOMPARE(f.model->getConvertedFullScale(), converted);
        QCOMPARE(f.model->getChartPressureFactor(), converted / 1000000.0);
        // the chart draws the pressure the pressure panel shows
        QCOMPARE(500000 * f.model->getChartPressureFactor(), f.model->getConvertedRTPressure());
    }

    // Keys keep growing over midnight and never step back, even when the reply time does.
    void chartKeysNeverDecrease()
    {
        QSignalSpy points(f.model.get(), &QmlCoreModel::signalEventAddGraphPoint);
        const qint64 beforeMidnight = localMs(26, 23, 59, 59, 990);
        const qint64 afterMidnight = localMs(27, 0, 0, 0, 10);
        f.status(beforeMidnight, 1, 1, 1, 1);
        f.status(afterMidnight, 2, 2, 2, 2);
        f.status(beforeMidnight - 5000, 3, 3, 3, 3);
        f.status(afterMidnight + 5, 4, 4, 4, 4, false);
        QCOMPARE(points.count(), 3);
        QCOMPARE(points.at(0).at(0).toLongLong(), beforeMidnight);
        QCOMPARE(points.at(1).at(0).toLongLong(), afterMidnight);
        QCOMPARE(points.at(2).at(0).toLongLong(), afterMidnight);
    }

    // Only the valve's refusal of the model's own access, position or pressure write is reported.
    void refusals_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("exchanged");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ownRequest");
        QTest::addColumn<bool>("reported");
        QTest::newRow("position refused") << "position" << true << "E:000020" << true << true;
        QTest::newRow("pressure refused") << "pressure" << true << "E:000021" << true << true;
        QTest::newRow("access refused") << "access" << true << "E:000022" << true << true;
        QTest::newRow("position accepted") << "position" << true << "R:" << true << false;
        QTest::newRow("position exchange failed") << "position" << false << "" << true << false;
        QTest::newRow("position for another requester") << "position" << true << "E:000020" << false << false;
        QTest::newRow("open refused") << "open" << true << "E:000020" << true << false;
        QTest::newRow("hold refused") << "hold" << true << "E:000020" << true << false;
        QTest::newRow("simulation refused") << "simulation" << true << "E:000020" << true << false;
    }
    void refusals()
    {
        QFETCH(QString, slot);
        QFETCH(bool, exchanged);
        QFETCH(QString, line);
        QFETCH(bool, ownRequest);
        QFETCH(bool, reported);
        setCache(&ProviderCache::updateMode, 2);

        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy errors(f.model.get(), &QmlCoreModel::signalEventOccurError);
        runSlot(f.model.get(), slot, 1000);
        QCOMPARE(requests.count(), 1);
        ValveRequestDto request = lastRequest(requests);
        int other = 0;
        if (!ownRequest)
            request.mRequester = &other;
        p->onResponseData(replyTo(request, exchanged, line, 0));
        QCOMPARE(errors.count(), reported ? 1 : 0);
        if (reported)
            QCOMPARE(errors.first().at(0).toString(), line);
    }

    // The command line of every command slot, with the cached state it depends on.
    void commandTexts_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<qlonglong>("arg");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("controlMode");
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<QString>("command");
        QTest::newRow("access local") << "access" << 0LL << 2 << 2 << false << "c:0100";
        QTest::newRow("access remote") << "access" << 1LL << 2 << 2 << false << "c:0101";
        QTest::newRow("access locked") << "access" << 2LL << 2 << 2 << false << "c:0102";
        QTest::newRow("access 7") << "access" << 7LL << 2 << 2 << false << "c:0102";
        QTest::newRow("position") << "position" << 25000LL << 2 << 2 << false << "R:025000";
        QTest::newRow("pressure") << "pressure" << 500000LL << 2 << 2 << false << "S:00500000";
        QTest::newRow("open") << "open" << 0LL << 2 << 2 << false << "O:";
        QTest::newRow("close") << "close" << 0LL << 2 << 2 << false << "C:";
        QTest::newRow("soft open") << "softOpen" << 0LL << 2 << 2 << false << "OS:";
        QTest::newRow("soft close") << "softClose" << 0LL << 2 << 2 << false << "CS:";
        QTest::newRow("simulation on") << "simulation" << 0LL << 2 << 2 << false << "c:9001";
        QTest::newRow("simulation off") << "simulation" << 0LL << 2 << 2 << true << "c:9000";
        QTest::newRow("hold") << "hold" << 0LL << 5 << 5 << false << "H:";
        QTest::newRow("resume pressure") << "hold" << 0LL << 6 << 5 << false << "S:00500000";
        QTest::newRow("resume position") << "hold" << 0LL << 6 << 2 << false << "R:025000";
        QTest::newRow("hold, nothing to resume") << "hold" << 0LL << 6 << 0 << false << "";
    }
    void commandTexts()
    {
        QFETCH(QString, slot);
        QFETCH(qlonglong, arg);
        QFETCH(int, mode);
        QFETCH(int, controlMode);
        QFETCH(bool, simulation);
        QFETCH(QString, command);
        setCache(&ProviderCache::updateMode, mode);
        setCache(&ProviderCache::updateControlMode, controlMode);
        setCache(&ProviderCache::updateIsSimulation, simulation);
        setCache(&ProviderCache::updateTargetPressure, qint64(500000));
        setCache(&ProviderCache::updateTargetPosition, qint64(25000));

        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QmlCoreModel *m = f.model.get();
        runSlot(m, slot, arg);

        if (command.isEmpty()) {
            QCOMPARE(requests.count(), 0);
            return;
        }
        QCOMPARE(requests.count(), 1);
        const ValveRequestDto r = lastRequest(requests);
        QCOMPARE(r.mCommand, command);
        QCOMPARE(r.mRequester, static_cast<void *>(m));
        QCOMPARE(r.mUserValue, 0);
        QCOMPARE(r.mRespPrefix, QString());
        QCOMPARE(r.mRespLen, 0);
        // A status line in answer still updates the live values.
        QVERIFY(r.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus);
        QVERIFY(r.mProcFunc != nullptr);
    }

    void connectType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("mapped");
        QTest::newRow("Serial") << "Serial" << 0;
        QTest::newRow("TCP") << "TCP" << 2;
        QTest::newRow("UDP") << "UDP" << 1;
        QTest::newRow("tcp is serial") << "tcp" << 0;
        QTest::newRow("unknown is serial") << "USB" << 0;
    }
    void connectType()
    {
        QFETCH(QString, type);
        QFETCH(int, mapped);
        QSignalSpy connects(p, &ValveSProvider::signalCommandConnect);
        f.model->onCommandConnect(type, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(connects.count(), 1);
        QCOMPARE(connects.first().at(0).toInt(), mapped);
        QCOMPARE(connects.first().at(1).toString(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(p->loadProgress(), 0);
    }

    void pauseToggles()
    {
        QSignalSpy spy(f.model.get(), &QmlCoreModel::signalEventChangedIsPause);
        f.model->onCommandClickPause();
        f.model->onCommandClickPause();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(f.model->getIsPause(), false);
    }
};

QTEST_GUILESS_MAIN(TestCoreModel)
#include "tst_coremodel.moc"
