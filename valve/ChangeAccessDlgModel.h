#pragma once

#include "link/ValveResponseDto.h"

#include <QObject>
#include <QTimer>

// Model of the change-access popup: switches the valve to local access with one access
// write, repeated after every failed exchange until the valve answers, and reports the answer.
class ChangeAccessDlgModel : public QObject
{
    Q_OBJECT
    // 100 while idle, 0 while the write is outstanding.
    Q_PROPERTY(int mProgress READ getProgress NOTIFY signalEventChangedProgress)

public:
    explicit ChangeAccessDlgModel(QObject *parent = nullptr);
    ~ChangeAccessDlgModel() override;

    int getProgress() const { return mProgress; }

signals:
    void signalEventChangedProgress(int value);
    // The access write was answered; true when the valve accepted it.
    void signalEventResult(bool value);

public slots:
    void onCommandChangeLocalMode();
    void onValveWrittenAcces(ValveResponseDto dto);
    void onTimeout();

private:
    void setProgress(int value);

    int mProgress = 100;
    QTimer mTimer;
};
