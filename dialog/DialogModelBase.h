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
// it takes. A step with nothing to do may be passed over at once, in the same call, so it costs
// no step period. The access mode and the RS-232 test flag follow the provider's cache.
// Destroying the model releases its requester token, so a reply still travelling reaches nobody.
class DialogModelBase : public QObject
{
    Q_OBJECT
    DLG_BASE_PROPERTIES(DLG_PROPERTY)

public:
    ~DialogModelBase() override;

    DLG_BASE_PROPERTIES(DLG_GETTER)

    int step() const { return mStep; }
    // For tests and diagnostics: the step timer's period and whether it runs.
    int stepTimerInterval() const { return mTimer.interval(); }
    bool isStepTimerActive() const { return mTimer.isActive(); }
    // The step timer's period in ms.
    int stepDelay() const { return mStepDelayMs; }

signals:
    DLG_BASE_PROPERTIES(DLG_SIGNAL)

public slots:
    void onValveChangedAccess();
    void onValveChangedIsRS232Test();
    // Sets mIsEdit; a model whose edit mode has a rule of its own overrides it.
    virtual void onCommandSetEdit(bool value);
    void onTimeout();

protected:
    static constexpr int kStepDelayMs = 100;

    explicit DialogModelBase(QObject *parent = nullptr);

    // The step setter of the model: shows the step and, for a step with a request, calls runStep.
    virtual void setStep(int step) = 0;
    // Issues the request of the step; called when the step timer runs out.
    virtual void requestStep(int step) = 0;

    // Enters a step that sends a request: its status and progress, then the timer; atOnce
    // issues the request now, in this call, instead (a step passed over costs no time).
    void runStep(int step, const QString &status, int progress, bool atOnce = false);
    // Enters the last step: "ready" (or the dialog's own spelling of it), progress 100, the
    // timer stopped.
    void finishSteps(int step, const QString &status = QStringLiteral("ready"));
    // The polling dialogs' status after a pass: "scan-rate %1 ms", %1 the milliseconds since
    // the previous one (since construction for the first), and progress 100.
    void showScanRate();
    // Stores the step without showing it or starting the timer.
    void storeStep(int step) { mStep = step; }
    void restartStepTimer();
    void setStepDelay(int ms) { mStepDelayMs = ms; }
    // A new run (an Apply taken in any step): replies to requests sent before this call are
    // never delivered, so a late reply of the interrupted step cannot stand in for a new one.
    void forgetPendingReplies();
    // Starts an Apply: when its values do not fit their fields on the wire (fits false) shows
    // "value out of range" in mErrMsg2 and returns false, sending nothing; otherwise leaves edit
    // mode, clears both error texts and forgets the replies of earlier requests.
    bool beginApply(bool fits);
    // False, with "value out of range" in mErrMsg2, when a value does not fit its field.
    bool checkFits(bool fits);
    // True when value lies in [min, max]; otherwise shows "value out of range: min … max" in
    // mErrMsg2 and returns false: the Apply that asked stores and sends nothing.
    bool checkRange(double value, double min, double max);
    // Shows "value out of range: min … max" in mErrMsg2.
    void showOutOfRange(double min, double max);

    // The requester every request of this model carries.
    void *requester() { return this; }
    static ValveSProvider *provider();

    // True when dto answers this model's own request of that step.
    bool isReplyTo(const ValveResponseDto &dto, int step) const;
    // For a write step: false for a reply that is not the step's; a failed exchange enters the
    // step again and is not taken either. A refusal is taken (the model shows its text).
    bool takeWriteReply(const ValveResponseDto &dto, int step);
    // Where a write step's reply text goes: a refusal's text into mErrMsg2 or mErrMsg; or the
    // text of every reply taken, so that a good write empties the field.
    enum class WriteText { RefusalInErrMsg2, RefusalInErrMsg, ReplyInErrMsg2, ReplyInErrMsg };
    // A write step's reply: a failed exchange enters the step again; otherwise its text goes
    // where text says and step next follows (step + 1 when next is negative), as after a write
    // the valve took.
    void takeWrite(const ValveResponseDto &dto, int step, WriteText text = WriteText::RefusalInErrMsg2, int next = -1);
    // For a read step: the step's reply puts its error text into mErrMsg (empty after a good
    // read); a failed or refused read enters the step again. True for a good read.
    bool takeReadReply(const ValveResponseDto &dto, int step);
    // Stops the step timer without leaving the step (a paused or stopped run).
    void stopStepTimer() { mTimer.stop(); }
    // For a read step whose refusal the model shows (an item the valve does not have): as
    // takeReadReply, but a refusal is taken too. True for a good read or a refusal.
    bool takeAnsweredRead(const ValveResponseDto &dto, int step);
    // For a write step whose refusal the model shows and passes over: as takeWriteReply, and a
    // refusal's text goes to mErrMsg2. True for a good write or a refusal.
    bool takeAnsweredWrite(const ValveResponseDto &dto, int step);

    DLG_BASE_PROPERTIES(DLG_SETTER)

private:
    DLG_BASE_PROPERTIES(DLG_MEMBER)

    int mStep = 0;
    int mStepDelayMs = kStepDelayMs;
    QTimer mTimer;

#ifdef VALVE_TEST_SEAMS
public:
    // Test builds only: every step timer runs with this period instead of its model's own
    // (0 gives each model its own again), so tables of a hundred steps run in a test's time.
    static void setStepPeriodForTest(int ms);
#endif
    qint64 mScanRateStampMs = 0;
};
