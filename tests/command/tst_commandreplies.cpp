#include "support/ScriptedValve.h"

#include <QtTest>
#include <functional>

// Read and write replies of the command families: who gets the record, which replies touch
// the cache, and that the simulated valve's reads return what its writes set.
namespace {

using Action = std::function<void(ValveSProvider *, void *)>;
using Check = std::function<bool(const QVariant &)>;

} // namespace
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Check)

class TestCommandReplies : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    int token = 0;

    // Sends one request and answers it with line (empty: failed exchange).
    void exchange(const Action &send, void *requester, const QString &line)
    {
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        send(p, requester);
        QCOMPARE(requests.count(), 1);
        p->onResponseData(replyTo(requests.first().at(0).value<ValveRequestDto>(), !line.isEmpty(), line));
    }

private slots:
    void init() { p->setLoadProgress(32); }

    void setPointReadByADialog()
    {
        QSignalSpy read(p, &ValveSProvider::signalEventReadedSetPoint02);
        QSignalSpy pos(p, &ValveSProvider::signalEventChangedSetPoint02Position);
        QSignalSpy pre(p, &ValveSProvider::signalEventChangedSetPoint02Pressure);
        const Action send = [](ValveSProvider *v, void *r) { v->readSetPoint02(r, 0); };
        exchange(send, &token, QStringLiteral("j:02 0005000001000000 "));
        QCOMPARE(read.count(), 1);
        const auto rec = read.first().at(0).value<ValveResponseSetPointDto>();
        QCOMPARE(rec.mPosition, 50000);
        QCOMPARE(rec.mPressure, 1000000);
        QCOMPARE(p->setPoint02Position(), 50000);
        QCOMPARE(pos.count(), 1);
        QCOMPARE(pre.count(), 1);
        exchange(send, &token, QStringLiteral("j:020005000001000000"));
        QCOMPARE(pos.count(), 1); // unchanged: no signal
        // Short payload: the missing pressure reads 0.
        exchange(send, &token, QStringLiteral("j:0200050000"));
        QCOMPARE(p->setPoint02Pressure(), 0);
        // A refusal reaches the dialog with zeros and keeps the cache.
        exchange(send, &token, QStringLiteral("E:000020"));
        QCOMPARE(read.last().at(0).value<ValveResponseSetPointDto>().mPosition, 0);
        QCOMPARE(p->setPoint02Position(), 50000);
        // The provider's own read outside its step: cache only, no request follows.
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        exchange(send, p, QStringLiteral("j:020000700000000000"));
        QCOMPARE(requests.count(), 1);
        QCOMPARE(p->setPoint02Position(), 7000);
        QCOMPARE(read.count(), 4);
    }

    // Which replies update the cache, by who asked.
    void cacheByRequester_data()
    {
        QTest::addColumn<Action>("send");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("fromProvider");
        QTest::addColumn<Check>("check");
        const Action display = [](ValveSProvider *v, void *r) { v->readDisplayConfig(r, 0); };
        QTest::newRow("display from a dialog: not cached")
            << display << QString("j:07312200" + QString(18, '0')) << false
            << Check([](const QVariant &v) { return v.value<ValveSProvider *>()->positionResolution() != 100; });
        QTest::newRow("display from the provider")
            << display << QString("j:07312200" + QString(18, '0')) << true << Check([](const QVariant &v) {
                   auto *p = v.value<ValveSProvider *>();
                   return p->positionResolution() == 100 && p->pressureDpUnit() == 2 && p->pressureAxisMode() == 0 &&
                       p->pressureDecades() == 1;
               });
        QTest::newRow("display unit outside the table")
            << display << QString("j:07012901" + QString(18, '0')) << true << Check([](const QVariant &v) {
                   auto *p = v.value<ValveSProvider *>();
                   return p->pressureDpUnit() == 2 && p->positionResolution() == 100000 && p->pressureDecades() == 2;
               });
        QTest::newRow("hardware from a dialog")
            << Action([](ValveSProvider *v, void *r) { v->readHWConfig(r, 0); }) << QString("i:8001910000") << false
            << Check([](const QVariant &v) {
                   auto *p = v.value<ValveSProvider *>();
                   return p->interface() == 9 && p->isSupportAnalogOut() && p->isSupportSPS() && !p->isSupportPFO();
               });
        QTest::newRow("firmware from a dialog: not cached")
            << Action([](ValveSProvider *v, void *r) { v->readFirmwareVersion(r, 0); }) << QString("i:82XYZ") << false
            << Check([](const QVariant &v) { return v.value<ValveSProvider *>()->firmwareVersion() != "XYZ"; });
        QTest::newRow("ramp mode from a dialog")
            << Action([](ValveSProvider *v, void *r) { v->readFixed1ControlRampMode(r, 0); }) << QString("i:02B02 1 ")
            << false << Check([](const QVariant &v) { return v.value<ValveSProvider *>()->fixed1RampMode() == 1; });
        QTest::newRow("gain from a dialog")
            << Action([](ValveSProvider *v, void *r) { v->readAdaptiveControlGainFactor(r, 0); })
            << QString("i:02A04  1.2500  ") << false
            << Check([](const QVariant &v) { return v.value<ValveSProvider *>()->adapGainFactor() == "1.2500"; });
        QTest::newRow("basic configuration")
            << Action([](ValveSProvider *v, void *r) { v->readPressureCtrlConfig(r, 0); }) << QString("i:0231A50000")
            << false << Check([](const QVariant &v) { return v.value<ValveSProvider *>()->pressureCtrlMode() == 3; });
        QTest::newRow("mode selection") << Action([](ValveSProvider *v, void *r) { v->readSelectControlMode(r, 0); })
                                        << QString("i:02Z001") << false << Check([](const QVariant &v) {
                                               return v.value<ValveSProvider *>()->pressureCtrlMode() == 1;
                                           });
        QTest::newRow("sensor scale from a dialog: not cached")
            << Action([](ValveSProvider *v, void *r) { v->readSensorScale(r, 0); })
            << QString("j:00"
                       "1100001311000013"
                       "00000000")
            << false << Check([](const QVariant &v) { return v.value<ValveSProvider *>()->s01Unit() != 1; });
        QTest::newRow("sensor offset from the provider")
            << Action([](ValveSProvider *v, void *r) { v->readSensor02Offset(r, 0); }) << QString("i:61-0000123")
            << true << Check([](const QVariant &v) { return v.value<ValveSProvider *>()->sensor02Offset() == -123; });
        QTest::newRow("max speed from a dialog")
            << Action([](ValveSProvider *v, void *r) { v->readValveMaxSpeed(r, 0); }) << QString("i:69003000") << false
            << Check([](const QVariant &v) { return v.value<ValveSProvider *>()->valveMaxSpeed() == 3000; });
    }
    void cacheByRequester()
    {
        QFETCH(Action, send);
        QFETCH(QString, line);
        QFETCH(bool, fromProvider);
        QFETCH(Check, check);
        exchange(send, fromProvider ? static_cast<void *>(p) : &token, line);
        QVERIFY(check(QVariant::fromValue(p)));
    }

    // A full-scale change from the provider's own read, loaded, signals once per sensor;
    // a unit change alone counts as a change of the full scale.
    void sensorScaleSignals()
    {
        const Action send = [](ValveSProvider *v, void *r) { v->readSensorScale(r, 0); };
        exchange(send, p,
                 QStringLiteral("j:00"
                                "4100001322500001"
                                "00000000"));
        QSignalSpy fs1(p, &ValveSProvider::signalEventChangedS01FullScale);
        QSignalSpy fs2(p, &ValveSProvider::signalEventChangedS02FullScale);
        QSignalSpy prec1(p, &ValveSProvider::signalEventChangedS01FullScalePrec);
        exchange(send, p,
                 QStringLiteral("j:00"
                                "4100001322500001"
                                "00000000"));
        QCOMPARE(fs1.count() + fs2.count() + prec1.count(), 0);
        exchange(send, p,
                 QStringLiteral("j:00"
                                "5100001322500001"
                                "00000000"));
        QCOMPARE(fs1.count(), 1);
        QCOMPARE(fs2.count(), 0);
        QCOMPARE(p->s01Unit(), 5);
        exchange(send, p,
                 QStringLiteral("j:00"
                                "5100001222500001"
                                "00000000"));
        QCOMPARE(fs1.count(), 2);
        QCOMPARE(prec1.count(), 1);
        QCOMPARE(p->s01FullScale(), 100.0);
    }

    void dialogRecords()
    {
        QSignalSpy setup(p, &ValveSProvider::signalEventReadedValveSetup);
        exchange([](ValveSProvider *v, void *r) { v->readValveSetup(r, 0); }, &token, QStringLiteral("i:0410002031"));
        const auto s = setup.first().at(0).value<ValveResponseValveSetupDto>();
        QCOMPARE(s.mTargetPosSync, 1);
        QCOMPARE(s.mTargetPosPowerFail, 0);
        QCOMPARE(s.mStrokeLimitation, 0);
        QCOMPARE(s.mTargetPosNetworkFail, 2);
        QCOMPARE(s.mEventSync, 3);
        QCOMPARE(s.mSyncMode, 1);

        QSignalSpy config(p, &ValveSProvider::signalEventReadedSensorConfig);
        exchange([](ValveSProvider *v, void *r) { v->readSensorConfig(r, 0); }, &token, QStringLiteral("E:000020"));
        const auto c = config.first().at(0).value<ValveResponseSensorConfigDto>();
        QVERIFY(!c.mIsSucc && !c.mIsFail);
        QCOMPARE(c.mSensorOp, 0);
        QCOMPARE(c.mErrMsg, QStringLiteral("E:000020"));

        QSignalSpy gain(p, &ValveSProvider::signalEventReadedFixed2PGain);
        exchange([](ValveSProvider *v, void *r) { v->readFixed2ControlPGain(r, 0); }, &token, QString());
        QCOMPARE(gain.first().at(0).value<ValveResponsePGainDto>().mValue, QStringLiteral("0"));
        QVERIFY(gain.first().at(0).value<ValveResponsePGainDto>().mIsFail);

        // Replies to a null requester are taken silently.
        QSignalSpy display(p, &ValveSProvider::signalEventReadedDisplayConfig);
        exchange([](ValveSProvider *v, void *r) { v->readDisplayConfig(r, 0); }, nullptr,
                 QString("j:07112210" + QString(18, '0')));
        QCOMPARE(display.count(), 0);
    }

    // Each write, then its read, against the simulated valve's table: the read returns what
    // was written.
    void writesChangeTheirReads_data()
    {
        QTest::addColumn<Action>("write");
        QTest::addColumn<Action>("read");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<Check>("check");
        QTest::newRow("set point") << Action([](ValveSProvider *v, void *r) { v->setSetPoint04(-120, 654321, r, 0); })
                                   << Action([](ValveSProvider *v, void *r) { v->readSetPoint04(r, 0); })
                                   << QByteArray(SIGNAL(signalEventReadedSetPoint04(ValveResponseSetPointDto)))
                                   << Check([](const QVariant &v) {
                                          const auto d = v.value<ValveResponseSetPointDto>();
                                          return d.mPosition == -120 && d.mPressure == 654321;
                                      });
        QTest::newRow("display") << Action([](ValveSProvider *v, void *r) { v->setDisplayConfig(100, 7, 1, 3, r, 0); })
                                 << Action([](ValveSProvider *v, void *r) { v->readDisplayConfig(r, 0); })
                                 << QByteArray(SIGNAL(signalEventReadedDisplayConfig(ValveResponseDisplayConfigDto)))
                                 << Check([](const QVariant &v) {
                                        const auto d = v.value<ValveResponseDisplayConfigDto>();
                                        return d.mPositionResolution == 100 && d.mPressureDpUnit == 7 &&
                                            d.mPressureAxisMode == 1 && d.mPressureDecades == 3;
                                    });
        QTest::newRow("basic pressure control")
            << Action([](ValveSProvider *v, void *r) { v->setPressureCtrlConfig(2, 12, 3, 20, r, 0); })
            << Action([](ValveSProvider *v, void *r) { v->readPressureCtrlConfig(r, 0); })
            << QByteArray(SIGNAL(signalEventReadedPressureCtrlConfig(ValveResponsePressureCtrlConfigDto)))
            << Check([](const QVariant &v) {
                   const auto d = v.value<ValveResponsePressureCtrlConfigDto>();
                   return d.mControlMode == 2 && d.mGainFactor == 12 && d.mSensorDelay == 3 && d.mRampTime == 20;
               });
        QTest::newRow("mode selection")
            << Action([](ValveSProvider *v, void *r) { v->setSelectControlMode(3, r, 0); })
            << Action([](ValveSProvider *v, void *r) { v->readSelectControlMode(r, 0); })
            << QByteArray(SIGNAL(signalEventReadedSelControlMode(ValveResponseSelControlModeDto)))
            << Check([](const QVariant &v) { return v.value<ValveResponseSelControlModeDto>().mSelControl == 3; });
        QTest::newRow("fixed 1 p gain") << Action([](ValveSProvider *v, void *r) {
            v->setFixed1ControlPGain("7.25", r, 0);
        }) << Action([](ValveSProvider *v, void *r) { v->readFixed1ControlPGain(r, 0); })
                                        << QByteArray(SIGNAL(signalEventReadedFixed1PGain(ValveResponsePGainDto)))
                                        << Check([](const QVariant &v) {
                                               return v.value<ValveResponsePGainDto>().mValue == "7.25";
                                           });
        QTest::newRow("fixed 2 direction")
            << Action([](ValveSProvider *v, void *r) { v->setFixed2ControlDirection(1, r, 0); })
            << Action([](ValveSProvider *v, void *r) { v->readFixed2ControlDirection(r, 0); })
            << QByteArray(SIGNAL(signalEventReadedFixed2CtrlDir(ValveResponseCtrlDirDto)))
            << Check([](const QVariant &v) { return v.value<ValveResponseCtrlDirDto>().mValue == 1; });
        QTest::newRow("sensor scale") << Action([](ValveSProvider *v, void *r) {
            v->setSensorScale(1, 20000, 0, 2, 7, 10000, 1, 1, r, 0);
        }) << Action([](ValveSProvider *v, void *r) { v->readSensorScale(r, 0); })
                                      << QByteArray(SIGNAL(signalEventReadedSensorScale(ValveResponseSensorScaleDto)))
                                      << Check([](const QVariant &v) {
                                             const auto d = v.value<ValveResponseSensorScaleDto>();
                                             return d.mS01Unit == 1 && d.mS01Mantissa == 20000 &&
                                                 d.mS01Exponent == -2 && d.mS02Unit == 7 && d.mS02Exponent == 1;
                                         });
        QTest::newRow("sensor config") << Action([](ValveSProvider *v, void *r) {
            v->setSensorConfig(3, false, 1500, r, 0);
        }) << Action([](ValveSProvider *v, void *r) {
            v->readSensorConfig(r, 0);
        }) << QByteArray(SIGNAL(signalEventReadedSensorConfig(ValveResponseSensorConfigDto)))
                                       << Check([](const QVariant &v) {
                                              const auto d = v.value<ValveResponseSensorConfigDto>();
                                              return d.mSensorOp == 3 && !d.mZeroEnable && d.mRatio == 1500;
                                          });
        QTest::newRow("valve setup") << Action([](ValveSProvider *v, void *r) {
            v->setValveSetup(1, 3, 1, 0, 0, 2, r, 0);
        }) << Action([](ValveSProvider *v, void *r) { v->readValveSetup(r, 0); })
                                     << QByteArray(SIGNAL(signalEventReadedValveSetup(ValveResponseValveSetupDto)))
                                     << Check([](const QVariant &v) {
                                            const auto d = v.value<ValveResponseValveSetupDto>();
                                            return d.mTargetPosSync == 1 && d.mEventSync == 3 && d.mSyncMode == 1 &&
                                                d.mTargetPosNetworkFail == 2;
                                        });
    }
    void writesChangeTheirReads()
    {
        QFETCH(Action, write);
        QFETCH(Action, read);
        QFETCH(QByteArray, signal);
        QFETCH(Check, check);
        ScriptedValve valve(p);
        QSignalSpy written(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy readSpy(p, signal.constData());
        write(p, &token);
        read(p, &token);
        valve.pumpAll();
        QCOMPARE(readSpy.count(), 1);
        QVERIFY(check(readSpy.first().at(0)));
    }

    // Access, simulation and test mode show in the simulated valve's status line.
    void actionsShowInTheStatus()
    {
        ScriptedValve valve(p);
        valve.model.state().config.statusReplyToActions = true;
        p->setAccess(0, &token, 0);
        p->setSimulation(true, &token, 0);
        p->setTestMode(true, &token, 0);
        p->setValveSpeed(321, &token, 0);
        valve.pumpAll();
        QCOMPARE(p->access(), 0);
        QVERIFY(p->isSimulation());
        QVERIFY(p->isTestMode());
        QCOMPARE(p->valveSpeed(), 321);
        p->setSimulation(false, &token, 0);
        p->setTargetPosition(42000, &token, 0);
        valve.pumpAll();
        QVERIFY(!p->isSimulation());
        QCOMPARE(p->controlMode(), 2);
        QCOMPARE(p->targetPosition(), 42000);
    }
};

QTEST_GUILESS_MAIN(TestCommandReplies)
#include "tst_commandreplies.moc"
