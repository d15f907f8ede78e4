#include "command/ValveCommandText.h"
#include "link/ReqCommandUserData.h"
#include "support/ScriptedValve.h"

#include <QtTest>
#include <functional>

// The maintenance commands at the provider's boundary: the valve-parameter value text, the
// parameter read with its echoed index, the fatal-error positions and the counters as the
// valve writes them, and who gets the replies.
namespace {

using Send = std::function<void(ValveSProvider *, void *)>;
using Check = std::function<bool(const QVariant &)>;

} // namespace
Q_DECLARE_METATYPE(Send)
Q_DECLARE_METATYPE(Check)

class TestMaintenanceCommands : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    ReqCommandUserData token;

    // Sends one request and returns it (an empty request when none or more went out).
    ValveRequestDto build(const Send &send, void *requester)
    {
        QSignalSpy spy(p, &ValveSProvider::signalCommandRequest);
        send(p, requester);
        return spy.count() == 1 ? spy.first().at(0).value<ValveRequestDto>() : ValveRequestDto();
    }

private slots:
    void valueTextWritten_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("zero") << 0LL << "000000" << true;
        QTest::newRow("lower-case hex") << 26LL << "00001a" << true;
        QTest::newRow("negative, minus first") << -15LL << "-0000f" << true;
        QTest::newRow("largest positive") << 0xFFFFFFLL << "ffffff" << true;
        QTest::newRow("five digits positive") << 0xFFFFFLL << "0fffff" << true;
        QTest::newRow("five digits negative") << -0xFFFFFLL << "-fffff" << true;
        // Wider fields would shift or be read short by the valve: never sent as such.
        QTest::newRow("positive too wide") << 0x1000000LL << "" << false;
        QTest::newRow("negative too wide") << -0x100000LL << "" << false;
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "" << false;
    }
    void valueTextWritten()
    {
        QFETCH(qlonglong, value);
        QFETCH(QString, text);
        QFETCH(bool, fits);
        bool ok = !fits;
        QCOMPARE(ValveCommandText::valveParamText(value, &ok), text);
        QCOMPARE(ok, fits);
        if (fits)
            QCOMPARE(ValveCommandText::valveParamValue(text), value);
    }

    void valueTextRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("as written") << "00001a" << 26LL << true;
        QTest::newRow("upper case") << "00001A" << 26LL << true;
        QTest::newRow("minus read as 0, negated") << "-0012C" << -300LL << true;
        QTest::newRow("blanks around") << " 000100 " << 256LL << true;
        QTest::newRow("not hexadecimal") << "00x1zz" << 0LL << false;
        QTest::newRow("empty") << "" << 0LL << false;
    }
    void valueTextRead()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, value);
        QFETCH(bool, ok);
        bool read = !ok;
        QCOMPARE(ValveCommandText::valveParamValue(text, &read), value);
        QCOMPARE(read, ok);
    }

    // The parameter read asks for the index and reads the echoed one back from the reply.
    void valveParamRead()
    {
        const ValveRequestDto r = build([](ValveSProvider *v, void *t) { v->readValveParam(7, t, 0); }, &token);
        QCOMPARE(r.mCommand, QStringLiteral("b:1007"));
        QCOMPARE(r.mRespPrefix, QStringLiteral("b:1007"));
        QCOMPARE(r.mRespLen, 6);
        QVERIFY(!r.mPreProcFunc);
        QSignalSpy read(p, &ValveSProvider::signalEventReadedValveParam);
        p->onResponseData(replyTo(r, true, QStringLiteral("b:1007000123")));
        QCOMPARE(read.count(), 1);
        const auto rec = read.first().at(0).value<ValveResponseValveParamDto>();
        QVERIFY(rec.mIsSucc);
        QCOMPARE(rec.mIndex, 7);
        QCOMPARE(rec.mValue, QStringLiteral("000123"));
        p->onResponseData(replyTo(r, true, QStringLiteral("E:000020")));
        const auto refused = read.last().at(0).value<ValveResponseValveParamDto>();
        QCOMPARE(refused.mIndex, 0);
        QVERIFY(refused.mValue.isNull());
    }

    // An index without two digits would ask for another parameter: nothing goes out and the
    // requester gets a failed reply.
    void valveParamIndexOutsideIsNotSent_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<Check>("failed");
        const QByteArray readSignal = SIGNAL(signalEventReadedValveParam(ValveResponseValveParamDto));
        const QByteArray writeSignal = SIGNAL(signalEventWrittenValveParam(ValveResponseDto));
        const Check readFailed = [](const QVariant &v) { return v.value<ValveResponseValveParamDto>().mIsFail; };
        const Check writeFailed = [](const QVariant &v) { return v.value<ValveResponseDto>().mIsFail; };
        QTest::newRow("read 100") << Send([](ValveSProvider *v, void *t) { v->readValveParam(100, t, 0); })
                                  << readSignal << readFailed;
        QTest::newRow("read -1") << Send([](ValveSProvider *v, void *t) { v->readValveParam(-1, t, 0); }) << readSignal
                                 << readFailed;
        QTest::newRow("write 100") << Send([](ValveSProvider *v, void *t) { v->setValveParam(100, "000001", t, 0); })
                                   << writeSignal << writeFailed;
        QTest::newRow("write -5") << Send([](ValveSProvider *v, void *t) { v->setValveParam(-5, "000001", t, 0); })
                                  << writeSignal << writeFailed;
    }
    void valveParamIndexOutsideIsNotSent()
    {
        QFETCH(Send, send);
        QFETCH(QByteArray, signal);
        QFETCH(Check, failed);
        QSignalSpy sent(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy replied(p, signal.constData());
        send(p, &token);
        QVERIFY(replied.wait(1000));
        QCOMPARE(sent.count(), 0);
        QVERIFY(failed(replied.first().at(0)));
    }

    // Payloads as the valve writes them, into their records.
    void payloads_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<Check>("check");
        const Send pos2 = [](ValveSProvider *v, void *t) { v->readFatalErr02Pos(t, 0); };
        const QByteArray pos2Signal = SIGNAL(signalEventReadedFatalErr02Pos(ValveResponseFatalErrPosDto));
        QTest::newRow("positions with leading zeros")
            << pos2 << "b:331100000123450000067890" << pos2Signal << Check([](const QVariant &v) {
                   const auto d = v.value<ValveResponseFatalErrPosDto>();
                   return d.mErrorPosition == 12345 && d.mTotalPosition == 67890;
               });
        QTest::newRow("positions beyond 32 bits")
            << pos2 << "b:3311" + QString(20, '9') << pos2Signal << Check([](const QVariant &v) {
                   const auto d = v.value<ValveResponseFatalErrPosDto>();
                   return d.mIsSucc && d.mErrorPosition == 0 && d.mTotalPosition == 0;
               });
        QTest::newRow("ten nines of control cycles")
            << Send([](ValveSProvider *v, void *t) { v->readControlCycles(t, 0); }) << "i:709999999999"
            << QByteArray(SIGNAL(signalEventReadedControlCycles(ValveResponseControlCyclesDto)))
            << Check([](const QVariant &v) { return v.value<ValveResponseControlCyclesDto>().mCount == 9999999999LL; });
        QTest::newRow("performed cycles beyond 32 bits")
            << Send([](ValveSProvider *v, void *t) { v->readPFOPerformedCycles(t, 0); }) << "b:30449999999999"
            << QByteArray(SIGNAL(signalEventReadedPFOPerformedCycles(ValveResponsePFOPerformedCyclesDto)))
            << Check([](const QVariant &v) { return v.value<ValveResponsePFOPerformedCyclesDto>().mCount == 0; });
        QTest::newRow("refused warnings")
            << Send([](ValveSProvider *v, void *t) { v->readWarnings(t, 0); }) << "E:000031"
            << QByteArray(SIGNAL(signalEventReadedWarnings(ValveResponseWarningsDto))) << Check([](const QVariant &v) {
                   const auto d = v.value<ValveResponseWarningsDto>();
                   return d.mWarnings == 0 && !d.mIsSucc && !d.mIsFail && d.mErrMsg == "E:000031";
               });
        QTest::newRow("code not a number")
            << Send([](ValveSProvider *v, void *t) { v->readFatalErrStatus(t, 0); }) << "i:50x2y"
            << QByteArray(SIGNAL(signalEventReadedFatalErrStatus(ValveResponseFatalErrStatusDto)))
            << Check([](const QVariant &v) { return v.value<ValveResponseFatalErrStatusDto>().mStatus == 0; });
    }
    void payloads()
    {
        QFETCH(Send, send);
        QFETCH(QString, line);
        QFETCH(QByteArray, signal);
        QFETCH(Check, check);
        const ValveRequestDto r = build(send, &token);
        QSignalSpy spy(p, signal.constData());
        p->onResponseData(replyTo(r, true, line));
        QCOMPARE(spy.count(), 1);
        QVERIFY(check(spy.first().at(0)));
    }

    // Nobody asked, or the provider did: the reply is consumed without a signal.
    void repliesToProviderOrNobodyEmitNothing_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("fromProvider");
        const Send param = [](ValveSProvider *v, void *t) { v->readValveParam(51, t, 0); };
        const Send pos = [](ValveSProvider *v, void *t) { v->readFatalErr01Pos(t, 0); };
        const Send cycles = [](ValveSProvider *v, void *t) { v->readTotalIsolationCycles(t, 0); };
        const Send reboot = [](ValveSProvider *v, void *t) { v->reboot(t, 0); };
        const Send pfo = [](ValveSProvider *v, void *t) { v->setEnablePFO(true, t, 0); };
        for (bool provider : {true, false}) {
            const char *who = provider ? "provider" : "nobody";
            QTest::addRow("parameter, %s", who) << param << "b:1051-0012C" << provider;
            QTest::addRow("position, %s", who) << pos << "b:3310" + QString(20, '1') << provider;
            QTest::addRow("cycles, %s", who) << cycles << "b:30710000000001" << provider;
            QTest::addRow("reboot, %s", who) << reboot << "c:8201" << provider;
            QTest::addRow("power fail, %s", who) << pfo << "c:1001" << provider;
        }
    }
    void repliesToProviderOrNobodyEmitNothing()
    {
        QFETCH(Send, send);
        QFETCH(QString, line);
        QFETCH(bool, fromProvider);
        p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        const ValveRequestDto r = build(send, fromProvider ? static_cast<void *>(p) : nullptr);
        QVERIFY(r.mProcFunc);
        QList<QSignalSpy *> spies;
        const QMetaObject *mo = p->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal &&
                (m.name().startsWith("signalEventReaded") || m.name().startsWith("signalEventWritten")))
                spies << new QSignalSpy(p, QByteArray("2" + m.methodSignature()).constData());
        }
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        p->onResponseData(replyTo(r, true, line));
        int published = 0;
        for (QSignalSpy *spy : spies)
            published += spy->count();
        qDeleteAll(spies);
        QCOMPARE(published, 0);
        QCOMPARE(requests.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMaintenanceCommands)
#include "tst_maintenancecommands.moc"
