#include "mainwindow/DebuggingModel.h"

#include "command/CoreService.h"
#include "command/ValveSProvider.h"

#include <QDebug>

#include <algorithm>

namespace {

struct FieldPos
{
    int pos;
    int len;
};
// Positions in the payload after "x:10", trimmed.
const FieldPos kFields[] = {{0, 6},  {6, 8},  {14, 8}, {27, 1}, {28, 1}, {29, 1},
                            {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}};

// A one-character field as a hexadecimal digit; -1 when it is empty or not one.
int hexField(const QString &field)
{
    if (field.size() != 1)
        return -1;
    bool ok = false;
    const int v = field.toInt(&ok, 16);
    return ok ? v : -1;
}

QString pick(const QStringList &names, int index)
{
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

} // namespace

DebuggingModel::DebuggingModel(QObject *parent) : QObject(parent)
{
    connect(CoreService::getInstance(), &CoreService::signalEventStarted, this, &DebuggingModel::onCoreStartedService,
            Qt::UniqueConnection);
}

DebuggingModel::~DebuggingModel()
{
    ValveSProvider::getInstance()->releaseRequester(this);
}

void DebuggingModel::onCoreStartedService()
{
    ValveSProvider *p = ValveSProvider::getInstance();
    const auto unique = Qt::UniqueConnection;
    connect(p, &ValveSProvider::signalEventChangedIsConnected, this, &DebuggingModel::onValveChangedIsConnected,
            unique);
    connect(p, &ValveSProvider::signalEventChangedLoadProgress, this, &DebuggingModel::onValveChangedLoadProgress,
            unique);
    connect(p, &ValveSProvider::signalEventChangedConnectionInfo, this, &DebuggingModel::onValveChangedConnectionInfo,
            unique);
    connect(p, &ValveSProvider::signalEventChangedValveStatus, this, &DebuggingModel::onValveChangedValveStatus,
            unique);
    connect(p, &ValveSProvider::signalEventChangedSensorSetting, this, &DebuggingModel::onValveChangedSensorSetting,
            unique);
    connect(p, &ValveSProvider::signalEventReadedFatalErrStatus, this, &DebuggingModel::onValveReadedFatalErrStatus,
            unique);
}

void DebuggingModel::onValveChangedIsConnected(bool value)
{
    qDebug() << "[STATUS]["
             << "void DebuggingModel::onValveChangedIsConnected(bool)"
             << "]" << value;
}

void DebuggingModel::onValveChangedLoadProgress(int value)
{
    qDebug() << "[STATUS]["
             << "void DebuggingModel::onValveChangedLoadProgress(int)"
             << "]" << value;
}

void DebuggingModel::onValveChangedConnectionInfo(QString value)
{
    qDebug() << "[STATUS]["
             << "void DebuggingModel::onValveChangedConnectionInfo(QString)"
             << "]" << value;
}

void DebuggingModel::onValveChangedSensorSetting(QString value)
{
    if (value == mLastSensorSetting)
        return;
    mLastSensorSetting = value;
    qDebug() << "[STATUS]["
             << "void DebuggingModel::onValveChangedSensorSetting(QString)"
             << "]" << value;
}

void DebuggingModel::onValveReadedFatalErrStatus(ValveResponseFatalErrStatusDto dto)
{
    // The fatal-error and recovery dialogs read the same status; only our own reply is logged.
    if (dto.mRequester != this)
        return;
    qDebug() << "[STATUS] Fatal error = " << dto.mResponse;
}

void DebuggingModel::onValveChangedValveStatus(QString value)
{
    const QString payload = value.mid(4).trimmed();
    bool changed = false;
    for (int i = 0; i < FieldCount; ++i) {
        const QString field = payload.mid(kFields[i].pos, kFields[i].len);
        // Position and pressure are kept but never compared: a moving valve alone logs nothing.
        if (i != CurrPos && i != CurrPressure && field != mPrev[i])
            changed = true;
        mPrev[i] = field;
    }
    if (!changed)
        return;
    logStatusBlock(value);
    requestFatalErrStatus();
}

void DebuggingModel::logStatusBlock(const QString &value)
{
    static const QStringList accessNames {QStringLiteral("local"), QStringLiteral("remote"),
                                          QStringLiteral("locked remote")};
    static const QStringList modeNames {QStringLiteral("initialize"),
                                        QStringLiteral("synchronize"),
                                        QStringLiteral("position"),
                                        QStringLiteral("close"),
                                        QStringLiteral("open"),
                                        QStringLiteral("pressure"),
                                        QStringLiteral("hold"),
                                        QStringLiteral("learn"),
                                        QStringLiteral("inter lock open"),
                                        QStringLiteral("inter lock close"),
                                        QStringLiteral("Unknow 1"),
                                        QStringLiteral("Unknow 2"),
                                        QStringLiteral("power failure"),
                                        QStringLiteral("safety"),
                                        QStringLiteral("fatal error")};
    static const QStringList ctrlNames {QStringLiteral("Adaptive"), QStringLiteral("Fixed 1"),
                                        QStringLiteral("Fixed 2"), QStringLiteral("Softdump")};

    qDebug() << "[STATUS]["
             << "void DebuggingModel::onValveChangedValveStatus(QString)"
             << "]" << value;
    qDebug() << "[STATUS] Access mode = " << pick(accessNames, hexField(mPrev[Access]));
    qDebug() << "[STATUS] Valve mode = " << pick(modeNames, hexField(mPrev[Mode]));
    qDebug() << "[STATUS] Pressure control mode = " << pick(ctrlNames, hexField(mPrev[CtrlMode]));
    qDebug() << "[STATUS] Target value = " << mPrev[Target];
    qDebug() << "[STATUS] Current position value = " << mPrev[CurrPos];
    qDebug() << "[STATUS] Current pressure value = " << mPrev[CurrPressure];

    // An empty or non-hexadecimal digit reads as 0.
    auto bits = [](const QString &field) { return std::max(0, hexField(field)); };
    const int device = bits(mPrev[DevStatus]);
    qDebug() << "[STATUS] Device status : Simulator  :" << ((device & 1) ? "on" : "off");
    qDebug() << "[STATUS] Device status : Enable PFO :" << ((device & 2) ? "true" : "false");
    qDebug() << "[STATUS] Device status : Test mode  :" << ((device & 4) ? "on" : "off");

    struct Warning
    {
        int field;
        int bit;
        const char *text;
    };
    static const Warning warnings[] = {
        {Warn1, 0, "[STATUS] Warnings 01: Field bus error"},  {Warn1, 1, "[STATUS] Warnings 01: Data saving"},
        {Warn1, 2, "[STATUS] Warnings 01: ID missing"},       {Warn1, 3, "[STATUS] Warnings 01: PFO missing"},
        {Warn2, 0, "[STATUS] Warnings 02: Firmware momory"},  {Warn2, 1, "[STATUS] Warnings 02: Unknow interface"},
        {Warn2, 2, "[STATUS] Warnings 02: No sensor signal"}, {Warn2, 3, "[STATUS] Warnings 02: No analog signal"},
        {Warn3, 3, "[STATUS] Warnings 03: Network failure"},  {Warn3, 2, "[STATUS] Warnings 03: Slave offline"},
        {Warn3, 1, "[STATUS] Warnings 03: Isolation valve"},  {Warn3, 0, "[STATUS] Warnings 03: Sensor error"},
        {Warn4, 0, "[STATUS] Warnings 04: Service request"},  {Warn4, 1, "[STATUS] Warnings 04: Learn not present"},
        {Warn4, 2, "[STATUS] Warnings 04: Air warning"},      {Warn4, 3, "[STATUS] Warnings 04: PFO warning"},
    };
    for (const Warning &w : warnings) {
        if (bits(mPrev[w.field]) & (1 << w.bit))
            qDebug() << w.text;
    }
}

void DebuggingModel::requestFatalErrStatus()
{
    ValveSProvider *p = ValveSProvider::getInstance();
    p->readFatalErrStatus(this, 0);
}
