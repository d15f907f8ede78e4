#include "command/DeviceNetCodec.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// The DeviceNet module's commands: what its table generates and the two digital writes.

namespace {
constexpr bool kLog = true;
constexpr bool kNoLog = false;
} // namespace

// clang-format off
#define VSP_DNET_DEF_DNET_READ(item, reply, cmd, len, record, parse, log) \
    void ValveSProvider::read##item(ValveRequester requester, int tag) \
    { \
        if (k##log) \
            qDebug() << "[mivu_debug]" << logSignature(Q_FUNC_INFO).constData() << "]"; \
        sendRead(QStringLiteral(cmd), len, &ValveSProvider::staticProcRead##reply, requester, tag); \
    } \
    bool ValveSProvider::procRead##reply(ValveResponseDto *pResData) \
    { \
        return handleRead<record, &parse, CacheScope::None, &ValveSProvider::keep, \
                          &ValveSProvider::signalEventReaded##reply>(pResData); \
    }
#define VSP_DNET_DEF_DNET_WRITE(item, reply, head) \
    void ValveSProvider::set##item(QString value, ValveRequester requester, int tag) \
    { \
        const QString command = QStringLiteral(head) + value; \
        qDebug() << "[mivu_debug]" << logSignature(Q_FUNC_INFO).constData() << "]cmd = " << command; \
        sendWrite(command, &ValveSProvider::staticProcWritten##reply, true, requester, tag); \
    }
VALVE_DEVICENET_COMMANDS(VSP_DNET_DEF)
#undef VSP_DNET_DEF_DNET_READ
#undef VSP_DNET_DEF_DNET_WRITE

void ValveSProvider::readDeviceNet(DeviceNetRead which, ValveRequester requester, int tag)
{
    switch (which) {
#define VSP_DNET_CASE_DNET_READ(item, reply, cmd, len, record, parse, log) \
    case DeviceNetRead::item: read##item(requester, tag); break;
#define VSP_DNET_CASE_DNET_WRITE(item, reply, head)
    VALVE_DEVICENET_COMMANDS(VSP_DNET_CASE)
#undef VSP_DNET_CASE_DNET_READ
#undef VSP_DNET_CASE_DNET_WRITE
    }
}
// clang-format on

void ValveSProvider::setInterfaceConfigDNetDi(int activation, int function, int polarity, ValveRequester requester,
                                              int tag)
{
    bool fits = false;
    const QString command =
        DeviceNetCodec::digitalConfigCommand(QStringLiteral("s:2601"), activation, function, polarity, &fits);
    qDebug() << "[mivu_debug]" << logSignature(Q_FUNC_INFO).constData() << "]cmd = " << command;
    sendNumericWrite(command, fits, &ValveSProvider::staticProcWrittenInterfaceConfigDNetDi, true, requester, tag);
}

void ValveSProvider::setInterfaceConfigDNetDo(int activation, int function, int polarity, ValveRequester requester,
                                              int tag)
{
    bool fits = false;
    const QString command =
        DeviceNetCodec::digitalConfigCommand(QStringLiteral("s:2611"), activation, function, polarity, &fits);
    qDebug() << "[mivu_debug]" << logSignature(Q_FUNC_INFO).constData() << "]cmd = " << command;
    sendNumericWrite(command, fits, &ValveSProvider::staticProcWrittenInterfaceConfigDNetDo, true, requester, tag);
}
