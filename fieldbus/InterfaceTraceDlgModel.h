#pragma once

#include "dialog/DialogModelBase.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// clang-format off
#define TRACE_DLG_PROPERTIES(X) \
    X(int, MaxRowCnt, maxRowCnt, 500) \
    X(bool, IsRecord, isRecord, false) \
    X(QString, RecordTime, recordTime, QString()) \
    X(bool, IsHold, isHold, false) \
    X(int, SortMode, sortMode, 0) \
    X(int, FoundIdx, foundIdx, -1) \
    X(int, FoundCount, foundCount, 0) \
    X(int, TotalCount, totalCount, 0) \
    X(int, Mode, mode, 0)
// clang-format on

// The interface trace window: while recording, the valve runs in trace mode and each line it
// reports becomes a row stamped with the PC's time. Every row since the last clear is kept; the
// window shows the newest mMaxRowCnt of them, and the search covers only those. mTotalCount is
// the number of rows kept, shown as the window's "total count".
class InterfaceTraceDlgModel : public DialogModelBase
{
    Q_OBJECT
    TRACE_DLG_PROPERTIES(DLG_PROPERTY)

public:
    explicit InterfaceTraceDlgModel(QObject *parent = nullptr);
    ~InterfaceTraceDlgModel() override;

    TRACE_DLG_PROPERTIES(DLG_GETTER)

    // Seconds since the epoch; tests replace this to run the record time on a clock of their own.
    void setClock(std::function<qint64()> secondsNow) { mClock = std::move(secondsNow); }

    const QStringList &rows() const { return mRows; }
    int heldRowCount() const { return mHeldRows.size(); }

    // Elapsed seconds as "hh:mm:ss", the hours not wrapped at 24.
    static QString formatRecordTime(qint64 seconds);

    // Splits a row into its four columns and emits it.
    void emitTraceRow(int insertRowIdx, const QString &row);

    // The trace file: UTF-8, one row per line; reading accepts CR LF and a last line without
    // its line end, and skips lines holding a control character, counting them in *skipped.
    // False when the file cannot be opened, read or written whole.
    static bool writeTraceFile(const QString &path, const QStringList &rows);
    static bool readTraceFile(const QString &path, QStringList *rows, int *skipped = nullptr);

signals:
    TRACE_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventReceived(int insertRowIdx, QString localTime, QString interval, QString receivedData,
                             QString transmittedData);
    void signalEventClear();

public slots:
    void onCmdRecord(bool value);
    void onCmdHold(bool value);
    void onCmdClear();
    void onCmdSetSortMode(int sortMode);
    void onCmdSearch(int sortMode, QString value);
    void onCmdSearchPre(int sortMode, QString value);
    void onCmdSearchNext(int sortMode, QString value);
    void onCmdSaveFile(QString fileName);
    void onCmdOpenFile(QString fileName);

    void onValveChangedMode();
    void onValveRecevedTraceData(QString data);
    void onValveWrittenTraceMode(ValveResponseDto dto);
    // The record time, every 100 ms.
    void onTimeout();

private:
    // No step machine: the model sends only the trace-mode switch.
    void setStep(int) override { }
    void requestStep(int) override { }

    void appendRow(const QString &row);
    // Clears the window and sends it the newest rows, with their indices.
    void resendNewestRows();
    int windowStart() const;
    // The first row containing value, scanning from `from` up or down to `to` (inclusive), or -1.
    int findUp(int from, int to, const QString &value) const;
    int findDown(int from, int to, const QString &value) const;
    void switchTraceMode(bool on);

    TRACE_DLG_PROPERTIES(DLG_SETTER)
    TRACE_DLG_PROPERTIES(DLG_MEMBER)

    QStringList mRows;
    QStringList mHeldRows;
    qint64 mRecordStart = 0;
    qint64 mElapsed = 0;
    bool mSwitchOnPending = false;
    QTimer mTickTimer;
    std::function<qint64()> mClock;
};
