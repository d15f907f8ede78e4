#include "sim/ValveSimConfig.h"
#include "sim/ValveSimModel.h"

#include <memory>

// The simulated valve's EtherCAT and Profibus module, answered while "i:80" presents one of
// them ("J" EtherCAT, "C" Profibus); with another interface the commands go to whatever else
// answers them (or are refused):
//   "i:2601" / "s:2601"   DI function, mode, input + "000"
//   "i:2611" / "s:2611"   DO function, mode, output + "000"
//   "i:25"                EtherCAT device ID, five digits + "000"
//   "i:23NN" / "s:23NN"   data type of item NN (00..11) + "00000"
//   "i:24NN" / "s:24NN"   range of item NN, "<from>to<to>"
//   "i:40"                status: "0" DI "0" DO + "0000"
//   "i:20" / "s:20"       Profibus node address, three digits + "00000"
// Reads obey config.refuseReads and config.silentReads.
namespace {

struct SimFieldbusState
{
    QByteArray di = "000";
    QByteArray doCfg = "100";
    int devId = 123;
    int dataType[12] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    QByteArray range[12];
    int diStatus = 0;
    int doStatus = 1;
    int nodeAddr = 5;
    SimFieldbusState()
    {
        for (QByteArray &r : range)
            r = "0to1000000";
    }
};

char interfaceCode(const SimValveState &s)
{
    return s.config.hwConfig.size() > 2 ? s.config.hwConfig.at(2) : '\0';
}

bool isDigits(const QByteArray &text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.isEmpty();
}

int itemOf(const QByteArray &cmd)
{
    const QByteArray index = cmd.mid(4, 2);
    const int item = isDigits(index) && index.size() == 2 ? index.toInt() : -1;
    return item <= 11 ? item : -1;
}

using Handler = ValveSimModel::Handler;
using Answer = std::function<QByteArray(const QByteArray &cmd)>;

// Answers while the valve presents one of the interfaces, else hands the line on.
Handler on(const QByteArray &interfaces, bool isRead, Handler before, Answer answer)
{
    return [=](SimValveState &s, const QByteArray &line) -> QByteArray {
        if (!interfaces.contains(interfaceCode(s)))
            return before ? before(s, line) : QByteArray("E:000002");
        const QByteArray cmd = line.trimmed();
        if (isRead && s.config.silentReads.contains(cmd))
            return QByteArray();
        if (isRead && s.config.refuseReads.contains(cmd))
            return s.config.refusalText;
        const QByteArray reply = answer(cmd);
        return reply.isEmpty() ? QByteArray("E:000002") : reply;
    };
}

} // namespace

void installSimFieldbusCommands(ValveSimModel &model)
{
    auto st = std::make_shared<SimFieldbusState>();
    const QByteArray both = "JC";
    auto add = [&model](const QByteArray &head, const QByteArray &interfaces, bool isRead, Answer answer) {
        model.addHandler(head, on(interfaces, isRead, model.handler(head), answer));
    };
    // Three one-digit codes and "000".
    auto diDo = [](QByteArray *cfg) {
        return [cfg](const QByteArray &cmd) -> QByteArray {
            const QByteArray arg = cmd.mid(6);
            if (arg.size() != 6 || !isDigits(arg))
                return QByteArray();
            *cfg = arg.left(3);
            return cmd;
        };
    };
    add("i:2601", both, true, [st](const QByteArray &cmd) { return cmd + st->di + "000"; });
    add("s:2601", both, false, diDo(&st->di));
    add("i:2611", both, true, [st](const QByteArray &cmd) { return cmd + st->doCfg + "000"; });
    add("s:2611", both, false, diDo(&st->doCfg));
    add("i:40", both, true, [st](const QByteArray &cmd) {
        return cmd + "0" + QByteArray::number(st->diStatus) + "0" + QByteArray::number(st->doStatus) + "0000";
    });
    add("i:25", "J", true,
        [st](const QByteArray &cmd) { return cmd + QByteArray::number(st->devId).rightJustified(5, '0') + "000"; });
    add("i:23", "J", true, [st](const QByteArray &cmd) -> QByteArray {
        const int item = itemOf(cmd);
        return item < 0 || cmd.size() != 6 ? QByteArray() : cmd + QByteArray::number(st->dataType[item]) + "00000";
    });
    add("s:23", "J", false, [st](const QByteArray &cmd) -> QByteArray {
        const int item = itemOf(cmd);
        const QByteArray arg = cmd.mid(6);
        if (item < 0 || arg.size() != 6 || !isDigits(arg))
            return QByteArray();
        st->dataType[item] = arg.left(1).toInt();
        return cmd;
    });
    add("i:24", "J", true, [st](const QByteArray &cmd) -> QByteArray {
        const int item = itemOf(cmd);
        return item < 0 || cmd.size() != 6 ? QByteArray() : cmd + st->range[item];
    });
    add("s:24", "J", false, [st](const QByteArray &cmd) -> QByteArray {
        const int item = itemOf(cmd);
        const QByteArray arg = cmd.mid(6);
        if (item < 0 || !arg.contains("to"))
            return QByteArray();
        st->range[item] = arg;
        return cmd;
    });
    add("i:20", "C", true, [st](const QByteArray &cmd) {
        return cmd + QByteArray::number(st->nodeAddr).rightJustified(3, '0') + "00000";
    });
    add("s:20", "C", false, [st](const QByteArray &cmd) -> QByteArray {
        const QByteArray arg = cmd.mid(4);
        if (arg.size() != 8 || !isDigits(arg) || arg.left(3).toInt() > 125)
            return QByteArray();
        st->nodeAddr = arg.left(3).toInt();
        return cmd;
    });
}
