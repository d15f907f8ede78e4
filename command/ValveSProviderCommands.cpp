#include "command/DeviceNetCodec.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// What the command tables generate: each row's builder and, for the reads without rules of
// their own, the member handler (the static twins are in the header).

namespace {
constexpr bool kStatus = true;
constexpr bool kNoStatus = false;
constexpr bool kLog = true;
constexpr bool kNoLog = false;
} // namespace

// clang-format off
#define VSP_DEF_READ_BUILDER(item, cmd, len) \
    void ValveSProvider::read##item(ValveRequester requester, int tag) \
    { \
        sendRead(QStringLiteral(cmd), len, &ValveSProvider::staticProcRead##item, requester, tag); \
    }
#define VSP_DEF_READ(item, cmd, len, record, signal, parse, scope, store) \
    VSP_DEF_READ_BUILDER(item, cmd, len) \
    bool ValveSProvider::procRead##item(ValveResponseDto *pResData) \
    { \
        return handleRead<record, &parse, CacheScope::scope, &ValveSProvider::store, \
                          &ValveSProvider::signalEventReaded##signal>(pResData); \
    }
#define VSP_DEF_READ_OWN(item, cmd, len, record, signal) VSP_DEF_READ_BUILDER(item, cmd, len)
#define VSP_DEF_ACTION(builder, handler, cmd, status) \
    void ValveSProvider::builder(ValveRequester requester, int tag) \
    { \
        sendWrite(QStringLiteral(cmd), &ValveSProvider::staticProc##handler, k##status, requester, tag); \
    }
#define VSP_DEF_SWITCH(builder, handler, head, status) \
    void ValveSProvider::builder(bool on, ValveRequester requester, int tag) \
    { \
        sendWrite(QStringLiteral(head) + (on ? "01" : "00"), &ValveSProvider::staticProc##handler, k##status, \
                  requester, tag); \
    }
#define VSP_DEF_NUMBER(builder, handler, head, width, status) \
    void ValveSProvider::builder(qlonglong value, ValveRequester requester, int tag) \
    { \
        sendNumber(QStringLiteral(head), value, width, &ValveSProvider::staticProc##handler, k##status, requester, \
                   tag); \
    }
#define VSP_DEF_WRITE_OWN(builder, handler, status)
#define VSP_DEF_READ_AS(item, reply, cmd, len, record, parse, log) \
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
#define VSP_DEF_READ_INDEXED(item, reply, head, width, len, record, parse) \
    void ValveSProvider::read##item(int index, ValveRequester requester, int tag) \
    { \
        sendIndexedRead(QStringLiteral(head), index, width, len, &ValveSProvider::staticProcRead##reply, requester, \
                        tag); \
    } \
    bool ValveSProvider::procRead##reply(ValveResponseDto *pResData) \
    { \
        return handleRead<record, &parse, CacheScope::None, &ValveSProvider::keep, \
                          &ValveSProvider::signalEventReaded##reply>(pResData); \
    }
#define VSP_DEF_TEXT(builder, handler, head, status, log) \
    void ValveSProvider::builder(QString value, ValveRequester requester, int tag) \
    { \
        const QString command = QStringLiteral(head) + value; \
        logCommand(log, Q_FUNC_INFO, command); \
        sendWrite(command, &ValveSProvider::staticProc##handler, k##status, requester, tag); \
    }
#define VSP_DEF_WRITE_INDEXED(builder, handler, head, width, type, form, status, log) \
    void ValveSProvider::builder(int index, type value, ValveRequester requester, int tag) \
    { \
        bool fits = false; \
        const QString text = form(value, &fits); \
        sendIndexedWrite(QStringLiteral(head), index, width, text, fits, log, Q_FUNC_INFO, \
                         &ValveSProvider::staticProc##handler, k##status, requester, tag); \
    }
#define VSP_DEF_WRITE_VALUE(builder, handler, head, type, form, status, log) \
    void ValveSProvider::builder(type value, ValveRequester requester, int tag) \
    { \
        bool fits = false; \
        const QString command = QStringLiteral(head) + form(value, &fits); \
        sendValueWrite(command, fits, log, Q_FUNC_INFO, &ValveSProvider::staticProc##handler, k##status, requester, \
                       tag); \
    }
#define VSP_DEF_READ_PREFIXED(item, cmd, prefix, len, record, parse) \
    void ValveSProvider::read##item(ValveRequester requester, int tag) \
    { \
        emit signalCommandRequest(makeRequest(&ValveSProvider::staticProcRead##item, nullptr, QStringLiteral(cmd), \
                                              QStringLiteral(prefix), len, requester, tag)); \
    } \
    bool ValveSProvider::procRead##item(ValveResponseDto *pResData) \
    { \
        return handleRead<record, &parse, CacheScope::None, &ValveSProvider::keep, \
                          &ValveSProvider::signalEventReaded##item>(pResData); \
    }

VALVE_IDENTITY_COMMANDS(VSP_DEF)
VALVE_MAINTENANCE_COMMANDS(VSP_DEF)
VALVE_MOTION_COMMANDS(VSP_DEF)
VALVE_SENSOR_COMMANDS(VSP_DEF)
VALVE_PRESSURE_CTRL_COMMANDS(VSP_DEF)
VALVE_INTERFACE_IO_COMMANDS(VSP_DEF)
VALVE_FIELDBUS_COMMANDS(VSP_DEF)
VALVE_DEVICENET_COMMANDS(VSP_DEF)
VALVE_SENSOR_EX_COMMANDS(VSP_DEF)
VALVE_LEARN_COMMANDS(VSP_DEF)
// clang-format on

void ValveSProvider::sendNumber(const QString &head, qlonglong value, int width, ValveProcFunc handler, bool withStatus,
                                ValveRequester requester, int tag)
{
    bool ok = false;
    const QString digits = ValveCommandText::number(value, width, &ok);
    sendNumericWrite(head + (ok ? digits : QString::number(value)), ok, handler, withStatus, requester, tag);
}

namespace {
// The index in its width digits; false for one outside its field (then it is written as it is).
bool indexText(int index, int width, QString *text)
{
    bool fits = false;
    *text = ValveCommandText::number(index, width, &fits);
    fits = fits && index >= 0;
    if (!fits)
        *text = QString::number(index);
    return fits;
}
} // namespace

void ValveSProvider::sendIndexedRead(const QString &head, int index, int width, int respLen, ValveProcFunc handler,
                                     ValveRequester requester, int tag)
{
    QString digits;
    if (indexText(index, width, &digits)) {
        sendRead(head + digits, respLen, handler, requester, tag);
        return;
    }
    // Another index would ask for some other item: nothing goes out, the read fails.
    sendNumericWrite(head + digits, false, handler, false, requester, tag);
}

void ValveSProvider::sendIndexedWrite(const QString &head, int index, int width, const QString &text, bool textFits,
                                      const char *log, const char *function, ValveProcFunc handler, bool withStatus,
                                      ValveRequester requester, int tag)
{
    QString digits;
    const bool fits = indexText(index, width, &digits) && textFits;
    const QString command = head + digits + text;
    logCommand(log, function, command);
    sendNumericWrite(command, fits, handler, withStatus, requester, tag);
}

void ValveSProvider::sendValueWrite(const QString &command, bool fits, const char *log, const char *function,
                                    ValveProcFunc handler, bool withStatus, ValveRequester requester, int tag)
{
    if (log)
        qDebug() << log << logSignature(function).constData() << "]" << command;
    sendNumericWrite(command, fits, handler, withStatus, requester, tag);
}

void ValveSProvider::logCommand(const char *prefix, const char *function, const QString &command)
{
    if (prefix)
        qDebug() << prefix << logSignature(function).constData() << "]cmd = " << command;
}
