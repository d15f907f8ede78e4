#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"
#include "link/ReqCommandUserData.h"
#include "support/AppLogCapture.h"

#include <QMetaMethod>
#include <QtTest>
#include <functional>

// The exact texts the builders send, taken at the provider's request signal (no worker runs),
// and every command of the tables answered as the link would judge the valve's line. Texts and
// lengths are written out here, never taken from the tables, so a wrong row fails.
namespace {
using Builder = std::function<void(ValveSProvider *, void *)>;
using Fields = std::function<QVariantList(const QVariant &)>;
using Base = std::function<ValveResponseDto(const QVariant &)>;

// One read row of the tables, with what the test needs of its record type.
struct ReadRow
{
    QString name;
    void (ValveSProvider::*read)(ValveRequester, int) = nullptr;
    ValveProcFunc handler = nullptr;
    QByteArray signal; // as SIGNAL() writes it
    Fields fields; // the record's own fields
    Base base;
    std::function<QVariant()> blank; // a record at its defaults
};

struct WriteRow
{
    QString name;
    ValveProcFunc handler = nullptr;
    bool withStatus = false;
};

// The own fields of each record type, in declaration order.
template<typename Record> QVariantList fieldsOf(const Record &r);
#define TCT_FIELD(type, member, init) << QVariant::fromValue(r.member)
#define TCT_RECORD(name, registered, fields) \
    template<> inline QVariantList fieldsOf<name>(const name &r) \
    { \
        return QVariantList() fields; \
    }
VALVE_RESPONSE_RECORDS(TCT_RECORD, TCT_FIELD)
#undef TCT_RECORD
#undef TCT_FIELD

template<typename Record>
ReadRow readRow(const char *name, void (ValveSProvider::*read)(ValveRequester, int), ValveProcFunc handler,
                const char *signal, const char *record)
{
    qRegisterMetaType<Record>(record);
    ReadRow row;
    row.name = QString::fromLatin1(name);
    row.read = read;
    row.handler = handler;
    row.signal = QByteArray("2signalEventReaded") + signal + "(" + record + ")";
    row.fields = [](const QVariant &v) { return fieldsOf<Record>(v.value<Record>()); };
    row.base = [](const QVariant &v) { return ValveResponseDto(v.value<Record>()); };
    row.blank = [] { return QVariant::fromValue(Record()); };
    return row;
}

// Every command table, expanded with the TCT_ row macros in force.
#define TCT_ALL_TABLES() \
    VALVE_IDENTITY_COMMANDS(TCT) \
    VALVE_MAINTENANCE_COMMANDS(TCT) \
    VALVE_MOTION_COMMANDS(TCT) \
    VALVE_SENSOR_COMMANDS(TCT) \
    VALVE_PRESSURE_CTRL_COMMANDS(TCT) \
    VALVE_INTERFACE_IO_COMMANDS(TCT) \
    VALVE_FIELDBUS_COMMANDS(TCT)

const QList<ReadRow> &tableReads()
{
    // clang-format off
    static const QList<ReadRow> rows = {
#define TCT_READ(item, cmd, len, record, signal, parse, scope, store) \
    readRow<record>(#item, &ValveSProvider::read##item, &ValveSProvider::staticProcRead##item, #signal, #record),
#define TCT_READ_OWN(item, cmd, len, record, signal) TCT_READ(item, cmd, len, record, signal, , , )
#define TCT_ACTION(builder, handler, cmd, status)
#define TCT_SWITCH(builder, handler, head, status)
#define TCT_NUMBER(builder, handler, head, width, status)
#define TCT_WRITE_OWN(builder, handler, status)
#define TCT_READ_INDEXED(item, reply, head, width, len, record, parse)
#define TCT_WRITE_INDEXED(builder, handler, head, width, type, form, status, log)
#define TCT_TEXT(builder, handler, head, status, log)
#define TCT_READ_PREFIXED(item, cmd, prefix, len, record, parse) TCT_READ(item, , , record, item, , , )
        TCT_ALL_TABLES()
    };
    // clang-format on
    return rows;
}

constexpr bool Status = true;
constexpr bool NoStatus = false;

const QList<WriteRow> &tableWrites()
{
    // clang-format off
    static const QList<WriteRow> rows = {
#undef TCT_READ
#undef TCT_ACTION
#undef TCT_SWITCH
#undef TCT_NUMBER
#undef TCT_WRITE_OWN
#undef TCT_WRITE_INDEXED
#undef TCT_TEXT
#undef TCT_READ_PREFIXED
#define TCT_READ(item, cmd, len, record, signal, parse, scope, store)
#define TCT_WRITE(builder, handler, status) WriteRow {#builder, &ValveSProvider::staticProc##handler, status},
#define TCT_ACTION(builder, handler, cmd, status) TCT_WRITE(builder, handler, status)
#define TCT_SWITCH(builder, handler, head, status) TCT_WRITE(builder, handler, status)
#define TCT_NUMBER(builder, handler, head, width, status) TCT_WRITE(builder, handler, status)
#define TCT_WRITE_OWN(builder, handler, status) TCT_WRITE(builder, handler, status)
#define TCT_WRITE_INDEXED(builder, handler, head, width, type, form, status, log) TCT_WRITE(builder, handler, status)
#define TCT_TEXT(builder, handler, head, status, log) TCT_WRITE(builder, handler, status)
#define TCT_READ_PREFIXED(item, cmd, prefix, len, record, parse)
        TCT_ALL_TABLES()
    };
    // clang-format on
    return rows;
}
// What the valve's protocol gives each read: the command, the minimum payload length and
// (where it is not the command) the reply prefix; then a good payload and its parsed fields.
struct ReadExpectation
{
    ReadExpectation() = default;
    ReadExpectation(const QString &c, int l, const QString &g, const QVariantList &f, const QVariantList &e,
                    const QString &p = QString())
        : command(c), length(l), good(g), fields(f), empty(e), prefix(p)
    { }
    QString command;
    int length = 0;
    QString good;
    QVariantList fields;
    QVariantList empty;
    QString prefix; // empty: the command
};

QString blankValveId()
{
    QString id(26, QLatin1Char(' '));
    for (int pos : {1, 3, 5, 9, 11, 13, 16, 18, 20, 25})
        id[pos] = QLatin1Char('-');
    return id;
}

QMap<QString, ReadExpectation> readExpectations()
{
    QMap<QString, ReadExpectation> e;
    e["ValveID"] = {"i:83", 0, "ABCDEFGSIJKLMNOPQRST", {"A-B-C-DEF-G-S-IJ-K-L-MNOP-QRST"}, {blankValveId()}};
    e["FirmwareVersion"] = {"i:82", 0, " 624P1D01 ", {"624P1D01"}, {""}};
    e["HWConfig"] = {"i:80", 8, "10J10000", {true, false, 19, 1}, {}};
    e["DisplayConfig"] = {"j:07", 24, "112210" + QString(18, '0'), {10000, 2, 1, 1}, {}};
    e["ValveMaxSpeed"] = {"i:69", 6, "002500", {"002500"}, {}};
    e["ValveSetup"] = {"i:04", 8, "10002031", {1, 3, 1, 0, 0, 2}, {}};
    e["FatalErrStatus"] = {"i:50", 3, "014", {14}, {}};
    e["Warnings"] = {"i:51", 8, "10000000", {1}, {}};
    e["FatalErr01Pos"] = {"b:3310", 20, "00000123450000067890", {12345, 67890}, {}};
    e["FatalErr02Pos"] = {"b:3311", 20, "-0000000010000100000", {-1, 100000}, {}};
    e["FatalErr03Pos"] = {"b:3312", 20, "99999999990000000007", {0, 7}, {}};
    e["ControlCycles"] = {"i:70", 10, "9999999999", {qint64(9999999999)}, {}};
    e["IsolationCycles"] = {"i:71", 10, "0000000042", {qint64(42)}, {}};
    e["TotalControlCycles"] = {"b:3070", 10, "0012345678", {qint64(12345678)}, {}};
    e["TotalIsolationCycles"] = {"b:3071", 10, "3000000000", {qint64(3000000000)}, {}};
    e["PFOCurrentVoltage"] = {"b:3244", 8, "00024150", {24150}, {}};
    e["PFOPerformedCycles"] = {"b:3044", 10, "0000000031", {31}, {}};
    for (int n = 1; n <= 6; ++n)
        e[QStringLiteral("SetPoint0%1").arg(n)] = {
            QStringLiteral("j:0%1").arg(n), 8, "-000120001000000", {-1200, 1000000}, {}};
    e["SensorScale"] = {"j:00", 24, "4100001322500001" + QString(8, '0'), {4, 10000, 3, 2, 25000, -1}, {}};
    e["SensorConfig"] = {"i:01", 8, "41002500", {4, true, qint64(2500)}, {}};
    e["Sensor01Offset"] = {"i:60", 8, "-0000123", {-123}, {}};
    e["Sensor02Offset"] = {"i:61", 8, "00000045", {45}, {}};
    e["SensorOffset"] = {"x:06", 12, "000012-00007", {12.0, -7.0}, {}};
    e["SensorValue"] = {"x:03", 24, "005000000025000000750000", {500000.0, 250000.0, 750000.0}, {}};
    e["PressureCtrlConfig"] = {"i:02", 8, "31A50000", {3, 1, 10, 5}, {}};
    e["SelectControlMode"] = {"i:02Z00", 1, "2", {2}, {}};
    // The controller parameters: text items take any reply, one-digit items need their digit.
    const QList<QPair<const char *, const char *>> texts = {
        {"AdaptiveControlGainFactor", "i:02A04"},  {"AdaptiveControlDeltaFactor", "i:02A05"},
        {"AdaptiveControlSensorDelay", "i:02A00"}, {"AdaptiveControlRampTime", "i:02A01"},
        {"Fixed1ControlPGain", "i:02B04"},         {"Fixed1ControlIGain", "i:02B05"},
        {"Fixed1ControlRampTime", "i:02B01"},      {"Fixed2ControlPGain", "i:02C04"},
        {"Fixed2ControlIGain", "i:02C05"},         {"Fixed2ControlRampTime", "i:02C01"}};
    for (const auto &text : texts)
        e[text.first] = {text.second, 0, " 1.2500 ", {"1.2500"}, {""}};
    const QList<QPair<const char *, const char *>> digits = {{"AdaptiveControlRampMode", "i:02A02"},
                                                             {"Fixed1ControlRampMode", "i:02B02"},
                                                             {"Fixed1ControlDirection", "i:02B03"},
                                                             {"Fixed2ControlRampMode", "i:02C02"},
                                                             {"Fixed2ControlDirection", "i:02C03"}};
    for (const auto &digit : digits)
        e[digit.first] = {digit.second, 1, "1", {1}, {}};
    e["InterfaceConfigLogic"] = {"i:20", 8, "10011000", {1, 0, 0, 1, 1}, {}};
    e["InterfaceCfgRS232"] = {"i:20", 8, "12345678", {1, 2, 3, 4, 5, 8, 6, 7}, {}};
    e["InterfaceCfgRS485"] = {"i:22", 8, "20121000", {2, 1, 12, 0}, {}};
    e["InterfaceCfgRS232Range"] = {"i:21", 8, "21000000", {2, 1000000}, {}};
    e["InterfaceStatusRS232"] = {"i:40", 8, "1010x000", {1, 0, 1, 0}, {}};
    e["InterfaceStatusLogic"] = {"x:02", 20, "00250000100000011001", {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 250000}, {}};
    // The Ethernet attributes answer under "a:7302" alone, with no minimum length.
    const QList<QPair<const char *, const char *>> attributes = {
        {"InterfaceEthernetIP", "a:7302ATg04"},      {"InterfaceEthernetSubnet", "a:7302ATg05"},
        {"InterfaceEthernetGateway", "a:7302ATg06"}, {"InterfaceEthernetDHCP", "a:7302ATg07"},
        {"InterfaceEthernetPort01", "a:7302ATg09"},  {"InterfaceEthernetPort02", "a:7302ATg10"}};
    for (const auto &attribute : attributes)
        e[attribute.first] = {attribute.second, 0, " 192.168.1.20 ", {"192.168.1.20"}, {""}, "a:7302"};
    e["InterfaceConfigEthCATDi"] = {"i:2601", 6, "201000", {2, 0, 1}, {}};
    e["InterfaceConfigEthCATDo"] = {"i:2611", 6, "110000", {1, 1, 0}, {}};
    e["InterfaceCfgEthCATDevID"] = {"i:25", 8, "00123999", {123}, {}};
    e["InterfaceCfgFieldbusNodeAddr"] = {"i:20", 8, "00500000", {5}, {}};
    e["InterfaceStatusEtherCAT"] = {"i:40", 8, "71900000", {1, 0}, {}};
    return e;
}

struct WriteExample
{
    Builder builder;
    QString text;
};

QMultiMap<QString, WriteExample> writeExamples()
{
    QMultiMap<QString, WriteExample> e;
    auto add = [&e](const char *builder, Builder b, const char *text) { e.insert(builder, {b, QString(text)}); };
    // clang-format off
    add("openPosition", [](ValveSProvider *v, void *r) { v->openPosition(r, 0); }, "O:");
    add("closePosition", [](ValveSProvider *v, void *r) { v->closePosition(r, 0); }, "C:");
    add("softOpen", [](ValveSProvider *v, void *r) { v->softOpen(r, 0); }, "OS:");
    add("softClose", [](ValveSProvider *v, void *r) { v->softClose(r, 0); }, "CS:");
    add("holdPosition", [](ValveSProvider *v, void *r) { v->holdPosition(r, 0); }, "H:");
    add("setTargetPosition", [](ValveSProvider *v, void *r) { v->setTargetPosition(50000, r, 0); }, "R:050000");
    add("setTargetPosition", [](ValveSProvider *v, void *r) { v->setTargetPosition(100000, r, 0); }, "R:100000");
    add("setTargetPosition", [](ValveSProvider *v, void *r) { v->setTargetPosition(-5, r, 0); }, "R:-00005");
    add("setTargetPressure", [](ValveSProvider *v, void *r) { v->setTargetPressure(1000000, r, 0); }, "S:01000000");
    add("setTargetPressure", [](ValveSProvider *v, void *r) { v->setTargetPressure(0, r, 0); }, "S:00000000");
    add("setTargetPressure", [](ValveSProvider *v, void *r) { v->setTargetPressure(-1200, r, 0); }, "S:-0001200");
    add("setSimulation", [](ValveSProvider *v, void *r) { v->setSimulation(true, r, 0); }, "c:9001");
    add("setSimulation", [](ValveSProvider *v, void *r) { v->setSimulation(false, r, 0); }, "c:9000");
    add("setTestMode", [](ValveSProvider *v, void *r) { v->setTestMode(true, r, 0); }, "n:0101");
    add("setTestMode", [](ValveSProvider *v, void *r) { v->setTestMode(false, r, 0); }, "n:0100");
    add("encoderZero", [](ValveSProvider *v, void *r) { v->encoderZero(r, 0); }, "n:0201");
    add("sensorZero", [](ValveSProvider *v, void *r) { v->sensorZero(r, 0); }, "Z:");
    add("setValveParamStart", [](ValveSProvider *v, void *r) { v->setValveParamStart(r, 0); }, "a:9901");
    add("setValveParam", [](ValveSProvider *v, void *r) { v->setValveParam(51, "-0012C", r, 0); }, "a:1051-0012C");
    add("setValveParam", [](ValveSProvider *v, void *r) { v->setValveParam(7, "00001a", r, 0); }, "a:100700001a");
    add("setValveParamEnd", [](ValveSProvider *v, void *r) { v->setValveParamEnd(r, 0); }, "a:9900");
    add("factoryReset", [](ValveSProvider *v, void *r) { v->factoryReset(r, 0); }, "f:01");
    add("resetValveParams", [](ValveSProvider *v, void *r) { v->resetValveParams(r, 0); }, "f:03");
    add("reboot", [](ValveSProvider *v, void *r) { v->reboot(r, 0); }, "c:8201");
    add("resetControlCycles", [](ValveSProvider *v, void *r) { v->resetControlCycles(r, 0); }, "c:2000");
    add("resetIsolationCycles", [](ValveSProvider *v, void *r) { v->resetIsolationCycles(r, 0); }, "c:2100");
    add("setEnablePFO", [](ValveSProvider *v, void *r) { v->setEnablePFO(true, r, 0); }, "c:1001");
    add("setEnablePFO", [](ValveSProvider *v, void *r) { v->setEnablePFO(false, r, 0); }, "c:1000");
    add("setAdcGainZero", [](ValveSProvider *v, void *r) { v->setAdcGainZero("0A1", r, 0); }, "G:0A1");
    add("setValveSpeed", [](ValveSProvider *v, void *r) { v->setValveSpeed(500, r, 0); }, "V:000500");
    add("setSetPoint01", [](ValveSProvider *v, void *r) { v->setSetPoint01(50000, 1000000, r, 0); }, "J:01000500000100000000000000");
    add("setSetPoint02", [](ValveSProvider *v, void *r) { v->setSetPoint02(1, 2, r, 0); }, "J:02000000010000000200000000");
    add("setSetPoint03", [](ValveSProvider *v, void *r) { v->setSetPoint03(-120, 0, r, 0); }, "J:03-00001200000000000000000");
    add("setSetPoint04", [](ValveSProvider *v, void *r) { v->setSetPoint04(4, 0, r, 0); }, "J:04000000040000000000000000");
    add("setSetPoint05", [](ValveSProvider *v, void *r) { v->setSetPoint05(0, 5, r, 0); }, "J:05000000000000000500000000");
    add("setSetPoint06", [](ValveSProvider *v, void *r) { v->setSetPoint06(1, 2, r, 0); }, "J:06000000010000000200000000");
    add("setDisplayConfig", [](ValveSProvider *v, void *r) { v->setDisplayConfig(10000, 2, 1, 5, r, 0); }, "J:07112214000000000000000000");
    add("setDisplayConfig", [](ValveSProvider *v, void *r) { v->setDisplayConfig(5000, 4, 0, 7, r, 0); }, "J:07012400000000000000000000");
    add("setDisplayConfig", [](ValveSProvider *v, void *r) { v->setDisplayConfig(100, 10, 0, 1, r, 0); }, "J:07312A00000000000000000000");
    add("setValveSetup", [](ValveSProvider *v, void *r) { v->setValveSetup(1, 3, 1, 0, 0, 1, r, 0); }, "s:0410001031");
    add("factoryReset", [](ValveSProvider *v, void *r) { v->factoryReset(r, 0); }, "f:01");
    add("setAccess", [](ValveSProvider *v, void *r) { v->setAccess(0, r, 0); }, "c:0100");
    add("setAccess", [](ValveSProvider *v, void *r) { v->setAccess(1, r, 0); }, "c:0101");
    add("setAccess", [](ValveSProvider *v, void *r) { v->setAccess(7, r, 0); }, "c:0102");
    add("setSensorScale", [](ValveSProvider *v, void *r) { v->setSensorScale(5, 10000, 1, 3, 2, 25000, 0, 1, r, 0); }, "J:00510000132250000100000000");
    add("setSensorScale", [](ValveSProvider *v, void *r) { v->setSensorScale(5, 10000, 1, 3, 2, 5000, 0, 1, r, 0); }, "J:00510000132050000100000000");
    add("setSensorConfig", [](ValveSProvider *v, void *r) { v->setSensorConfig(4, true, 2500, r, 0); }, "s:0141002500");
    add("setSensorConfig", [](ValveSProvider *v, void *r) { v->setSensorConfig(1, false, 1000000, r, 0); }, "s:01101000000");
    add("setPressureCtrlConfig", [](ValveSProvider *v, void *r) { v->setPressureCtrlConfig(1, 12, 3, 20, r, 0); }, "s:021C3K0000");
    add("setPressureCtrlConfig", [](ValveSProvider *v, void *r) { v->setPressureCtrlConfig(0, 0, 0, 0, r, 0); }, "s:0200000000");
    add("setSelectControlMode", [](ValveSProvider *v, void *r) { v->setSelectControlMode(2, r, 0); }, "s:02Z002");
    add("setAdaptiveControlGainFactor", [](ValveSProvider *v, void *r) { v->setAdaptiveControlGainFactor("0.5", r, 0); }, "s:02A040.5");
    add("setAdaptiveControlDeltaFactor", [](ValveSProvider *v, void *r) { v->setAdaptiveControlDeltaFactor("0.01", r, 0); }, "s:02A050.01");
    add("setAdaptiveControlSensorDelay", [](ValveSProvider *v, void *r) { v->setAdaptiveControlSensorDelay("0.15", r, 0); }, "s:02A000.15");
    add("setAdaptiveControlRampTime", [](ValveSProvider *v, void *r) { v->setAdaptiveControlRampTime(" 2.0", r, 0); }, "s:02A01 2.0");
    add("setAdaptiveControlRampMode", [](ValveSProvider *v, void *r) { v->setAdaptiveControlRampMode(1, r, 0); }, "s:02A021");
    add("setAdaptiveControlRampMode", [](ValveSProvider *v, void *r) { v->setAdaptiveControlRampMode(10, r, 0); }, "s:02A0210");
    add("setFixed1ControlPGain", [](ValveSProvider *v, void *r) { v->setFixed1ControlPGain("3.5", r, 0); }, "s:02B043.5");
    add("setFixed1ControlIGain", [](ValveSProvider *v, void *r) { v->setFixed1ControlIGain("0.75", r, 0); }, "s:02B050.75");
    add("setFixed1ControlRampTime", [](ValveSProvider *v, void *r) { v->setFixed1ControlRampTime("1.5", r, 0); }, "s:02B011.5");
    add("setFixed1ControlRampMode", [](ValveSProvider *v, void *r) { v->setFixed1ControlRampMode(0, r, 0); }, "s:02B020");
    add("setFixed1ControlDirection", [](ValveSProvider *v, void *r) { v->setFixed1ControlDirection(1, r, 0); }, "s:02B031");
    add("setFixed2ControlPGain", [](ValveSProvider *v, void *r) { v->setFixed2ControlPGain("4.5", r, 0); }, "s:02C044.5");
    add("setFixed2ControlIGain", [](ValveSProvider *v, void *r) { v->setFixed2ControlIGain("0.25", r, 0); }, "s:02C050.25");
    add("setFixed2ControlRampTime", [](ValveSProvider *v, void *r) { v->setFixed2ControlRampTime("2.5", r, 0); }, "s:02C012.5");
    add("setFixed2ControlRampMode", [](ValveSProvider *v, void *r) { v->setFixed2ControlRampMode(0, r, 0); }, "s:02C020");
    add("setFixed2ControlDirection", [](ValveSProvider *v, void *r) { v->setFixed2ControlDirection(0, r, 0); }, "s:02C030");
    add("setInterfaceConfigLogic", [](ValveSProvider *v, void *r) { v->setInterfaceConfigLogic(1, 0, 0, 1, 1, r, 0); }, "s:2010011000");
    add("setInterfaceConfigRS232", [](ValveSProvider *v, void *r) { v->setInterfaceConfigRS232(6, 0, 0, 0, 0, 1, 0, 0, r, 0); }, "s:2060000001");
    add("setInterfaceConfigRS232", [](ValveSProvider *v, void *r) { v->setInterfaceConfigRS232(1, 2, 3, 4, 5, 8, 6, 7, r, 0); }, "s:2012345678");
    add("setInterfaceConfigRS485", [](ValveSProvider *v, void *r) { v->setInterfaceConfigRS485(1, 1, 5, 0, r, 0); }, "s:2210051000");
    add("setInterfaceConfigRS485", [](ValveSProvider *v, void *r) { v->setInterfaceConfigRS485(1, 1, 123, 0, r, 0); }, "s:2211231000");
    add("setInterfaceConfigRS232Range", [](ValveSProvider *v, void *r) { v->setInterfaceConfigRS232Range(1, 1000, r, 0); }, "s:2110001000");
    add("setInterfaceConfigRS232Range", [](ValveSProvider *v, void *r) { v->setInterfaceConfigRS232Range(2, 1000000, r, 0); }, "s:2121000000");
    add("setInterfaceConfigRS232Range", [](ValveSProvider *v, void *r) { v->setInterfaceConfigRS232Range(0, 12345678, r, 0); }, "s:21012345678");
    add("setInterfaceEthernetIP", [](ValveSProvider *v, void *r) { v->setInterfaceEthernetIP("192.168.0.5", r, 0); }, "a:7302AT04192.168.0.5");
    add("setInterfaceEthernetSubnet", [](ValveSProvider *v, void *r) { v->setInterfaceEthernetSubnet("255.255.255.0", r, 0); }, "a:7302AT05255.255.255.0");
    add("setInterfaceEthernetGateway", [](ValveSProvider *v, void *r) { v->setInterfaceEthernetGateway("192.168.0.1", r, 0); }, "a:7302AT06192.168.0.1");
    add("setInterfaceEthernetDHCP", [](ValveSProvider *v, void *r) { v->setInterfaceEthernetDHCP("y", r, 0); }, "a:7302AT07y");
    add("setInterfaceEthernetPort01", [](ValveSProvider *v, void *r) { v->setInterfaceEthernetPort01("502", r, 0); }, "a:7302AT09502");
    add("setInterfaceEthernetPort02", [](ValveSProvider *v, void *r) { v->setInterfaceEthernetPort02("1234", r, 0); }, "a:7302AT101234");
    add("setInterfaceConfigEthCATDi", [](ValveSProvider *v, void *r) { v->setInterfaceConfigEthCATDi(2, 0, 1, r, 0); }, "s:2601201000");
    add("setInterfaceConfigEthCATDo", [](ValveSProvider *v, void *r) { v->setInterfaceConfigEthCATDo(1, 1, 0, r, 0); }, "s:2611110000");
    add("setInterfaceConfigEthCATPDODataType", [](ValveSProvider *v, void *r) { v->setInterfaceConfigEthCATPDODataType(3, 1, r, 0); }, "s:2303100000");
    add("setInterfaceConfigEthCATPDODataType", [](ValveSProvider *v, void *r) { v->setInterfaceConfigEthCATPDODataType(0, 0, r, 0); }, "s:2300000000");
    add("setInterfaceConfigEthCATPDORange", [](ValveSProvider *v, void *r) { v->setInterfaceConfigEthCATPDORange(11, "0to1000000", r, 0); }, "s:24110to1000000");
    add("setInterfaceConfigFieldbusNodeAddr", [](ValveSProvider *v, void *r) { v->setInterfaceConfigFieldbusNodeAddr(5, r, 0); }, "s:2000500000");
    add("setInterfaceConfigFieldbusNodeAddr", [](ValveSProvider *v, void *r) { v->setInterfaceConfigFieldbusNodeAddr(125, r, 0); }, "s:2012500000");
    // clang-format on
    return e;
}

// The reply as the link judges the valve's line: a refusal, a failed exchange (empty, wrong
// prefix, too short) or a good reply.
ValveResponseDto judged(const ValveRequestDto &r, const QString &line)
{
    const bool good = !line.isEmpty() &&
        (line.startsWith(QLatin1String("E:")) ||
         (line.startsWith(r.mRespPrefix) && line.length() - r.mRespPrefix.length() >= r.mRespLen));
    ValveResponseDto reply(r);
    reply.setOutcome(good, line, QDateTime::currentDateTime());
    return reply;
}

// Collects every written reply the provider publishes.
class WrittenRecorder : public QObject
{
    Q_OBJECT
public:
    explicit WrittenRecorder(QObject *source)
    {
        const QMetaObject *mo = source->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("take(ValveResponseDto)"));
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Signal &&
                mo->method(i).name().startsWith("signalEventWritten"))
                connect(source, mo->method(i), this, slot);
    }
    QList<ValveResponseDto> replies;
public slots:
    void take(ValveResponseDto dto) { replies << dto; }
};

} // namespace
Q_DECLARE_METATYPE(Builder)
Q_DECLARE_METATYPE(ReadRow)
Q_DECLARE_METATYPE(WriteRow)

class TestCommandTexts : public QObject
{
    Q_OBJECT
    ValveSProvider *p = nullptr;
    ReqCommandUserData token;

    // Sends one request and returns it.
    ValveRequestDto build(const Builder &builder)
    {
        QSignalSpy spy(p, &ValveSProvider::signalCommandRequest);
        builder(p, &token);
        if (spy.count() != 1)
            return ValveRequestDto();
        return spy.at(0).at(0).value<ValveRequestDto>();
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        p = ValveSProvider::getInstance();
    }

    void numberField_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("padded") << 50000LL << 6 << "050000" << true;
        QTest::newRow("exact") << 100000LL << 6 << "100000" << true;
        QTest::newRow("zero") << 0LL << 8 << "00000000" << true;
        QTest::newRow("minus first") << -5LL << 6 << "-00005" << true;
        QTest::newRow("minus fills width") << -99999LL << 6 << "-99999" << true;
        QTest::newRow("minus too wide") << -100000LL << 6 << "" << false;
        QTest::newRow("too wide") << 1000000LL << 6 << "" << false;
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << 8 << "" << false;
    }
    void numberField()
    {
        QFETCH(qlonglong, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, fits);
        bool ok = !fits;
        QCOMPARE(ValveCommandText::number(value, width, &ok), text);
        QCOMPARE(ok, fits);
        QCOMPARE(ValveCommandText::fits(value, width), fits);
    }

    void indexChar_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("9") << 9 << "9";
        QTest::newRow("10") << 10 << "A";
        QTest::newRow("15") << 15 << "F";
    }
    void indexChar()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(ValveCommandText::indexChar(index), text);
    }

    // Every read of the command tables: the request it builds, and a good, a short and a
    // refused reply parsed into its record as the link would judge them.
    void everyTableRead_data()
    {
        QTest::addColumn<ReadRow>("row");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("good"); // payload of a good reply
        QTest::addColumn<QVariantList>("fields"); // the record's own fields parsed from it
        QTest::addColumn<QVariantList>("empty"); // from a prefix-only reply, where that passes
        const QMap<QString, ReadExpectation> expected = readExpectations();
        for (const ReadRow &row : tableReads()) {
            QVERIFY2(expected.contains(row.name), qPrintable(row.name + " has no expectation"));
            const ReadExpectation &e = expected.value(row.name);
            QTest::newRow(qPrintable(row.name)) << row << e.command << (e.prefix.isEmpty() ? e.command : e.prefix)
                                                << e.length << e.good << e.fields << e.empty;
        }
        QCOMPARE(expected.size(), tableReads().size());
    }
    void everyTableRead()
    {
        QFETCH(ReadRow, row);
        QFETCH(QString, command);
        QFETCH(QString, prefix);
        QFETCH(int, length);
        QFETCH(QString, good);
        QFETCH(QVariantList, fields);
        QFETCH(QVariantList, empty);
        const ValveRequestDto r = build([&](ValveSProvider *v, void *t) { (v->*row.read)(t, 0); });
        QCOMPARE(r.mCommand, command);
        QCOMPARE(r.mRespPrefix, prefix);
        QCOMPARE(r.mRespLen, length);
        QVERIFY(r.mProcFunc == row.handler);
        QVERIFY(!r.mPreProcFunc);

        QSignalSpy spy(p, row.signal.constData());
        QVERIFY(spy.isValid());
        const QVariantList defaults = row.fields(row.blank());
        // Good.
        p->onResponseData(judged(r, prefix + good));
        QCOMPARE(spy.count(), 1);
        QVERIFY(row.base(spy.last().at(0)).mIsSucc);
        QCOMPARE(row.fields(spy.last().at(0)), fields);
        // Short: the link refuses it, unless the read has no minimum length.
        const QString shortLine = prefix + (length > 0 ? good.left(length - 1) : QString());
        p->onResponseData(judged(r, shortLine));
        QCOMPARE(spy.count(), 2);
        const ValveResponseDto shortReply = row.base(spy.last().at(0));
        QCOMPARE(shortReply.mIsFail, length > 0);
        QCOMPARE(row.fields(spy.last().at(0)), length > 0 ? defaults : empty);
        // Refused.
        p->onResponseData(judged(r, QStringLiteral("E:000020")));
        QCOMPARE(spy.count(), 3);
        const ValveResponseDto refused = row.base(spy.last().at(0));
        QVERIFY(!refused.mIsSucc && !refused.mIsFail);
        QCOMPARE(refused.mErrMsg, QStringLiteral("E:000020"));
        QCOMPARE(row.fields(spy.last().at(0)), defaults);
    }

    // Every write of the command tables, with the texts its values give, and its reply passed
    // on whatever the outcome.
    void everyTableWrite_data()
    {
        QTest::addColumn<WriteRow>("row");
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("command");
        const QMultiMap<QString, WriteExample> examples = writeExamples();
        for (const WriteRow &row : tableWrites()) {
            QVERIFY2(examples.contains(row.name), qPrintable(row.name + " has no example"));
            const QList<WriteExample> own = examples.values(row.name);
            for (int i = own.size() - 1; i >= 0; --i)
                QTest::addRow("%s %s", qPrintable(row.name), qPrintable(own.at(i).text))
                    << row << own.at(i).builder << own.at(i).text;
        }
        QCOMPARE(examples.uniqueKeys().size(), tableWrites().size());
    }
    void everyTableWrite()
    {
        QFETCH(WriteRow, row);
        QFETCH(Builder, builder);
        QFETCH(QString, command);
        const ValveRequestDto r = build(builder);
        QCOMPARE(r.mCommand, command);
        QCOMPARE(r.mRespPrefix, QString());
        QCOMPARE(r.mRespLen, 0);
        QVERIFY(r.mProcFunc == row.handler);
        QCOMPARE(r.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus, row.withStatus);
        QCOMPARE(r.mRequester, static_cast<void *>(&token));
        QCOMPARE(r.mProvider, static_cast<QObject *>(p));

        WrittenRecorder written(p);
        p->onResponseData(judged(r, command));
        p->onResponseData(judged(r, QString()));
        p->onResponseData(judged(r, QStringLiteral("E:000020")));
        QCOMPARE(written.replies.size(), 3);
        QVERIFY(written.replies.at(0).mIsSucc);
        QVERIFY(written.replies.at(1).mIsFail);
        QCOMPARE(written.replies.at(2).mErrMsg, QStringLiteral("E:000020"));
        for (const ValveResponseDto &reply : written.replies)
            QCOMPARE(reply.mRequester, static_cast<void *>(&token));
    }

    // The builders' developer lines name the function as the log always has, the requester an
    // untyped address ("void*"), and only the rows that log write a line.
    void builderLogLines_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("learn run") << Builder([](ValveSProvider *v, void *r) { v->learnRun(1200, r, 0); })
                                   << QStringList {"[ void ValveSProvider::learnRun(int, void*, int) ] \"L:00001200\""};
        QTest::newRow("trace mode") << Builder([](ValveSProvider *v, void *r) {
            v->setTraceMode(true, r, 0);
        }) << QStringList {"[ void ValveSProvider::setTraceMode(bool, void*, int) ] \"a:8001\""};
        QTest::newRow("valve parameter") << Builder([](ValveSProvider *v, void *r) {
            v->setValveParam(7, "000001", r, 0);
        }) << QStringList {"[ void ValveSProvider::setValveParam(int, QString, void*, int) ]cmd =  \"a:1007000001\""};
        QTest::newRow("adaptive ramp time")
            << Builder([](ValveSProvider *v, void *r) { v->setAdaptiveControlRampTime("2.5", r, 0); })
            << QStringList {
                   "[ void ValveSProvider::setAdaptiveControlRampTime(QString, void*, int) ]cmd =  \"s:02A012.5\""};
        QTest::newRow("fixed ramp time silent")
            << Builder([](ValveSProvider *v, void *r) { v->setFixed1ControlRampTime("2.5", r, 0); }) << QStringList();
        QTest::newRow("ramp mode silent")
            << Builder([](ValveSProvider *v, void *r) { v->setFixed2ControlRampMode(1, r, 0); }) << QStringList();
        QTest::newRow("ethernet attribute")
            << Builder([](ValveSProvider *v, void *r) { v->setInterfaceEthernetDHCP("y", r, 0); })
            << QStringList {
                   "[ void ValveSProvider::setInterfaceEthernetDHCP(QString, void*, int) ]cmd =  \"a:7302AT07y\""};
        QTest::newRow("ethernet read silent")
            << Builder([](ValveSProvider *v, void *r) { v->readInterfaceEthernetPort01(r, 0); }) << QStringList();
        QTest::newRow("devicenet text")
            << Builder([](ValveSProvider *v, void *r) { v->setInterfaceConfigDNetMacAddress("3f", r, 0); })
            << QStringList {"[mivu_debug] void ValveSProvider::setInterfaceConfigDNetMacAddress(QString, void*, int) "
                            "]cmd =  \"a:725001013f\""};
    }
    void builderLogLines()
    {
        QFETCH(Builder, builder);
        QFETCH(QStringList, lines);
        AppLogCapture log;
        builder(p, &token);
        QCOMPARE(log.lines(), lines);
    }

    // Of the write replies only the encoder zero's is logged, with its command and reply.
    void encoderZeroReplyIsLogged_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("encoder zero") << Builder([](ValveSProvider *v, void *r) { v->encoderZero(r, 0); })
                                      << QStringList {"[mivu_debug] \"n:0201\" , \"n:0201\""};
        QTest::newRow("sensor zero") << Builder([](ValveSProvider *v, void *r) { v->sensorZero(r, 0); })
                                     << QStringList();
    }
    void encoderZeroReplyIsLogged()
    {
        QFETCH(Builder, builder);
        QFETCH(QStringList, lines);
        const ValveRequestDto r = build(builder);
        ValveResponseDto reply = judged(r, r.mCommand);
        reply.mPreProcFunc = nullptr; // the status handler's own lines are not the point here
        AppLogCapture log;
        p->onResponseData(reply);
        QCOMPARE(log.lines(), lines);
    }

    // A number wider than its field would be read short or shift the next field: nothing is
    // sent and the requester gets a failed reply through its usual signal.
    void tooWideIsRefusedWithAFailedReply_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("position") << Builder([](ValveSProvider *v, void *r) { v->setTargetPosition(1000000, r, 0); })
                                  << QByteArray(SIGNAL(signalEventWrittenTargetPosition(ValveResponseDto)));
        QTest::newRow("negative position")
            << Builder([](ValveSProvider *v, void *r) { v->setTargetPosition(-100000, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenTargetPosition(ValveResponseDto)));
        QTest::newRow("pressure") << Builder([](ValveSProvider *v, void *r) { v->setTargetPressure(123456789, r, 0); })
                                  << QByteArray(SIGNAL(signalEventWrittenTargetPressure(ValveResponseDto)));
        QTest::newRow("speed") << Builder([](ValveSProvider *v, void *r) { v->setValveSpeed(10000, r, 0); })
                               << QByteArray(SIGNAL(signalEventWrittenValveSpeed(ValveResponseDto)));
        QTest::newRow("set point pressure")
            << Builder([](ValveSProvider *v, void *r) { v->setSetPoint02(0, 100000000, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSetPoint02(ValveResponseDto)));
        QTest::newRow("set point negative position")
            << Builder([](ValveSProvider *v, void *r) { v->setSetPoint05(-10000000, 0, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSetPoint05(ValveResponseDto)));
        QTest::newRow("valve setup digit")
            << Builder([](ValveSProvider *v, void *r) { v->setValveSetup(1, 10, 0, 0, 0, 0, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenValveSetup(ValveResponseDto)));
        QTest::newRow("sensor scale mantissa")
            << Builder([](ValveSProvider *v, void *r) { v->setSensorScale(5, 123456, 1, 3, 2, 5000, 0, 1, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSensorScale(ValveResponseDto)));
        QTest::newRow("sensor scale unit")
            << Builder([](ValveSProvider *v, void *r) { v->setSensorScale(10, 10000, 1, 3, 2, 5000, 0, 1, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSensorScale(ValveResponseDto)));
        QTest::newRow("DI code") << Builder([](ValveSProvider *v, void *r) {
            v->setInterfaceConfigEthCATDi(10, 0, 1, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenInterfaceConfigEthCATDi(ValveResponseDto)));
        QTest::newRow("DO code") << Builder([](ValveSProvider *v, void *r) {
            v->setInterfaceConfigEthCATDo(0, 0, -1, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenInterfaceConfigEthCATDo(ValveResponseDto)));
        QTest::newRow("node address") << Builder([](ValveSProvider *v, void *r) {
            v->setInterfaceConfigFieldbusNodeAddr(1000, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenInterfaceCfgFieldbusNodeAddr(ValveResponseDto)));
        QTest::newRow("PDO item") << Builder([](ValveSProvider *v, void *r) {
            v->setInterfaceConfigEthCATPDORange(100, "0to1", r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenInterfaceCfgEthCATPDORange(ValveResponseDto)));
        QTest::newRow("sensor operation")
            << Builder([](ValveSProvider *v, void *r) { v->setSensorConfig(12, true, 0, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenSensorConfig(ValveResponseDto)));
        QTest::newRow("display unit") << Builder([](ValveSProvider *v, void *r) {
            v->setDisplayConfig(100, 36, 0, 1, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenDisplayConfig(ValveResponseDto)));
        QTest::newRow("pc config index") << Builder([](ValveSProvider *v, void *r) {
            v->setPressureCtrlConfig(0, 36, 0, 0, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenPressureCtrlConfig(ValveResponseDto)));
        QTest::newRow("logic digit") << Builder([](ValveSProvider *v, void *r) {
            v->setInterfaceConfigLogic(0, 0, 0, 0, 10, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenInterfaceConfigLogic(ValveResponseDto)));
        QTest::newRow("serial code") << Builder([](ValveSProvider *v, void *r) {
            v->setInterfaceConfigRS232(10, 0, 0, 0, 0, 0, 0, 0, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenInterfaceCfgRS232(ValveResponseDto)));
        QTest::newRow("rs485 address") << Builder([](ValveSProvider *v, void *r) {
            v->setInterfaceConfigRS485(1, 0, 1000, 0, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenInterfaceCfgRS485(ValveResponseDto)));
        QTest::newRow("rs485 negative address")
            << Builder([](ValveSProvider *v, void *r) { v->setInterfaceConfigRS485(1, 0, -1, 0, r, 0); })
            << QByteArray(SIGNAL(signalEventWrittenInterfaceCfgRS485(ValveResponseDto)));
        QTest::newRow("position range") << Builder([](ValveSProvider *v, void *r) {
            v->setInterfaceConfigRS232Range(10, 1000, r, 0);
        }) << QByteArray(SIGNAL(signalEventWrittenInterfaceCfgRS232Range(ValveResponseDto)));
    }
    void tooWideIsRefusedWithAFailedReply()
    {
        QFETCH(Builder, builder);
        QFETCH(QByteArray, signal);
        QSignalSpy sent(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy written(p, signal.constData());
        builder(p, &token);
        QCOMPARE(sent.count(), 0);
        QVERIFY(written.wait(1000));
        const auto dto = written.at(0).at(0).value<ValveResponseDto>();
        QVERIFY(dto.mIsFail);
        QVERIFY(!dto.mIsSucc);
        QCOMPARE(dto.mErrMsg, QStringLiteral("value out of range"));
    }
};

QTEST_GUILESS_MAIN(TestCommandTexts)
#include "tst_commandtexts.moc"
