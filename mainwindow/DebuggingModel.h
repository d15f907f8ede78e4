#pragma once

#include "command/ValveResponseRecords.h"

#include <QObject>
#include <QString>

// Writes the valve's state into the log as it changes: link, load progress, connection and
// sensor-setting texts, and a decoded block for every status line that differs in a field that
// matters, followed by the fatal-error status read at that moment. No view, no properties.
class DebuggingModel : public QObject
{
    Q_OBJECT
public:
    explicit DebuggingModel(QObject *parent = nullptr);
    ~DebuggingModel() override;

public slots:
    void onCoreStartedService();
    void onValveChangedIsConnected(bool value);
    void onValveChangedLoadProgress(int value);
    void onValveChangedConnectionInfo(QString value);
    void onValveReadedFatalErrStatus(ValveResponseFatalErrStatusDto dto);
    void onValveChangedValveStatus(QString value);
    void onValveChangedSensorSetting(QString value);

private:
    void logStatusBlock(const QString &value);
    void requestFatalErrStatus();

    QString mLastSensorSetting;

    // The status fields of the previous line, as text.
    enum Field {
        CurrPos,
        CurrPressure,
        Target,
        Access,
        Mode,
        CtrlMode,
        DevStatus,
        Warn1,
        Warn2,
        Warn3,
        Warn4,
        FieldCount
    };
    QString mPrev[FieldCount];
};
