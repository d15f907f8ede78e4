#include "command/ValveSProvider.h"
#include "link/ReqCommandUserData.h"
#include "support/ScriptedValve.h"
#include "support/ValveSProviderTestAccess.h"

#include <QMetaMethod>
#include <QtTest>

// Reply dispatch, publication to requesters, the relays and the load start, at the boundary
// between the provider and the link worker (no worker runs: requests are taken from
// signalCommandRequest and answered by hand).
namespace {

// Records the name of every provider signal in emission order.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit SignalRecorder(QObject *source)
    {
        const QMetaObject *mo = source->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                connect(source, mo->method(i), this, slot);
    }
    QList<QByteArray> names;
public slots:
    void record() { names << sender()->metaObject()->method(senderSignalIndex()).name(); }
};

QList<const ValveResponseDto *> gSeen;
QList<bool> gProcSeen;
void preHandler(ValveResponseDto *p)
{
    gSeen << p;
    gProcSeen << p->mIsProc;
    p->mIsProc = true;
}
void mainHandler(ValveResponseDto *p)
{
    gSeen << p;
    gProcSeen << p->mIsProc;
}

} // namespace

class TestProviderDispatch : public QObject
{
    Q_OBJECT
    ValveSProvider *p = nullptr;

private slots:
    void initTestCase()
    {
        p = testProvider();
        QCOMPARE(ValveSProvider::getInstance(), p);
        QCOMPARE(p->positionResolutionList(), QList<int>({100000, 10000, 1000, 100}));
        QCOMPARE(p->pressureDecadesList(), QList<int>({1, 2, 3, 4, 5}));
        QCOMPARE(p->mode(), 4);
        QCOMPARE(p->controlMode(), 2);
    }

    void preHandlerThenMainHandlerOnOneCopy()
    {
        gSeen.clear();
        gProcSeen.clear();
        ValveResponseDto reply;
        reply.mProvider = p;
        reply.mPreProcFunc = &preHandler;
        reply.mProcFunc = &mainHandler;
        p->onResponseData(reply);
        QCOMPARE(gSeen.size(), 2);
        QCOMPARE(gSeen.at(0), gSeen.at(1));
        QCOMPARE(gProcSeen, QList<bool>({false, true}));
    }

    void publishedOnlyToItsOwnRequester_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("published");
        for (const QString kind : {"custom", "read", "write"}) {
            QTest::newRow(qPrintable(kind + " other requester")) << kind << "model" << 1;
            QTest::newRow(qPrintable(kind + " provider")) << kind << "provider" << 0;
            QTest::newRow(qPrintable(kind + " null")) << kind << "null" << 0;
            QTest::newRow(qPrintable(kind + " replaced token")) << kind << "replaced" << 0;
            QTest::newRow(qPrintable(kind + " token after release")) << kind << "renewed" << 1;
        }
    }
    void publishedOnlyToItsOwnRequester()
    {
        QFETCH(QString, kind);
        QFETCH(QString, who);
        QFETCH(int, published);

        QScopedPointer<ReqCommandUserData> owner(new ReqCommandUserData());
        ReqCommandUserData *token = owner.data();
        void *requester = who == "provider" ? static_cast<void *>(p) : who == "null" ? nullptr : token;
        // A reply for a token released after sending stands for a token replaced by a new one
        // that the allocator put at the same address.
        if (who == "renewed")
            p->releaseRequester(token);

        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy custom(p, &ValveSProvider::signalEventWrittenCustomRequest);
        QSignalSpy read(p, &ValveSProvider::signalEventReadedValveID);
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenOpenPosition);
        const int progress = p->loadProgress();
        if (kind == "custom")
            p->customCommand(QStringLiteral("i:83"), requester, 0);
        else if (kind == "read")
            p->readValveID(requester, 0);
        else
            ValveSProviderTestAccess::sendWrite(p, QStringLiteral("O:"), &ValveSProvider::staticProcWrittenOpenPosition,
                                                true, requester, 0);
        QCOMPARE(requests.count(), 1);
        if (who == "replaced")
            p->releaseRequester(token);

        p->onResponseData(replyTo(lastRequest(requests), true, QStringLiteral("i:83ABC")));
        QSignalSpy &spy = kind == "custom" ? custom : kind == "read" ? read : written;
        QCOMPARE(spy.count(), published);
        QCOMPARE(custom.count() + read.count() + written.count(), published);
        if (published) {
            const QVariant arg = spy.first().at(0);
            const ValveResponseDto reply =
                kind == "read" ? arg.value<ValveResponseValveIdDto>() : arg.value<ValveResponseDto>();
            QCOMPARE(reply.mRequester, requester);
        }
        // The provider's own "i:83" outside its load step changes no progress.
        QCOMPARE(p->loadProgress(), progress);
        p->releaseRequester(token);
    }

    // A requester destroyed with a read in flight, and a new one made at the same address:
    // the old reply never reaches the new object, whether the requester is a model (any
    // QObject) or a token handed over as a bare pointer; the new object's own reply does.
    void destroyedRequesterNeverGetsAStaleReply_data()
    {
        QTest::addColumn<bool>("bare");
        QTest::newRow("object") << false;
        QTest::newRow("token as a bare pointer") << true;
    }
    void destroyedRequesterNeverGetsAStaleReply()
    {
        QFETCH(bool, bare);
        // One slot, so the second object lands where the first was.
        alignas(ReqCommandUserData) unsigned char slot[sizeof(ReqCommandUserData)];
        static_assert(sizeof(ReqCommandUserData) >= sizeof(QObject), "room for either");
        auto make = [&]() -> QObject * { return bare ? new (slot) ReqCommandUserData() : new (slot) QObject(); };
        auto requester = [&](QObject *o) { return bare ? ValveRequester(static_cast<void *>(o)) : ValveRequester(o); };
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy read(p, &ValveSProvider::signalEventReadedValveID);

        QObject *old = make();
        p->readValveID(requester(old), 0);
        const ValveRequestDto stale = lastRequest(requests);
        old->~QObject();

        QObject *renewed = make();
        QCOMPARE(static_cast<void *>(renewed), static_cast<void *>(old));
        p->readValveID(requester(renewed), 0);
        const ValveRequestDto own = lastRequest(requests);
        p->onResponseData(replyTo(stale, true, QStringLiteral("i:83STALE")));
        QCOMPARE(read.count(), 0);
        p->onResponseData(replyTo(own, true, QStringLiteral("i:83OWN")));
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.first().at(0).value<ValveResponseValveIdDto>().mRequester, static_cast<void *>(renewed));
        renewed->~QObject();
    }

    void customCommandIsSentUnchanged()
    {
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        p->customCommand(QStringLiteral("i:83"), this, 5);
        const ValveRequestDto r = lastRequest(requests);
        QCOMPARE(r.mCommand, QStringLiteral("i:83"));
        QCOMPARE(r.mRespPrefix, QString());
        QCOMPARE(r.mRespLen, 0);
        QCOMPARE(r.mUserValue, 5);
        QVERIFY(r.mPreProcFunc == nullptr);
        QVERIFY(r.mProcFunc == &ValveSProvider::staticProcWrittenCustomCommand);
    }

    // A parameter-write close of a dialog that went away is sent again, once, each time the valve
    // answers anything after missing it, until it is answered; a new write drops it.
    void bracketCloseKeptUntilAnswered_data()
    {
        using R = ScriptedValve::Reply;
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("newWrite");
        QTest::addColumn<int>("closes");
        QTest::newRow("answered") << int(R::Answer) << int(R::Answer) << false << 1;
        QTest::newRow("refused") << int(R::Refuse) << int(R::Answer) << false << 1;
        QTest::newRow("lost, then answered") << int(R::Fail) << int(R::Answer) << false << 2;
        QTest::newRow("lost twice") << int(R::Fail) << int(R::Fail) << false << 3;
        QTest::newRow("lost, a new write opened") << int(R::Fail) << int(R::Answer) << true << 1;
    }
    void bracketCloseKeptUntilAnswered()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, newWrite);
        QFETCH(int, closes);
        ScriptedValve valve(p);
        valve.script("a:9900", ScriptedValve::Reply(first));
        valve.script("a:9900", ScriptedValve::Reply(second));
        p->closeValveParamBracket();
        valve.pumpAll();
        if (newWrite)
            p->setValveParamStart(nullptr, 0);
        for (int i = 0; i < 3; ++i) {
            valve.poll();
            valve.pumpAll();
        }
        QCOMPARE(valve.countSent("a:9900"), closes);
        // A plain close of another dialog is not kept.
        valve.fail("a:9900", 1);
        p->setValveParamEnd(nullptr, 0);
        valve.pumpAll();
        valve.poll();
        valve.pumpAll();
        QCOMPARE(valve.countSent("a:9900"), closes + 1);
    }

    void writeKeepsItsStatusPreHandler_data()
    {
        QTest::addColumn<bool>("withStatus");
        QTest::newRow("with status") << true;
        QTest::newRow("without") << false;
    }
    void writeKeepsItsStatusPreHandler()
    {
        QFETCH(bool, withStatus);
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenOpenPosition);
        ValveSProviderTestAccess::sendWrite(p, QStringLiteral("O:"), &ValveSProvider::staticProcWrittenOpenPosition,
                                            withStatus, this, 0);
        const ValveRequestDto r = lastRequest(requests);
        QCOMPARE(r.mRespPrefix, QString());
        QCOMPARE(r.mRespLen, 0);
        QCOMPARE(r.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus, withStatus);

        // The status handler marks the reply it ran on; the write handler forwards that copy.
        // Mode 4 (open), as at start-up, so later tests see the start-up mode.
        p->onResponseData(replyTo(r, true,
                                  QStringLiteral("x:10") + QString(28, QLatin1Char('0')) + QLatin1Char('4') +
                                      QString(8, QLatin1Char('0'))));
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.first().at(0).value<ValveResponseDto>().mIsProc, withStatus);
    }

    void refusedWriteIsForwarded()
    {
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenOpenPosition);
        ValveSProviderTestAccess::sendWrite(p, QStringLiteral("O:"), &ValveSProvider::staticProcWrittenOpenPosition,
                                            true, this, 0);
        p->onResponseData(replyTo(lastRequest(requests), true, QStringLiteral("E:000020")));
        QCOMPARE(written.count(), 1);
        const auto reply = written.first().at(0).value<ValveResponseDto>();
        QVERIFY(!reply.mIsSucc);
        QVERIFY(!reply.mIsFail);
        QCOMPARE(reply.mErrMsg, QStringLiteral("E:000020"));
    }

    void valveIdReadByAModel_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("succ");
        QTest::addColumn<QString>("id");
        QTest::newRow("20 characters") << true << "i:83ABCDEFGSIJKLMNOPQRST" << true
                                       << "A-B-C-DEF-G-S-IJ-K-L-MNOP-QRST";
        QTest::newRow("21 characters") << true << "i:83ABCDEFGSIJKLMNOPQRSTU" << true
                                       << "A-B-C-DEF-G-S-IJ-K-L-MNOP-QRST-U";
        QTest::newRow("empty payload") << true << "i:83" << true << " - - -   - - -  - - -    -";
        QTest::newRow("refused") << true << "E:000020" << false << "";
        QTest::newRow("failed") << false << "" << false << "";
    }
    void valveIdReadByAModel()
    {
        QFETCH(bool, exchanged);
        QFETCH(QString, line);
        QFETCH(bool, succ);
        QFETCH(QString, id);
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy read(p, &ValveSProvider::signalEventReadedValveID);
        p->readValveID(this, 0);
        const ValveRequestDto r = lastRequest(requests);
        QCOMPARE(r.mCommand, QStringLiteral("i:83"));
        QCOMPARE(r.mRespPrefix, QStringLiteral("i:83"));
        p->onResponseData(replyTo(r, exchanged, line));
        QCOMPARE(read.count(), 1);
        const auto record = read.first().at(0).value<ValveResponseValveIdDto>();
        QCOMPARE(record.mIsSucc, succ);
        QCOMPARE(record.mIsProc, true);
        QCOMPARE(record.mValveID, id);
        if (succ)
            QCOMPARE(p->valveID(), id);
        if (exchanged && !succ)
            QCOMPARE(record.mErrMsg, line);
    }

    void relaysSignalOnChangeOnly()
    {
        QSignalSpy step(p, &ValveSProvider::signalEventChangedDFUStep);
        QSignalSpy pct(p, &ValveSProvider::signalEventChangedDFUPctCpu2App);
        QSignalSpy info(p, &ValveSProvider::signalEventChangedConnectionInfo);
        QSignalSpy result(p, &ValveSProvider::signalResultConnect);
        p->onChangedDFUStep(3);
        p->onChangedDFUStep(3);
        p->onChangedDFUPctCpu2App(40);
        p->onChangedDFUPctCpu2App(40);
        p->onResultConnect(true, QStringLiteral("/dev/pts/9-38400-7-1-2"));
        p->onResultConnect(true, QStringLiteral("/dev/pts/9-38400-7-1-2"));
        p->onResultConnect(false, QString());
        QCOMPARE(step.count(), 1);
        QCOMPARE(p->dFUStep(), 3);
        QCOMPARE(pct.count(), 1);
        QCOMPARE(p->dFUPctCpu2App(), 40);
        QCOMPARE(info.count(), 1);
        QCOMPARE(result.count(), 3);
        // A failed connect keeps the stored information.
        QCOMPARE(p->connectionInfo(), QStringLiteral("/dev/pts/9-38400-7-1-2"));
        p->onChangedDFUStep(0);
        p->onChangedDFUPctCpu2App(0);

        QSignalSpy trace(p, &ValveSProvider::signalEventReceivedTraceData);
        QSignalSpy ready(p, &ValveSProvider::signalResultReadyDFU);
        p->onTraceData(QStringLiteral("line"));
        p->onTraceData(QStringLiteral("line"));
        p->onResultReadyFirmwareUpdate(true);
        QCOMPARE(trace.count(), 2);
        QCOMPARE(ready.count(), 1);
    }

    // Every report of the link up starts the load again from "i:83"; the flag is signalled once.
    void linkUpRestartsLoadAtFirstStep()
    {
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy connected(p, &ValveSProvider::signalEventChangedIsConnected);
        p->onChangedIsConnecting(false, false);
        p->onChangedIsConnecting(true, false);
        p->onChangedIsConnecting(true, true);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(requests.count(), 2);
        for (const auto &args : requests) {
            const auto r = args.at(0).value<ValveRequestDto>();
            QCOMPARE(r.mCommand, QStringLiteral("i:83"));
            QCOMPARE(r.mRespPrefix, QStringLiteral("i:83"));
            QCOMPARE(r.mRespLen, 0);
            QCOMPARE(r.mRequester, static_cast<void *>(p));
        }
        QCOMPARE(p->loadProgress(), 1);
        QVERIFY(p->retryConnect());

        // A refusal repeats the step when the next poll is answered; a good reply moves on and
        // the older reply is dropped.
        QSignalSpy cycle(p, &ValveSProvider::signalCommandSetMonitoringCycle);
        p->setMonitoringCycle(10);
        const ValveRequestDto first = lastRequest(requests);
        p->onResponseData(replyTo(first, true, QStringLiteral("E:000020")));
        QCOMPARE(requests.count(), 2);
        p->onResponseData(replyTo(cycle.first().at(1).value<ValveRequestDto>(), false, QString()));
        QCOMPARE(requests.count(), 3);
        QCOMPARE(lastRequest(requests).mCommand, QStringLiteral("i:83"));
        p->onResponseData(replyTo(first, true, QStringLiteral("i:83ABCDEFGSIJKLMNOPQRST")));
        QCOMPARE(p->loadProgress(), 2);
        QVERIFY(p->isSealingType());
        p->onResponseData(replyTo(first, true, QStringLiteral("i:83ABCDEFGXIJKLMNOPQRST")));
        QCOMPARE(p->loadProgress(), 2);
        QVERIFY(p->isSealingType());

        // Link down changes nothing else; only the retry flag is stored.
        p->onChangedIsConnecting(false, true);
        QCOMPARE(connected.count(), 2);
        QCOMPARE(p->loadProgress(), 2);
        p->onChangedIsConnecting(false, false);
        QCOMPARE(connected.count(), 2);
        QVERIFY(!p->retryConnect());
    }

    void loadCompletionAnnouncesTheCache()
    {
        p->setLoadProgress(31);
        SignalRecorder rec(p);
        p->setLoadProgress(32);
        QCOMPARE(rec.names.size(), 63);
        QCOMPARE(rec.names.mid(0, 2),
                 QList<QByteArray>({"signalEventChangedLoadProgress", "signalEventChangedLoadProgress"}));
        QCOMPARE(rec.names.at(2), QByteArray("signalEventChangedCurrPosition"));
        QCOMPARE(rec.names.at(42), QByteArray("signalEventChangedPFONotReady"));
        QCOMPARE(rec.names.at(43), QByteArray("signalEventChangedIsSealingType"));
        QCOMPARE(rec.names.at(49), QByteArray("signalEventChangedValveID"));
        QCOMPARE(rec.names.at(51), QByteArray("signalEventChangedSetPoint01Position"));
        QCOMPARE(rec.names.last(), QByteArray("signalEventChangedSetPoint06Pressure"));
        rec.names.clear();
        p->setLoadProgress(32);
        QVERIFY(rec.names.isEmpty());
    }

    // While loaded, a connect announces the live values it clears, then the progress drop.
    void connectDeviceWhileLoaded()
    {
        p->setLoadProgress(32);
        p->onResultConnect(true, QStringLiteral("/dev/pts/3-38400-7-1-2"));
        p->setIsRS232Test(false);
        SignalRecorder rec(p);
        p->connectDevice(0, QStringLiteral("/dev/pts/3"));
        // Mode 4 and control mode 2 at start-up; positions and pressures already 0.
        QCOMPARE(rec.names,
                 QList<QByteArray>({"signalEventChangedMode", "signalEventChangedControlMode",
                                    "signalEventChangedConnectionInfo", "signalEventChangedLoadProgress",
                                    "signalCommandConnect"}));
        QCOMPARE(p->mode(), 0);
        QCOMPARE(p->loadProgress(), 0);
        rec.names.clear();
        p->reConnectDevice();
        QCOMPARE(rec.names, QList<QByteArray>({"signalCommandReConnect"}));
    }

    void rs232TestSignalledWhateverTheLoad()
    {
        p->setLoadProgress(3);
        QSignalSpy spy(p, &ValveSProvider::signalEventChangedIsRS232Test);
        p->setIsRS232Test(true);
        p->setIsRS232Test(true);
        p->setIsRS232Test(false);
        QCOMPARE(spy.count(), 2);
    }

    void monitoringRequestIsTheStatusRead()
    {
        QSignalSpy cmd(p, &ValveSProvider::signalCommandSetMonitoringCycle);
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        p->setMonitoringCycle(10);
        QCOMPARE(requests.count(), 0);
        QCOMPARE(cmd.count(), 1);
        QCOMPARE(cmd.first().at(0).toLongLong(), 10);
        verifyStatusPoll(cmd.first().at(1).value<ValveRequestDto>());
    }

    void traceModeRequest_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("command");
        QTest::newRow("on") << true << "a:8001";
        QTest::newRow("off") << false << "a:8000";
    }
    void traceModeRequest()
    {
        QFETCH(bool, on);
        QFETCH(QString, command);
        QSignalSpy cmd(p, &ValveSProvider::signalCommandSetTraceMode);
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenTraceMode);
        p->setTraceMode(on, this, 0);
        QCOMPARE(cmd.count(), 1);
        QCOMPARE(cmd.first().at(0).toBool(), on);
        const auto r = cmd.first().at(1).value<ValveRequestDto>();
        QCOMPARE(r.mCommand, command);
        // Passed on even when the valve did not confirm.
        p->onResponseData(replyTo(r, false, QString()));
        QCOMPARE(written.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestProviderDispatch)
#include "tst_provider_dispatch.moc"
