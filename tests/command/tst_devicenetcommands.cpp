#include "support/AppLogCapture.h"
#include "support/ScriptedValve.h"

#include <QtTest>

#include <functional>

// The DeviceNet family and the valve-parameter read at the provider's boundary: each builder's
// request, what its handler makes of a good and of a refused reply, and who gets the record.
namespace {

using Send = std::function<void(ValveSProvider *, void *)>;
// The record's own fields as text, from the signal's argument.
using Fields = std::function<QString(const QVariant &)>;
// The reply fields of the signal's argument.
using Base = std::function<ValveResponseDto(const QVariant &)>;
template<typename Record> ValveResponseDto base(const QVariant &v)
{
    return v.value<Record>();
}

template<typename Record> Fields fields(std::function<QString(const Record &)> f)
{
    return [f](const QVariant &v) { return f(v.value<Record>()); };
}
const Fields kText = fields<ValveResponseSimpleValueDto>([](const auto &r) { return r.mValue; });
template<typename Record> QString digitConfig(const Record &r)
{
    return QStringLiteral("a%1 f%2 p%3").arg(r.mActivation).arg(r.mFunction).arg(r.mPolarity);
}

// The provider's signal of that name, for a spy.
QByteArray signalOf(const QByteArray &name)
{
    const QMetaObject &mo = ValveSProvider::staticMetaObject;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        if (mo.method(i).methodType() == QMetaMethod::Signal && mo.method(i).name() == name)
            return "2" + mo.method(i).methodSignature();
    }
    return QByteArray();
}

} // namespace
Q_DECLARE_METATYPE(Send)
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(Base)

class TestDeviceNetCommands : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    int token = 0;

    ValveRequestDto sendOne(const Send &send, void *requester)
    {
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        send(p, requester);
        return requests.count() == 1 ? requests.first().at(0).value<ValveRequestDto>() : ValveRequestDto();
    }

private slots:
    void reads_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("logs");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("defaults");
        const Fields mac =
            fields<ValveResponseInterfaceConfigDNetMacDto>([](const auto &r) { return QString::number(r.mMacAddr); });
        const Fields baud = fields<ValveResponseInterfaceConfigDNetBaudrateDto>(
            [](const auto &r) { return QString::number(r.mBaudrate); });
        const Fields di =
            fields<ValveResponseInterfaceConfigDNetDiDto>(digitConfig<ValveResponseInterfaceConfigDNetDiDto>);
        const Fields dout =
            fields<ValveResponseInterfaceConfigDNetDoDto>(digitConfig<ValveResponseInterfaceConfigDNetDoDto>);
        const Fields state = fields<ValveResponseInterfaceStatusDNetDto>(
            [](const auto &r) { return QStringLiteral("%1 %2").arg(r.mDIStatus).arg(r.mDOStatus); });
        auto row = [](const char *name, Send send, const char *command, int length, const char *signal, bool logs,
                      const char *reply, Fields f, const char *expected, const char *defaults = "") {
            QTest::newRow(name) << send << QString(command) << length << QByteArray(signal) << logs << QString(reply)
                                << f << QString(expected) << QString(defaults);
        };
#define READ(item) [](ValveSProvider *v, void *r) { v->read##item(r, 0); }
        row("MAC, upper-case hex", READ(InterfaceConfigDNetMac), "a:72500001", 2,
            "signalEventReadedInterfaceCfgDNetMAC", true, "a:725000013F", mac, "63", "0");
        row("baud rate, trimmed", READ(InterfaceConfigDNetBaudrate), "a:72500002", 2,
            "signalEventReadedInterfaceCfgDNetBaudrate", true, "a:72500002 03 ", baud, "3", "0");
        row("output assembly", READ(InterfaceConfigDNetOutputAss), "a:72500004", 8,
            "signalEventReadedInterfaceCfgDNetOutputAss", true, "a:7250000400000005", kText, "00000005");
        row("input assembly", READ(InterfaceConfigDNetInputAss), "a:72500005", 8,
            "signalEventReadedInterfaceCfgDNetInputAss", true, "a:725000050000000A", kText, "0000000A");
        row("device status", READ(InterfaceConfigDNetDevStatus), "a:72500008", 2,
            "signalEventReadedInterfaceCfgDNetDevStatus", true, "a:7250000803", kText, "03");
        row("exception status", READ(InterfaceConfigDNetExStatus), "a:72500009", 2,
            "signalEventReadedInterfaceCfgDNetExStatus", true, "a:7250000981", kText, "81");
        row("pressure unit", READ(InterfaceConfigDNetPressureUnit), "a:7250000A", 4,
            "signalEventReadedInterfaceCfgDNetPressureUnit", true, "a:7250000A130B", kText, "130B");
        row("position unit", READ(InterfaceConfigDNetPosUnit), "a:7250000B", 4,
            "signalEventReadedInterfaceCfgDNetPosUnit", true, "a:7250000B1703", kText, "1703");
        row("sensor 1 gain", READ(InterfaceConfigDNetSensor01Gain), "a:7250000D", 8,
            "signalEventReadedInterfaceCfgDNetSensor01Gain", true, "a:7250000D3F800000", kText, "3F800000");
        row("sensor 2 gain", READ(InterfaceConfigDNetSensor02Gain), "a:7250000E", 8,
            "signalEventReadedInterfaceCfgDNetSensor02Gain", true, "a:7250000E3f000000", kText, "3f000000");
        row("position gain", READ(InterfaceConfigDNetPosGain), "a:7250000F", 8,
            "signalEventReadedInterfaceCfgDNetPosGain", true, "a:7250000FC0000000", kText, "C0000000");
        row("digital input: function, polarity, activation", READ(InterfaceConfigDNetDi), "i:2601", 6,
            "signalEventReadedInterfaceCfgDNetDi", true, "i:2601011000", di, "a1 f0 p1", "a0 f0 p0");
        row("digital output", READ(InterfaceConfigDNetDo), "i:2611", 6, "signalEventReadedInterfaceCfgDNetDo", true,
            "i:2611102000", dout, "a2 f1 p0", "a0 f0 p0");
        row("firmware ID", READ(InterfaceDNetFirmwareID), "b:7200", 0, "signalEventReadedInterfaceDNetFirmwareID",
            false, "b:7200 DN 2.14 ",
            fields<ValveResponseInterfaceDNetFirmwareIDDto>([](const auto &r) { return r.mValue; }), "DN 2.14");
        row("serial number", READ(InterfaceDNetSerialNum), "b:7201", 0, "signalEventReadedInterfaceDNetSerialNum",
            false, "b:7201DN0047",
            fields<ValveResponseInterfaceDNetSerialNumDto>([](const auto &r) { return r.mValue; }), "DN0047");
        row("live state: digits 1 and 3", READ(InterfaceStatusDNet), "i:40", 8, "signalEventReadedInterfaceStatusDNet",
            false, "i:4091919999", state, "1 1", "0 0");
        row(
            "valve parameter: the echoed number first", [](ValveSProvider *v, void *r) { v->readValveParam(7, r, 0); },
            "b:1007", 6, "signalEventReadedValveParam", false, "b:1007000123",
            fields<ValveResponseValveParamDto>(
                [](const auto &r) { return QStringLiteral("%1 %2").arg(r.mIndex).arg(r.mValue); }),
            "7 000123", "0 ");
#undef READ
    }
    void reads()
    {
        QFETCH(Send, send);
        QFETCH(QString, command);
        QFETCH(int, length);
        QFETCH(QByteArray, signal);
        QFETCH(bool, logs);
        QFETCH(QString, reply);
        QFETCH(Fields, fields);
        QFETCH(QString, expected);
        QFETCH(QString, defaults);
        QSignalSpy readed(p, signalOf(signal).constData());
        QVERIFY(readed.isValid());

        AppLogCapture log;
        const ValveRequestDto request = sendOne(send, &token);
        QCOMPARE(request.mCommand, command);
        QCOMPARE(request.mRespPrefix, command);
        QCOMPARE(request.mRespLen, length);
        QVERIFY(!request.mPreProcFunc);
        QCOMPARE(log.linesContaining("[mivu_debug]").size(), logs ? 1 : 0);
        if (logs)
            QVERIFY(log.linesContaining("ValveSProvider::read").first().endsWith("(void*, int) ]"));

        p->onResponseData(replyTo(request, true, reply));
        QCOMPARE(readed.count(), 1);
        QCOMPARE(fields(readed.last().at(0)), expected);

        // A refusal still reaches the requester, its values at their defaults.
        p->onResponseData(replyTo(request, true, "E:000020"));
        QCOMPARE(readed.count(), 2);
        QCOMPARE(fields(readed.last().at(0)), defaults);

        // Replies to the provider's own request or to nobody are consumed without a signal.
        for (void *other : {static_cast<void *>(p), static_cast<void *>(nullptr)})
            p->onResponseData(replyTo(sendOne(send, other), true, reply));
        QCOMPARE(readed.count(), 2);
    }

    void writes_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("signal");
        auto row = [](const char *name, Send send, const char *command, const char *signal) {
            QTest::newRow(name) << send << QString(command) << QByteArray(signal);
        };
#define SET(item, value) [](ValveSProvider *v, void *r) { v->set##item(value, r, 0); }
        row("MAC", SET(InterfaceConfigDNetMacAddress, "3f"), "a:725001013f",
            "signalEventWrittenInterfaceConfigDNetMacAddr");
        row("baud rate", SET(InterfaceConfigDNetBaudrate, "03"), "a:7250010203",
            "signalEventWrittenInterfaceConfigDNetBaudrate");
        row("output assembly", SET(InterfaceConfigDNetOutputAss, "00000005"), "a:7250010400000005",
            "signalEventWrittenInterfaceConfigDNetOutputAss");
        row("input assembly", SET(InterfaceConfigDNetInputAss, "0000000a"), "a:725001050000000a",
            "signalEventWrittenInterfaceConfigDNetInputAss");
        row("pressure unit", SET(InterfaceConfigDNetPressureUnit, "130b"), "a:7250010A130b",
            "signalEventWrittenInterfaceConfigDNetPressureUnit");
        row("position unit", SET(InterfaceConfigDNetPosUnit, "1703"), "a:7250010B1703",
            "signalEventWrittenInterfaceConfigDNetPosUnit");
        row("sensor 1 gain", SET(InterfaceConfigDNetSensor01Gain, "3f800000"), "a:7250010D3f800000",
            "signalEventWrittenInterfaceConfigDNetSensor01Gain");
        row("sensor 2 gain", SET(InterfaceConfigDNetSensor02Gain, "3f000000"), "a:7250010E3f000000",
            "signalEventWrittenInterfaceConfigDNetSensor02Gain");
        row("position gain", SET(InterfaceConfigDNetPosGain, "c0000000"), "a:7250010Fc0000000",
            "signalEventWrittenInterfaceConfigDNetPosGain");
#undef SET
        // Activation goes on the wire last.
        row(
            "digital input", [](ValveSProvider *v, void *r) { v->setInterfaceConfigDNetDi(1, 0, 1, r, 0); },
            "s:2601011000", "signalEventWrittenInterfaceConfigDNetDi");
        row(
            "digital output", [](ValveSProvider *v, void *r) { v->setInterfaceConfigDNetDo(2, 1, 0, r, 0); },
            "s:2611102000", "signalEventWrittenInterfaceConfigDNetDo");
    }
    void writes()
    {
        QFETCH(Send, send);
        QFETCH(QString, command);
        QFETCH(QByteArray, signal);
        QSignalSpy written(p, signalOf(signal).constData());
        QVERIFY(written.isValid());
        AppLogCapture log;
        const ValveRequestDto request = sendOne(send, &token);
        QCOMPARE(request.mCommand, command);
        QCOMPARE(request.mRespPrefix, QString());
        QCOMPARE(request.mRespLen, 0);
        QVERIFY(request.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus);
        QCOMPARE(log.linesContaining("]cmd = ").size(), 1);
        QVERIFY(log.linesContaining("]cmd = ").first().endsWith('"' + command + '"'));

        p->onResponseData(replyTo(request, true, "E:000002"));
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.first().at(0).value<ValveResponseDto>().mErrMsg, QString("E:000002"));
        p->onResponseData(replyTo(sendOne(send, p), true, command));
        QCOMPARE(written.count(), 1);
    }

    // A number wider than its field would shift the others or ask for another parameter: the
    // request never leaves, the requester learns it from a failed reply.
    void digitalCodeOutOfRange_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<Base>("base");
        QTest::newRow("input function 10")
            << Send([](ValveSProvider *v, void *r) { v->setInterfaceConfigDNetDi(0, 10, 0, r, 0); })
            << QByteArray("signalEventWrittenInterfaceConfigDNetDi") << Base(base<ValveResponseDto>);
        QTest::newRow("output activation -1")
            << Send([](ValveSProvider *v, void *r) { v->setInterfaceConfigDNetDo(-1, 0, 0, r, 0); })
            << QByteArray("signalEventWrittenInterfaceConfigDNetDo") << Base(base<ValveResponseDto>);
        QTest::newRow("valve parameter 100")
            << Send([](ValveSProvider *v, void *r) { v->readValveParam(100, r, 0); })
            << QByteArray("signalEventReadedValveParam") << Base(base<ValveResponseValveParamDto>);
    }
    void digitalCodeOutOfRange()
    {
        QFETCH(Send, send);
        QFETCH(QByteArray, signal);
        QFETCH(Base, base);
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy answered(p, signalOf(signal).constData());
        send(p, &token);
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(requests.count(), 0);
        const ValveResponseDto reply = base(answered.first().at(0));
        QVERIFY(reply.mIsFail && !reply.mIsSucc);
        QCOMPARE(reply.mErrMsg, QString("value out of range"));
    }
};

QTEST_MAIN(TestDeviceNetCommands)
#include "tst_devicenetcommands.moc"
