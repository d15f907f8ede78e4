#pragma once

#include "dialog/DialogModelBase.h"
#include "valve/SeqTestItemModel.h"

#include <QList>

// clang-format off
#define SEQ_DLG_PROPERTIES(X) \
    X(int, Mode, mode, 0) \
    X(int, RunState, runState, 0) \
    X(qlonglong, TargetCycles, targetCycles, 100) \
    X(qlonglong, TotalActualCycles, totalActualCycles, 0) \
    X(qlonglong, ActualCycles, actualCycles, 0) \
    X(qlonglong, ActualIndex, actualIndex, -1)
// clang-format on

// Model of the sequencer: a list of steps sent one after the other, again and again, until the
// target number of cycles is reached, and the sequence file.
//
// No step machine: the base's step timer is the engine's clock, each timeout one tick that
// sends the next step and restarts the timer with that step's delay. At most one request of
// the sequencer is on its way: a tick that falls due before the previous step's reply has come
// back runs when that reply arrives, so "Stop" leaves at most that one request travelling.
// mActualIndex is always reduced by the list size (-1 for an empty list), so editing the list
// during a run never lets the engine read past its end. Steps are the model's children; a step
// taken out of the list is destroyed, the one whose request is travelling once its reply is in.
class SequencerDlgModel : public DialogModelBase
{
    Q_OBJECT
    SEQ_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum RunState { RunStopped = 0, RunRunning = 1, RunPaused = 2 };

    explicit SequencerDlgModel(QObject *parent = nullptr);
    ~SequencerDlgModel() override;

    SEQ_DLG_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    const QList<SeqTestItemModel *> &items() const { return mItems; }
    bool isRequestTravelling() const { return mTravelling != nullptr; }

signals:
    SEQ_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventInsertedItem(int idx, SeqTestItemModel *item);
    // Every step was taken out (a load); the view drops its rows before the new ones arrive.
    void signalEventClearedItems();
    void signalEventCompletedSeqTest();

public slots:
    void onValveChangedMode();
    void onLSettingChangedSequencerPerformedCnt();
    void onValveWrittenCustomRequest(ValveResponseDto dto);
    void onCommandLoad(QString filePath);
    void onCommandRun();
    void onCommandStop();
    void onCommandResetTotalCycles();
    void onCommandInsertItem(int idx, int itemType);
    void onDeletedItem(SeqTestItemModel *pItem);
    void onCommandSetIsEdit(bool value);
    void onCommandSetTargetCycles(int value);
    void onCommandSaveSeqTestList(QString filePath);

protected:
    void setStep(int) override { }
    // The timer ran out: one engine tick.
    void requestStep(int) override { tick(); }

private:
    SEQ_DLG_PROPERTIES(DLG_SETTER)

    void tick();
    // Ends a run at a stop condition of the tick.
    void complete();
    bool isStopDue(qlonglong next, const SeqTestItemModel *step) const;

    // The index rule: value reduced by the list size, -1 for an empty list.
    qlonglong reducedIndex(qlonglong value) const;
    void applyIndexRule(qlonglong value) { setActualIndex(reducedIndex(value)); }
    // The step at the reduced index loses its running mark.
    void unmarkCurrent();

    SeqTestItemModel *newItem(int itemType);
    void insertItem(int idx, SeqTestItemModel *item);
    // Takes nothing out of the list; releases the step and destroys it, or keeps it until the
    // reply of its travelling request is in.
    void discardItem(SeqTestItemModel *item);
    void clearItems();
    void resetItemCounters();
    bool hasCommand() const;

    SEQ_DLG_PROPERTIES(DLG_MEMBER)

    QList<SeqTestItemModel *> mItems;
    // The step whose request has not come back yet, and whether a tick waits for it.
    SeqTestItemModel *mTravelling = nullptr;
    bool mTickDue = false;
};
