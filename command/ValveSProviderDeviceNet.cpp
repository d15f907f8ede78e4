#include "command/DeviceNetCodec.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// The DeviceNet module: the step-through read and the two digital writes; the table's rows
// are generated with the others (ValveSProviderCommands.cpp).

// clang-format off
void ValveSProvider::readDeviceNet(DeviceNetRead which, ValveRequester requester, int tag)
{
    switch (which) {
#define VSP_DNET_CASE_READ_AS(item, reply, cmd, len, record, parse, log) \
    case DeviceNetRead::item: read##item(requester, tag); break;
#define VSP_DNET_CASE_TEXT(builder, handler, head, status, log)
    VALVE_DEVICENET_COMMANDS(VSP_DNET_CASE)
#undef VSP_DNET_CASE_READ_AS
#undef VSP_DNET_CASE_TEXT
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
