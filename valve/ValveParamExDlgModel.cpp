#include "valve/ValveParamExDlgModel.h"

#include "base/AppPaths.h"
#include "base/ConfigSProvider.h"
#include "base/FileWriterEx.h"
#include "base/TextLines.h"
#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"
#include "valve/ValveParamFile.h"

#include <QDebug>

using Model = ValveParamExDlgModel;

namespace {

// The text a row goes out with; false for a value the valve's field cannot hold.
bool writeText(const ValveParamExItemModel &item, QString *text)
{
    bool ok = false;
    *text = ValveCommandText::valveParamText(item.value(), &ok);
    return ok;
}

} // namespace

Model::ValveParamExDlgModel(QObject *parent) : DialogModelBase(parent), mSpare(this, 0)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedValveParam, this, &Model::onValveReadedValveParam);
    connect(p, &ValveSProvider::signalEventWrittenValveParam, this, &Model::onValveWrittenValveParam);
    connect(p, &ValveSProvider::signalEventWrittenValveParamStart, this, &Model::onValveWrittenValveParamStart);
    connect(p, &ValveSProvider::signalEventWrittenValveParamEnd, this, &Model::onValveWrittenValveParamEnd);
    connect(p, &ValveSProvider::signalEventWrittenFactoryReset, this, &Model::onValveWrittenFactoryReset);
    connect(p, &ValveSProvider::signalEventWrittenValveParamReset, this, &Model::onValveWrittenValveParamReset);

    ConfigSProvider *config = ConfigSProvider::getInstance();
    config->loadValveParams();
    const QList<ValveParamDescRecord> descs = config->getValveParams();
    for (int i = 0; i < kParamCount; ++i) {
        QString desc;
        for (const ValveParamDescRecord &record : descs) {
            if (record.seq == i) {
                desc = record.desc;
                break;
            }
        }
        auto *item = new Item(this, i, desc);
        connect(item, &Item::signalEventChangedIsEdit, this, &Model::onEditItem);
        mItems << item;
    }
    setStep(StepReady);
}

Model::~ValveParamExDlgModel()
{
    // Closed inside the parameter write: the provider sees that the valve gets the close.
    if (step() >= StepWriteStart && step() <= StepWriteEnd)
        provider()->closeValveParamBracket();
    provider()->reLoad();
}

ValveParamExItemModel *Model::onCommandGetParamItem(int idx)
{
    return idx >= 0 && idx < kParamCount ? mItems.at(idx) : &mSpare;
}

int Model::nextWriteRow(int from) const
{
    QString text;
    int row = from;
    while (row < kParamCount &&
           !(mItems.at(row)->isPresent() && mItems.at(row)->isEdit() && writeText(*mItems.at(row), &text)))
        ++row;
    return row;
}

int Model::nextReadBackRow(int from) const
{
    int row = from;
    while (row < kParamCount && !mItems.at(row)->isEdit())
        ++row;
    return row;
}

void Model::clearTable()
{
    setIsEdit(false);
    setErrMsg(QString());
    for (Item *item : qAsConst(mItems)) {
        item->setIsPresent(false);
        item->setIsEdit(false);
        item->setIsErr(false);
        item->setTextValue(QStringLiteral("0"));
    }
}

void Model::setStep(int step)
{
    const QString writing = QStringLiteral("writting");
    const QString loading = QStringLiteral("loading");
    if (step == StepReadEnd)
        step = StepReady;

    if (step == StepIdle) {
        runStep(step, writing, 0);
    } else if (step == StepFactoryReset) {
        runStep(step, QStringLiteral("factory reset"), 50);
    } else if (step == StepParamReset) {
        runStep(step, QStringLiteral("param reset"), 50);
    } else if (step == StepWriteStart) {
        setIsEdit(false);
        setErrMsg2(QString());
        runStep(step, writing, 3);
    } else if (step >= StepWriteFirst && step < StepWriteEnd) {
        const int row = nextWriteRow(step - StepWriteFirst);
        if (row == kParamCount)
            setStep(StepWriteEnd);
        else
            runStep(StepWriteFirst + row, writing, (StepWriteFirst + row) * 100 / StepWriteEnd);
    } else if (step == StepWriteEnd) {
        runStep(step, writing, 100);
    } else if (step >= StepReadBackFirst && step < StepReady) {
        const int row = nextReadBackRow(step - StepReadBackFirst);
        if (row == kParamCount)
            setStep(StepReady);
        else
            runStep(StepReadBackFirst + row, loading, (StepReadBackFirst + row) * 100 / StepReady);
    } else if (step == StepReady) {
        finishSteps(step);
        for (const Item *item : qAsConst(mItems)) {
            if (item->isErr()) {
                setIsEdit(true);
                break;
            }
        }
    } else if (step >= StepReadFirst && step < StepReadEnd) {
        // Entered again to repeat a failed read, the table and the error text stay.
        if (step == StepReadFirst && this->step() != StepReadFirst)
            clearTable();
        runStep(step, loading, step * 100 / StepReadEnd);
    }
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    QString text;
    if (step == StepFactoryReset)
        p->factoryReset(requester(), 0);
    else if (step == StepParamReset)
        p->resetValveParams(requester(), 0);
    else if (step == StepWriteStart)
        p->setValveParamStart(requester(), 0);
    else if (step >= StepWriteFirst && step < StepWriteEnd && writeText(*mItems.at(step - StepWriteFirst), &text))
        p->setValveParam(step - StepWriteFirst, text, requester(), 0);
    else if (step == StepWriteEnd)
        p->setValveParamEnd(requester(), 0);
    else if (step >= StepReadBackFirst && step < StepReady)
        p->readValveParam(step - StepReadBackFirst, requester(), 0);
    else if (step >= StepReadFirst && step < StepReadEnd)
        p->readValveParam(step - StepReadFirst, requester(), 0);
}

int Model::requestRow(const ValveResponseDto &dto)
{
    return ValveCommandText::intField(dto.mCommand, 4, 2, -1);
}

void Model::onCommandReadFromController()
{
    forgetPendingReplies();
    setStep(StepReadFirst);
}

void Model::onCommandWriteToController()
{
    onCommandWriteToController(false);
}

void Model::onCommandWriteToController(bool isReboot)
{
    mIsReboot = isReboot;
    forgetPendingReplies();
    setStep(StepWriteStart);
}

void Model::onCommandWriteFactoryReset()
{
    setErrMsg2(QString());
    forgetPendingReplies();
    setStep(StepFactoryReset);
}

void Model::onCommandWriteParamReset()
{
    onCommandWriteParamReset(false);
}

void Model::onCommandWriteParamReset(bool isReboot)
{
    mIsReboot = isReboot;
    setErrMsg2(QString());
    forgetPendingReplies();
    setStep(StepParamReset);
}

void Model::onEditItem(bool isEdit)
{
    if (isEdit)
        setIsEdit(true);
}

bool Model::takeCommandReply(const ValveResponseDto &dto, int step)
{
    if (!takeWriteReply(dto, step))
        return false;
    if (!dto.mIsSucc)
        setErrMsg2(dto.mErrMsg);
    return true;
}

void Model::continueUnlessReboot(int next)
{
    if (mIsReboot) {
        mIsReboot = false;
        setStep(StepIdle);
        return;
    }
    setStep(next);
}

void Model::onValveWrittenValveParamStart(ValveResponseDto dto)
{
    if (takeCommandReply(dto, StepWriteStart))
        setStep(StepWriteFirst);
}

void Model::onValveWrittenValveParamEnd(ValveResponseDto dto)
{
    if (takeCommandReply(dto, StepWriteEnd))
        continueUnlessReboot(StepReadBackFirst);
}

void Model::onValveWrittenFactoryReset(ValveResponseDto dto)
{
    if (takeCommandReply(dto, StepFactoryReset))
        setStep(StepReadFirst);
}

void Model::onValveWrittenValveParamReset(ValveResponseDto dto)
{
    if (!takeCommandReply(dto, StepParamReset))
        return;
    qDebug().noquote() << QStringLiteral("[ValveParamExDlgModel]param reset reply = %1, succeeded = %2")
                              .arg(dto.mResponse, dto.mIsSucc ? QStringLiteral("true") : QStringLiteral("false"));
    continueUnlessReboot(StepReadFirst);
}

void Model::onValveWrittenValveParam(ValveResponseDto dto)
{
    const int step = this->step();
    if (step < StepWriteFirst || step >= StepWriteEnd || requestRow(dto) != step - StepWriteFirst)
        return;
    // A refused write goes on: the read-back shows what the valve kept.
    if (!takeWriteReply(dto, step))
        return;
    emit signalEventProcIdx(step - StepWriteFirst);
    setStep(step + 1);
}

void Model::onValveReadedValveParam(ValveResponseValveParamDto dto)
{
    const int step = this->step();
    int row = -1;
    if (step >= StepReadBackFirst && step < StepReady)
        row = step - StepReadBackFirst;
    else if (step >= StepReadFirst && step < StepReadEnd)
        row = step - StepReadFirst;
    if (row < 0 || requestRow(dto) != row || !isReplyTo(dto, step))
        return;
    if (dto.mIsFail) {
        setErrMsg(dto.mErrMsg);
        setStep(step);
        return;
    }
    qint64 value = 0;
    if (dto.mIsSucc) {
        bool ok = false;
        value = ValveCommandText::valveParamValue(dto.mValue, &ok);
        if (!ok) {
            // An answer that is no value text is asked again, like a failed read.
            setErrMsg(QStringLiteral("invalid value : ") + dto.mValue);
            setStep(step);
            return;
        }
    }
    setErrMsg(QString());
    Item *item = mItems.at(row);
    item->setIsPresent(dto.mIsSucc);
    item->setIsErr(item->isEdit() && dto.mIsSucc && value != item->value());
    item->setTextValue(QString::number(value));
    item->setIsEdit(false);
    emit signalEventProcIdx(row);
    setStep(step + 1);
}

void Model::onCommandWriteToFile(QString filePath)
{
    setErrMsg2(QString());
    QMap<int, qint64> values;
    for (const Item *item : qAsConst(mItems)) {
        if (item->isPresent() && !item->textValue().isEmpty())
            values.insert(item->index(), item->value());
    }
    const QByteArray bytes = ValveParamFile::format(values);
    const QString path = AppPaths::localSavePathFromUrl(filePath);
    QString error;
    switch (FileWriterEx::saveWhole(path, bytes, &error)) {
    case FileWriterEx::SaveResult::Saved:
        for (const ValveParamFile::Entry &entry : ValveParamFile::parse(bytes))
            emit signalEventProcIdx(entry.row);
        return;
    case FileWriterEx::SaveResult::OpenFailed: setErrMsg2(QStringLiteral("File open failed!")); break;
    case FileWriterEx::SaveResult::WriteFailed: setErrMsg2(QStringLiteral("File write failed!")); break;
    }
    qWarning().noquote() << "[ValveParamExDlgModel]valve parameters not saved:" << path << error;
}

void Model::onCommandReadFromFile(QString filePath)
{
    const QString path = AppPaths::localPathFromUrl(filePath);
    QByteArray bytes;
    QString error;
    if (!TextLines::readFile(path, &bytes, &error)) {
        qWarning().noquote() << "[ValveParamExDlgModel]valve parameters not read:" << path << error;
        setErrMsg(QStringLiteral("File open failed!"));
        return;
    }
    int skipped = 0;
    const QList<ValveParamFile::Entry> entries = ValveParamFile::parse(bytes, &skipped);
    if (skipped > 0)
        setErrMsg(TextLines::skippedText(skipped));
    for (const ValveParamFile::Entry &entry : entries) {
        Item *item = mItems.at(entry.row);
        if (item->isPresent()) {
            item->setTextValue(QString::number(entry.value));
            item->setIsErr(false);
            item->setIsEdit(true);
            setIsEdit(true);
        }
        emit signalEventProcIdx(entry.row);
    }
}
