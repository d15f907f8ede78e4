#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// The extended sensor family (ValveSensorExCommands.h): builders and read handlers, one set
// per row. The write handlers come with the reply signals (ValveSProviderReplySignalTable.h).

namespace {

// An index item's reply must carry its value; a text may be empty.
constexpr int kReadLengthIndex = 1;
constexpr int kReadLengthText = 0;

QString valueText(int value)
{
    return QString::number(value);
}

const QString &valueText(const QString &value)
{
    return value;
}

} // namespace

// clang-format off
#define VSP_SX_DEF(item, number, kind, arg) \
    void ValveSProvider::read##item(ValveRequester requester, int tag) \
    { \
        sendRead(QStringLiteral("i:" number), kReadLength##kind, &ValveSProvider::staticProcRead##item, requester, \
                 tag); \
    } \
    void ValveSProvider::set##item(VALVE_SENSOR_EX_VALUE_##kind value, ValveRequester requester, int tag) \
    { \
        const QString command = QStringLiteral("s:" number) + valueText(value); \
        sendWrite(command, &ValveSProvider::staticProcWritten##item, true, requester, tag); \
        qDebug() << "[mivu_debug][" << logSignature(Q_FUNC_INFO).constData() << "]" << command; \
    } \
    bool ValveSProvider::procRead##item(ValveResponseDto *pResData) \
    { \
        return handleRead<ValveResponseSimpleValueDto, &ValveReplyParsers::textValue<ValveResponseSimpleValueDto>, \
                          CacheScope::None, &ValveSProvider::keep, &ValveSProvider::signalEventReaded##item>(pResData); \
    }
VALVE_SENSOR_EX_COMMANDS(VSP_SX_DEF, )
#undef VSP_SX_DEF
// clang-format on
