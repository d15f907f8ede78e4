#pragma once

#include "dialog/DialogModelProperties.h"
#include "link/ValveResponseDto.h"

#include <QObject>
#include <QString>
#include <QTimer>

class ValveSProvider;

// The properties every dialog model shows its window.
// clang-format off
#define DLG_BASE_PROPERTIES(X) \
    X(int, AccessMode, accessMode, 0) \
    X(bool, IsRS232Test, isRS232Test, false) \
    X(bool, IsEdit, isEdit, false) \
    X(QString, StrStatus, strStatus, QString()) \
    X(QString, ErrMsg, errMsg, QString()) \
    X(QString, ErrMsg2, errMsg2, QString()) \
    X(int, Progress, progress, 0)
// clang-format on

// Base of the dialog models: the step machine, the common properties and the requester token.
//
// A model runs one request at a time. Entering a step (setStep, the model's own) shows the
// step's status and progress and restarts the single-shot step timer; its timeout asks the
// model for the step's request (requestStep). A reply is taken only when it answers this
// model's own request and the model is still at the step that sent it; a failed exchange
// enters that step again, so its request goes out once more after the step delay, as often as
// it takes. The access mode and the RS-232 test flag follow the provider's cache. Destroying
// the model releases its requester token, so a reply still travelling reaches nobody.
class DialogModelBase : public QObject
{
    Q_OBJECT
    DLG_BASE_PROPERTIES(DLG_PROPERTY)

public:
    ~DialogModelBase() override;

    DLG_BASE_PROPERTIES(DLG_GETTER)

    int step() const { return mStep; }
    // The step timer's period in ms.
    int stepDelay() const { return mStepDelayMs; }

signals:
    DLG_BASE_PROPERTIES(DLG_SIGNAL)

public slots:
    void onValveChangedAccess();
    void onValveChangedIsRS232Test();
    void onCommandSetEdit(bool value);
    void onTimeout();

protected:
    static constexpr int kStepDelayMs = 100;

    explicit DialogModelBase(QObject *parent = nullptr);

    // The step setter of the model: shows the step and, for a step with a request, calls runStep.
    virtual void setStep(int step) = 0;
    // Issues the request of the step; called when the step timer runs out.
    virtual void requestStep(int step) = 0;

    // Enters a step that sends a request: its status and progress, then the timer.
    void runStep(int step, const QString &status, int progress);
    // Enters the last step: "ready", progress 100, the timer stopped.
    void finishSteps(int step);
    // The polling dialogs' status after a pass: "scan-rate %1 ms", %1 the milliseconds since
    // the previous one (since construction for the first), and progress 100.
    void showScanRate();
    // Stores the step without showing it or starting the timer.
    void storeStep(int step) { mStep = step; }
    void restartStepTimer() { mTimer.start(mStepDelayMs); }
    void setStepDelay(int ms) { mStepDelayMs = ms; }

    // The requester every request of this model carries.
    void *requester() { return this; }
    static ValveSProvider *provider();

    // True when dto answers this model's own request of that step.
    bool isReplyTo(const ValveResponseDto &dto, int step) const;
    // For a write step: false for a reply that is not the step's; a failed exchange enters the
    // step again and is not taken either. A refusal is taken (the model shows its text).
    bool takeWriteReply(const ValveResponseDto &dto, int step);
    // For a read step: the step's reply puts its error text into mErrMsg (empty after a good
    // read); a failed or refused read enters the step again. True for a good read.
    bool takeReadReply(const ValveResponseDto &dto, int step);

    DLG_BASE_PROPERTIES(DLG_SETTER)

private:
    DLG_BASE_PROPERTIES(DLG_MEMBER)

    int mStep = 0;
    int mStepDelayMs = kStepDelayMs;
    QTimer mTimer;
    qint64 mScanRateStampMs = 0;
};
