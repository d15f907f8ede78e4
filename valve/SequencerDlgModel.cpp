#include "valve/SequencerDlgModel.h"

#include "base/AppPaths.h"
#include "base/LocalSettingSProvider.h"
#include "base/QmlEnumDef.h"
#include "base/TextLines.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "valve/SeqTestFile.h"

#include <QDebug>

SequencerDlgModel::SequencerDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    LocalSettingSProvider *store = LocalSettingSProvider::getInstance();
    connect(p, &ValveSProvider::signalEventChangedMode, this, &SequencerDlgModel::onValveChangedMode);
    connect(store, &LocalSettingSProvider::signalEventChangedSequencerPerformedCnt, this,
            &SequencerDlgModel::onLSettingChangedSequencerPerformedCnt);
    // Before any step connects, so the engine hears of a reply before the step counts it.
    connect(p, &ValveSProvider::signalEventWrittenCustomRequest, this, &SequencerDlgModel::onValveWrittenCustomRequest);
    setStrStatus(QStringLiteral("Loading"));
    setMode(p->mode());
    setTotalActualCycles(store->getSequencerPerformedCnt());
    applyIndexRule(-1);
}

// The steps go with their parent, each releasing itself at the provider as it goes.
SequencerDlgModel::~SequencerDlgModel() = default;

void SequencerDlgModel::onValveChangedMode()
{
    setMode(provider()->mode());
}

void SequencerDlgModel::onLSettingChangedSequencerPerformedCnt()
{
    setTotalActualCycles(LocalSettingSProvider::getInstance()->getSequencerPerformedCnt());
}

void SequencerDlgModel::onValveWrittenCustomRequest(ValveResponseDto dto)
{
    if (!mTravelling || dto.mRequester != mTravelling)
        return;
    SeqTestItemModel *answered = mTravelling;
    mTravelling = nullptr;
    if (!mItems.contains(answered))
        discardItem(answered);
    if (mTickDue && mRunState == RunRunning)
        tick();
}

// ---- list --------------------------------------------------------------------------------------

SeqTestItemModel *SequencerDlgModel::newItem(int itemType)
{
    auto *item = new SeqTestItemModel(this);
    if (itemType == QmlEnumDef::SEQ_TYPE_CUSTOM)
        return item;
    item->setItemType(itemType);
    switch (itemType) {
    case QmlEnumDef::SEQ_TYPE_OPEN: item->onCommandSetCommand(QStringLiteral("O:")); break;
    case QmlEnumDef::SEQ_TYPE_CLOSE: item->onCommandSetCommand(QStringLiteral("C:")); break;
    case QmlEnumDef::SEQ_TYPE_POSITION: item->onCommandSetPositionPct(0.0); break;
    case QmlEnumDef::SEQ_TYPE_PRESSURE: item->onCommandSetPressurePct(0.0); break;
    default: break;
    }
    return item;
}

void SequencerDlgModel::insertItem(int idx, SeqTestItemModel *item)
{
    mItems.insert(idx, item);
    emit signalEventInsertedItem(idx, item);
}

void SequencerDlgModel::discardItem(SeqTestItemModel *item)
{
    // It counts nothing more, whatever comes back for it.
    provider()->disconnect(item);
    if (item == mTravelling)
        return; // destroyed when its reply tells the engine the link is free
    provider()->releaseRequester(item);
    item->deleteLater();
}

void SequencerDlgModel::clearItems()
{
    const QList<SeqTestItemModel *> items = mItems;
    mItems.clear();
    for (SeqTestItemModel *item : items)
        discardItem(item);
    emit signalEventClearedItems();
}

void SequencerDlgModel::resetItemCounters()
{
    for (SeqTestItemModel *item : qAsConst(mItems))
        item->resetCounters();
}

bool SequencerDlgModel::hasCommand() const
{
    for (const SeqTestItemModel *item : mItems) {
        if (!item->command().isEmpty())
            return true;
    }
    return false;
}

qlonglong SequencerDlgModel::reducedIndex(qlonglong value) const
{
    const qlonglong size = mItems.size();
    // C++'s remainder keeps the sign of the dividend: -1 stays -1 unless the list has one step.
    return size == 0 ? -1 : value % size;
}

void SequencerDlgModel::unmarkCurrent()
{
    applyIndexRule(mActualIndex);
    if (mActualIndex >= 0)
        mItems.at(int(mActualIndex))->setIsRunnig(false);
}

void SequencerDlgModel::onCommandInsertItem(int idx, int itemType)
{
    insertItem(qBound(0, idx, mItems.size()), newItem(itemType));
}

void SequencerDlgModel::onDeletedItem(SeqTestItemModel *pItem)
{
    const int idx = mItems.indexOf(pItem);
    if (idx < 0)
        return;
    mItems.removeAt(idx);
    discardItem(pItem);
    if (mItems.isEmpty() && mRunState != RunStopped)
        onCommandStop();
}

void SequencerDlgModel::onCommandSetIsEdit(bool value)
{
    setIsEdit(value);
}

void SequencerDlgModel::onCommandSetTargetCycles(int value)
{
    setTargetCycles(qlonglong(value));
}

// ---- run -----------------------------------------------------------------------------------

void SequencerDlgModel::onCommandRun()
{
    if (mItems.isEmpty() || !hasCommand())
        return;
    switch (mRunState) {
    case RunRunning:
        setRunState(RunPaused);
        stopStepTimer();
        mTickDue = false;
        unmarkCurrent();
        break;
    case RunPaused:
        setRunState(RunRunning);
        tick();
        break;
    case RunStopped:
        setActualCycles(0);
        applyIndexRule(-1);
        resetItemCounters();
        setRunState(RunRunning);
        tick();
        break;
    default: break;
    }
}

void SequencerDlgModel::onCommandStop()
{
    setRunState(RunStopped);
    stopStepTimer();
    mTickDue = false;
}

void SequencerDlgModel::onCommandResetTotalCycles()
{
    LocalSettingSProvider::getInstance()->resetSequencerPerformedCnt();
}

bool SequencerDlgModel::isStopDue(qlonglong next, const SeqTestItemModel *step) const
{
    if (mMode == ValveEnumDef::MODE_POWER_FAILURE || mMode == ValveEnumDef::MODE_SAFETY ||
        mMode == ValveEnumDef::MODE_FATAL_ERROR)
        return true;
    if (accessMode() != ValveEnumDef::ACCESS_LOCAL && step->itemType() != QmlEnumDef::SEQ_TYPE_CUSTOM)
        return true;
    return mTargetCycles <= mActualCycles && next == 0;
}

void SequencerDlgModel::complete()
{
    setRunState(RunStopped);
    stopStepTimer();
    emit signalEventCompletedSeqTest();
}

void SequencerDlgModel::tick()
{
    if (mTravelling) {
        mTickDue = true;
        return;
    }
    mTickDue = false;
    if (mItems.isEmpty()) {
        onCommandStop();
        return;
    }

    unmarkCurrent();
    const qlonglong next = reducedIndex(mActualIndex + 1);
    mActualIndex = next;
    emit signalEventChangedActualIndex(mActualIndex);

    SeqTestItemModel *step = mItems.at(int(next));
    if (isStopDue(next, step)) {
        complete();
        return;
    }
    // A cycle counts as its last step goes out, before the reply.
    if (next == mItems.size() - 1) {
        LocalSettingSProvider::getInstance()->increaseSequencerPerformedCnt();
        setActualCycles(mActualCycles + 1);
    }

    step->markSent();
    step->setIsRunnig(true);
    mTravelling = step;
    provider()->customCommand(step->command(), step, 0);
    setStepDelay(qMax(0, step->delayMSec()));
    restartStepTimer();
}

// ---- file ----------------------------------------------------------------------------------

void SequencerDlgModel::onCommandLoad(QString filePath)
{
    const QString path = AppPaths::localPathFromUrl(filePath);
    // Read before anything changes: a file that cannot be read leaves the list as it is.
    QByteArray bytes;
    if (!TextLines::readFile(path, &bytes)) {
        qDebug().noquote() << QStringLiteral("File open failed! path = ") + path;
        setErrMsg(QStringLiteral("File open failed!"));
        return;
    }
    const SeqTestFile::Content content = SeqTestFile::parse(bytes);

    clearItems();
    setTargetCycles(content.targetCycles);
    for (const SeqTestFile::Line &line : content.steps) {
        SeqTestItemModel *item = newItem(line.itemType);
        if (line.itemType == QmlEnumDef::SEQ_TYPE_POSITION)
            item->onCommandSetPositionPct(line.percent);
        else if (line.itemType == QmlEnumDef::SEQ_TYPE_PRESSURE)
            item->onCommandSetPressurePct(line.percent);
        else if (line.itemType == QmlEnumDef::SEQ_TYPE_CUSTOM)
            item->onCommandSetCommand(line.command);
        item->onCommandSetDelayMSec(line.delayMSec);
        insertItem(mItems.size(), item);
    }
    if (mItems.isEmpty()) {
        qDebug().noquote() << QStringLiteral("can not parsing = ") + path;
        insertItem(0, newItem(QmlEnumDef::SEQ_TYPE_CLOSE));
    }

    setActualCycles(0);
    applyIndexRule(-1);
    resetItemCounters();
    if (content.skippedLines > 0)
        setErrMsg(TextLines::skippedText(content.skippedLines));
}

void SequencerDlgModel::onCommandSaveSeqTestList(QString filePath)
{
    const QString path = AppPaths::localSavePathFromUrl(filePath);
    QList<SeqTestFile::Line> lines;
    for (const SeqTestItemModel *item : qAsConst(mItems))
        lines << SeqTestFile::Line {item->command(), item->delayMSec(), item->itemType()};
    QString error;
    if (!SeqTestFile::save(path, SeqTestFile::format(mTargetCycles, lines), &error)) {
        qDebug() << "[SequencerDlgModel::onCommandSaveSeqTestList] file name =" << path
                 << ",occured exception, file name = " << error;
        setErrMsg(QStringLiteral("File save failed."));
        return;
    }
    setIsEdit(false);
}
