#include "pressure/PressureCtrlLearnParamDlgModel.h"

#include "base/AppPaths.h"
#include "base/TextLines.h"
#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"
#include "pressure/LearnParamFile.h"

#include <QDebug>

#include <cstring>

namespace {

using Item = PressureCtrlLearnParamItemModel;

// Eight hexadecimal digits, most significant byte first, as an IEEE-754 single, times 10000;
// -1 (no time constant) for any other text.
double timeConstantOf(const QString &value)
{
    if (value.length() != 8)
        return -1.0;
    quint32 bits = 0;
    for (const QChar c : value) {
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (digit < 0)
            return -1.0;
        bits = bits << 4 | quint32(digit);
    }
    float single = 0;
    std::memcpy(&single, &bits, sizeof single);
    return double(single) * 10000.0;
}

} // namespace

PressureCtrlLearnParamDlgModel::PressureCtrlLearnParamDlgModel(QObject *parent)
    : DialogModelBase(parent), mPlaceholder(this)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedLearnParam, this,
            &PressureCtrlLearnParamDlgModel::onValveReadedLearnParam);
    connect(p, &ValveSProvider::signalEventWrittenLearnParam, this,
            &PressureCtrlLearnParamDlgModel::onValveWrittenLearnParam);
    connect(p, &ValveSProvider::signalEventWrittenLearnReset, this,
            &PressureCtrlLearnParamDlgModel::onValveWrittenLearnReset);
    for (int i = 0; i < kEntryCount; ++i)
        mItems << new Item(this, i);
    storeStep(StepReady);
    setStrStatus(QStringLiteral("ready"));
    setProgress(100);
}

PressureCtrlLearnParamItemModel *PressureCtrlLearnParamDlgModel::onCommandGetParamItem(int idx)
{
    return idx >= 0 && idx < kEntryCount ? mItems.at(idx) : &mPlaceholder;
}

void PressureCtrlLearnParamDlgModel::clearTable()
{
    for (Item *item : qAsConst(mItems))
        item->clear();
    setTimeConstant(-1.0);
}

void PressureCtrlLearnParamDlgModel::startRead()
{
    setErrMsg(QString());
    // A refused reset stays visible through the read-back that follows it.
    setErrMsg2(mResetRefusal);
    mResetRefusal.clear();
    clearTable();
}

void PressureCtrlLearnParamDlgModel::setStep(int step, bool noTimer)
{
    const int current = this->step();
    if (step == StepReadFirst && current != StepReadFirst)
        startRead();
    // A refusal of the last job is shown until the next one starts.
    if ((step == StepWriteFirst && current != StepWriteFirst) || (step == StepReset && current != StepReset))
        setErrMsg2(QString());
    if (step == StepReadEnd)
        step = StepReady;
    if (step == StepReady) {
        finishSteps(step);
        return;
    }

    QString status;
    int progress = 0;
    if (step >= StepReadFirst) {
        status = QStringLiteral("loading");
        progress = step * 100 / StepReadEnd;
    } else if (step == StepReset) {
        status = QStringLiteral("reset");
        progress = 50;
    } else {
        status = QStringLiteral("writting");
        progress = step * 100 / kEntryCount;
    }
    if (noTimer) {
        storeStep(step);
        setStrStatus(status);
        setProgress(progress);
    } else {
        runStep(step, status, progress);
    }
}

void PressureCtrlLearnParamDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    if (step >= StepReadFirst && step < StepReadEnd)
        p->readLearnParam(step - StepReadFirst, requester(), 0);
    else if (step >= StepWriteFirst && step <= kEntryCount)
        p->setLearnParam(mItems.at(step - 1)->valueText(), requester(), 0);
    else if (step == StepReset)
        p->resetLearnParams(requester(), 0);
}

int PressureCtrlLearnParamDlgModel::requestIndex(const ValveResponseDto &dto)
{
    return ValveCommandText::intField(dto.mCommand, 2, 3, -1);
}

void PressureCtrlLearnParamDlgModel::applyParamText(const QString &text)
{
    if (text.length() < 3)
        return;
    const int idx = ValveCommandText::intField(text, 0, 3);
    if (idx < 0 || idx >= kEntryCount)
        return;
    Item *item = mItems.at(idx);
    item->load(text);
    if (idx == kTimeConstantIdx)
        setTimeConstant(timeConstantOf(text.mid(3)));
    if (idx <= kLastCurveIdx)
        emit signalEventLoadData(idx, item->point());
    emit signalEventProcIdx(idx);
}

int PressureCtrlLearnParamDlgModel::erroneousCount() const
{
    int count = 0;
    for (const Item *item : mItems)
        count += item->err() || !item->isPresent() ? 1 : 0;
    return count;
}

void PressureCtrlLearnParamDlgModel::onCommandReadFromController()
{
    setStep(StepReadFirst);
    setIsControllerData(true);
    setIsFileData(false);
}

void PressureCtrlLearnParamDlgModel::onValveReadedLearnParam(ValveResponseLearnParamDto dto)
{
    const int step = this->step();
    if (!isReplyTo(dto, step) || step < StepReadFirst || step >= StepReadEnd)
        return;
    const int idx = step - StepReadFirst;
    if (requestIndex(dto) != idx)
        return;
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]%2,%3").arg(Q_FUNC_INFO, dto.mCommand, dto.mResponse);
    if (dto.mIsFail) {
        setErrMsg(dto.mErrMsg);
        setStep(step);
        return;
    }
    setErrMsg(QString());
    // A refused entry is kept as erroneous, with no value, and the read goes on.
    applyParamText(dto.mIsSucc ? dto.mValueText : Item::indexText(idx) + QStringLiteral("000"));
    setStep(step + 1);
}

void PressureCtrlLearnParamDlgModel::onCommandWriteToController()
{
    // Missing or malformed entries would go into the valve as learned data.
    const int bad = erroneousCount();
    if (bad > 0) {
        setErrMsg2(QStringLiteral("Not written: %1 of %2 entries are missing or invalid").arg(bad).arg(kEntryCount));
        return;
    }
    setStep(StepWriteFirst);
}

void PressureCtrlLearnParamDlgModel::onValveWrittenLearnParam(ValveResponseDto dto)
{
    const int step = this->step();
    if (!isReplyTo(dto, step) || step < StepWriteFirst || step > kEntryCount)
        return;
    const int idx = step - 1;
    if (requestIndex(dto) != idx)
        return;
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]%2,%3").arg(Q_FUNC_INFO, dto.mCommand, dto.mResponse);
    if (dto.mIsFail) {
        setStep(step);
        return;
    }
    // The write goes on; the first refusal stays in view.
    if (!dto.mIsSucc && errMsg2().isEmpty())
        setErrMsg2(dto.mErrMsg);
    emit signalEventProcIdx(idx);
    setStep(step + 1);
}

void PressureCtrlLearnParamDlgModel::onCommandWriteReset()
{
    setStep(StepReset);
}

void PressureCtrlLearnParamDlgModel::onValveWrittenLearnReset(ValveResponseDto dto)
{
    if (!takeWriteReply(dto, StepReset))
        return;
    mResetRefusal = dto.mIsSucc ? QString() : dto.mErrMsg;
    setStep(StepReadFirst);
    setIsControllerData(true);
    setIsFileData(false);
}

void PressureCtrlLearnParamDlgModel::onCommandReadFromFile(QString filePath)
{
    const QString path = AppPaths::localPathFromUrl(filePath);
    QByteArray bytes;
    QString error;
    // Read whole before the table changes: a file that cannot be read leaves it as it was.
    if (!TextLines::readFile(path, &bytes, &error)) {
        qWarning().noquote() << "[PressureCtrlLearnParamDlgModel]learned parameters not read:" << path << error;
        setErrMsg(QStringLiteral("File open failed!"));
        return;
    }
    // Entering the read clears the table, except when a read from the valve has just begun;
    // a file's table must never keep entries from the valve.
    mResetRefusal.clear();
    if (step() == StepReadFirst)
        startRead();
    setStep(StepReadFirst, true);
    setIsControllerData(false);
    setIsFileData(true);
    int skipped = 0;
    const QStringList texts = LearnParamFile::entryTexts(bytes, &skipped);
    if (skipped > 0)
        setErrMsg(TextLines::skippedText(skipped));
    for (const QString &text : texts)
        applyParamText(text);
    for (int i = 0; i < kEntryCount; ++i) {
        if (!mItems.at(i)->isPresent())
            applyParamText(Item::indexText(i) + QStringLiteral("0"));
    }
    setStep(StepReady, true);
}

void PressureCtrlLearnParamDlgModel::onCommandWriteToLocalFile(QString filePath)
{
    QStringList texts;
    for (const Item *item : qAsConst(mItems))
        texts << item->valueText();
    const QString path = AppPaths::localSavePathFromUrl(filePath);
    QString error;
    switch (LearnParamFile::save(path, texts, &error)) {
    case LearnParamFile::SaveResult::Saved: setErrMsg2(QString()); return;
    case LearnParamFile::SaveResult::OpenFailed: setErrMsg2(QStringLiteral("File open failed!")); break;
    case LearnParamFile::SaveResult::WriteFailed: setErrMsg2(QStringLiteral("File write failed!")); break;
    }
    qWarning().noquote() << "[PressureCtrlLearnParamDlgModel]learned parameters not saved:" << path << error;
}
