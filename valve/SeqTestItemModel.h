#pragma once

#include "dialog/DialogModelProperties.h"
#include "link/ValveResponseDto.h"

#include <QObject>
#include <QString>

// clang-format off
#define SEQ_ITEM_PROPERTIES(X) \
    X(bool, IsRunnig, isRunnig, false) \
    X(int, SentCount, sentCount, 0) \
    X(int, RcvCount, rcvCount, 0) \
    X(int, ItemType, itemType, 3) \
    X(double, PositionPct, positionPct, 0.0) \
    X(double, PressurePct, pressurePct, 0.0) \
    X(QString, Command, command, QString()) \
    X(int, DelayMSec, delayMSec, 1000)
// clang-format on

// One step of the sequencer: the command line it sends, the delay before the next step, and
// how many requests went out for it and how many came back good. The step is the requester of
// its own requests, so it counts exactly the replies addressed to it; destroying it releases it
// at the provider, so a reply still travelling reaches nobody, even a later step at its address.
class SeqTestItemModel : public QObject
{
    Q_OBJECT
    SEQ_ITEM_PROPERTIES(DLG_PROPERTY)

public:
    explicit SeqTestItemModel(QObject *parent = nullptr);
    ~SeqTestItemModel() override;

    SEQ_ITEM_PROPERTIES(DLG_GETTER)

    // "R:" + percent x 1000 and "S:" + percent x 10000, rounded half away from zero, at least
    // 6 and 8 digits.
    static QString positionCommand(double posPct);
    static QString pressureCommand(double pressurePct);

    // The engine's side (not for QML): the plain setters, a request of this step went out, and
    // the counters and the running mark starting again.
    SEQ_ITEM_PROPERTIES(DLG_SETTER)
    void markSent();
    void resetCounters();

signals:
    SEQ_ITEM_PROPERTIES(DLG_SIGNAL)

public slots:
    void onCommandSetPositionPct(double posPct);
    void onCommandSetPressurePct(double pressurePct);
    void onCommandSetCommand(QString cmd);
    void onCommandSetDelayMSec(int value);
    void onValveWrittenCustomRequest(ValveResponseDto dto);

private:
    SEQ_ITEM_PROPERTIES(DLG_MEMBER)

    // Requests sent since the counters were reset whose reply has not come back: a reply to a
    // request of an earlier run never counts for this one.
    int mOutstanding = 0;
};
