#include "fieldbus/InterfaceTraceDlgModel.h"

#include "base/AppPaths.h"
#include "base/FileWriterEx.h"
#include "base/TextLines.h"
#include "command/ValveSProvider.h"

#include <QDateTime>
#include <QDebug>
#include <QTime>

#include <algorithm>
#include <utility>

namespace {
constexpr int kTickMs = 100;

QString twoDigits(qint64 v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}
} // namespace

InterfaceTraceDlgModel::InterfaceTraceDlgModel(QObject *parent)
    : DialogModelBase(parent), mClock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    ValveSProvider *p = provider();
    setStrStatus(QStringLiteral("Loading"));
    mMode = p->mode();
    connect(p, &ValveSProvider::signalEventChangedMode, this, &InterfaceTraceDlgModel::onValveChangedMode);
    connect(p, &ValveSProvider::signalEventReceivedTraceData, this, &InterfaceTraceDlgModel::onValveRecevedTraceData);
    connect(p, &ValveSProvider::signalEventWrittenTraceMode, this, &InterfaceTraceDlgModel::onValveWrittenTraceMode);
    connect(&mTickTimer, &QTimer::timeout, this, &InterfaceTraceDlgModel::onTimeout);
    mTickTimer.start(kTickMs);
}

InterfaceTraceDlgModel::~InterfaceTraceDlgModel()
{
    mTickTimer.stop();
    // The valve would otherwise stay in trace mode, with the status polls paused.
    if (mIsRecord)
        provider()->setTraceMode(false, this, 0);
}

void InterfaceTraceDlgModel::emitTraceRow(int insertRowIdx, const QString &row)
{
    QString parts[4];
    int n = 0;
    int start = 0;
    while (n < 4) {
        const int blank = row.indexOf(QLatin1Char(' '), start);
        parts[n++] = row.mid(start, blank < 0 ? -1 : blank - start);
        if (blank < 0)
            break;
        start = blank + 1;
    }
    emit signalEventReceived(insertRowIdx, parts[0], parts[1], parts[2], parts[3]);
}

void InterfaceTraceDlgModel::appendRow(const QString &row)
{
    mRows.append(row);
    setTotalCount(mRows.size());
    emitTraceRow(mRows.size() - 1, row);
}

void InterfaceTraceDlgModel::switchTraceMode(bool on)
{
    // Only the reply to the newest switch counts.
    forgetPendingReplies();
    mSwitchOnPending = on;
    provider()->setTraceMode(on, this, 0);
}

void InterfaceTraceDlgModel::onCmdRecord(bool value)
{
    setIsRecord(value);
    if (value) {
        mRecordStart = mClock();
        onCmdClear();
    } else if (mIsHold) {
        onCmdHold(false);
    }
    switchTraceMode(value);
}

void InterfaceTraceDlgModel::onCmdHold(bool value)
{
    if (mIsHold && !value) {
        const QStringList held = std::exchange(mHeldRows, QStringList());
        for (const QString &row : held)
            appendRow(row);
    }
    setIsHold(value);
}

void InterfaceTraceDlgModel::onCmdClear()
{
    setRecordTime(QString());
    setFoundCount(0);
    setFoundIdx(-1);
    mRows.clear();
    mHeldRows.clear();
    setTotalCount(0);
    emit signalEventClear();
}

void InterfaceTraceDlgModel::resendNewestRows()
{
    setFoundCount(0);
    setFoundIdx(-1);
    emit signalEventClear();
    // The window keeps no more than these, so sending older rows would only cost time.
    for (int i = windowStart(); i < mRows.size(); ++i)
        emitTraceRow(i, mRows.at(i));
}

void InterfaceTraceDlgModel::onCmdSetSortMode(int sortMode)
{
    if (sortMode == mSortMode)
        return;
    resendNewestRows();
    setSortMode(sortMode);
}

int InterfaceTraceDlgModel::windowStart() const
{
    return std::max(0, mRows.size() - mMaxRowCnt);
}

int InterfaceTraceDlgModel::findUp(int from, int to, const QString &value) const
{
    for (int i = from; i <= to; ++i) {
        if (mRows.at(i).contains(value))
            return i;
    }
    return -1;
}

int InterfaceTraceDlgModel::findDown(int from, int to, const QString &value) const
{
    for (int i = from; i >= to; --i) {
        if (mRows.at(i).contains(value))
            return i;
    }
    return -1;
}

void InterfaceTraceDlgModel::onCmdSearch(int sortMode, QString value)
{
    int firstIdx = -1;
    int count = 0;
    if (!value.isEmpty() && !mRows.isEmpty()) {
        const int first = windowStart();
        const int last = mRows.size() - 1;
        for (int i = first; i <= last; ++i)
            count += mRows.at(i).contains(value) ? 1 : 0;
        if (count > 0)
            firstIdx = sortMode == 0 ? findDown(last, first, value) : findUp(first, last, value);
    }
    qDebug() << "[" << Q_FUNC_INFO << "]firstIdx = " << firstIdx;
    setFoundIdx(firstIdx);
    setFoundCount(count);
}

void InterfaceTraceDlgModel::onCmdSearchPre(int sortMode, QString value)
{
    if (mFoundIdx < 0 || mFoundIdx >= mRows.size())
        return;
    const int idx = sortMode == 0 ? findUp(std::max(windowStart(), mFoundIdx + 1), mRows.size() - 1, value)
                                  : findDown(mFoundIdx - 1, windowStart(), value);
    if (idx >= 0)
        setFoundIdx(idx);
}

void InterfaceTraceDlgModel::onCmdSearchNext(int sortMode, QString value)
{
    if (mFoundIdx < 0 || mFoundIdx >= mRows.size())
        return;
    const int idx = sortMode == 0 ? findDown(mFoundIdx - 1, windowStart(), value)
                                  : findUp(std::max(windowStart(), mFoundIdx + 1), mRows.size() - 1, value);
    if (idx >= 0)
        setFoundIdx(idx);
}

bool InterfaceTraceDlgModel::writeTraceFile(const QString &path, const QStringList &rows)
{
    const auto body = [&rows](QIODevice &device) {
        QByteArray chunk;
        for (const QString &row : rows) {
            chunk += row.toUtf8();
            chunk += '\n';
            if (chunk.size() >= (1 << 16)) {
                if (device.write(chunk) != chunk.size())
                    return false;
                chunk.clear();
            }
        }
        return chunk.isEmpty() || device.write(chunk) == chunk.size();
    };
    QString error;
    // The trace goes into a folder that exists; it makes none.
    if (FileWriterEx::saveWhole(path, body, &error, false) == FileWriterEx::SaveResult::Saved)
        return true;
    qWarning().noquote() << "[InterfaceTraceDlgModel]trace not saved:" << path << error;
    return false;
}

bool InterfaceTraceDlgModel::readTraceFile(const QString &path, QStringList *rows, int *skipped)
{
    QByteArray bytes;
    if (!TextLines::readFile(path, &bytes))
        return false;
    // Not UTF-8 reads with replacement characters.
    *rows = TextLines::readable(bytes, skipped);
    return true;
}

void InterfaceTraceDlgModel::onCmdSaveFile(QString fileName)
{
    if (!writeTraceFile(AppPaths::localSavePathFromUrl(fileName), mRows))
        setErrMsg(QStringLiteral("File save failed."));
}

void InterfaceTraceDlgModel::onCmdOpenFile(QString fileName)
{
    QStringList loaded;
    int skipped = 0;
    // Read before clearing, so a file that cannot be read loses nothing.
    if (!readTraceFile(AppPaths::localPathFromUrl(fileName), &loaded, &skipped)) {
        setErrMsg(QStringLiteral("File open failed."));
        return;
    }
    onCmdClear();
    mRows = std::move(loaded);
    setTotalCount(mRows.size());
    for (int i = windowStart(); i < mRows.size(); ++i)
        emitTraceRow(i, mRows.at(i));
    if (skipped > 0)
        setErrMsg(TextLines::skippedText(skipped));
}

void InterfaceTraceDlgModel::onValveChangedMode()
{
    setMode(provider()->mode());
}

void InterfaceTraceDlgModel::onValveRecevedTraceData(QString data)
{
    if (!mIsRecord)
        return;
    const QString row = QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QLatin1Char(' ') +
        data.remove(QStringLiteral("\r\n"));
    if (mIsHold) {
        mHeldRows.append(row);
        return;
    }
    appendRow(row);
}

void InterfaceTraceDlgModel::onValveWrittenTraceMode(ValveResponseDto dto)
{
    if (!isReplyTo(dto, step()))
        return;
    if (dto.mIsSucc) {
        setErrMsg(QString());
        return;
    }
    setErrMsg(dto.mErrMsg);
    // A valve that never entered trace mode sends nothing: not recording.
    if (mSwitchOnPending)
        setIsRecord(false);
}

QString InterfaceTraceDlgModel::formatRecordTime(qint64 seconds)
{
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits((seconds / 60) % 60) + QLatin1Char(':') +
        twoDigits(seconds % 60);
}

void InterfaceTraceDlgModel::onTimeout()
{
    mElapsed = mClock() - mRecordStart;
    if (!mIsRecord || mIsHold)
        return;
    setRecordTime(formatRecordTime(mElapsed));
}
