#include "update/AdvancedToolBackupNRestoreDlgModel.h"

#include "base/AppPaths.h"
#include "command/ValveSProvider.h"
#include "update/BackupCommandList.h"
#include "update/BackupFile.h"

#include <QDebug>
#include <QFileInfo>

using Model = AdvancedToolBackupNRestoreDlgModel;

namespace {

const QString kCommunicationError = QStringLiteral("communication error");

// "[mivu_debug][<the slot's signature>]", then what follows.
void logSlot(const char *slot, const QString &more = QString())
{
    auto line = qDebug().noquote()
        << QStringLiteral("[mivu_debug][void AdvancedToolBackupNRestoreDlgModel::%1]").arg(QLatin1String(slot));
    if (!more.isEmpty())
        line << more;
}

} // namespace

Model::AdvancedToolBackupNRestoreDlgModel(QObject *parent)
    : DialogModelBase(parent), mClock([] { return QDateTime::currentDateTime(); })
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedSensorExSelection, this, &Model::onValveReadedSensorExSelection);
    connect(p, &ValveSProvider::signalEventReadedSelControlMode, this, &Model::onValveReadedSelControlMode);
    connect(p, &ValveSProvider::signalEventWrittenCustomRequest, this, &Model::onValveWrittenCustomRequest);
    finishSteps(StepReady);
}

Model::~AdvancedToolBackupNRestoreDlgModel() = default;

void Model::setStep(int step)
{
    switch (step) {
    case StepSensorProbe:
    case StepControlProbe:
    case StepReadRecords:
        runStep(step, QStringLiteral("export"), mRecords.isEmpty() ? 0 : mReadIndex * 100 / mRecords.size());
        break;
    case StepWriteLines:
        runStep(step, QStringLiteral("import"), mLines.isEmpty() ? 0 : mReplayIndex * 100 / mLines.size());
        break;
    default: finishSteps(StepReady); break;
    }
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepSensorProbe: p->readSensorExSelection(requester(), 0); break;
    case StepControlProbe: p->readSelectControlMode(requester(), 0); break;
    case StepReadRecords: p->customCommand(mRecords.at(mReadIndex).readCommand, requester(), 0); break;
    case StepWriteLines: p->customCommand(mLines.at(mReplayIndex), requester(), 0); break;
    default: break;
    }
}

void Model::onCommandExportSetting()
{
    logSlot("onCommandExportSetting()");
    // A reply of an interrupted run must not count for this one.
    forgetPendingReplies();
    mRecords = BackupCommandList::baseRecords() + BackupCommandList::interfaceRecords(provider()->interface());
    mReadIndex = 0;
    setErrMsg(QString());
    setStep(StepSensorProbe);
}

void Model::takeProbeReply(const ValveResponseDto &dto, int step,
                           const std::function<QList<BackupCommandRecord>(bool)> &group)
{
    // A failed exchange sends the probe again; a refusal chooses the basic records.
    if (!takeAnsweredRead(dto, step))
        return;
    mRecords += group(dto.mIsSucc);
    setStep(step + 1);
}

void Model::onValveReadedSensorExSelection(ValveResponseSimpleValueDto dto)
{
    logSlot("onValveReadedSensorExSelection(ValveResponseSimpleValueDto)");
    takeProbeReply(dto, StepSensorProbe, &BackupCommandList::sensorRecords);
}

void Model::onValveReadedSelControlMode(ValveResponseSelControlModeDto dto)
{
    logSlot("onValveReadedSelControlMode(ValveResponseSelControlModeDto)");
    takeProbeReply(dto, StepControlProbe, &BackupCommandList::controllerRecords);
}

void Model::onValveWrittenCustomRequest(ValveResponseDto dto)
{
    logSlot("onValveWrittenCustomRequest(ValveResponseDto)", dto.mCommand + QLatin1Char(',') + dto.mResponse);
    // Custom requests of others (a running sequence) answer them, not this model.
    if (!isReplyTo(dto, StepReadRecords) && !isReplyTo(dto, StepWriteLines))
        return;
    if (dto.mIsFail) {
        endWithCommunicationError();
        return;
    }
    if (step() == StepReadRecords)
        takeRecordReply(dto);
    else
        takeLineReply(dto);
}

void Model::takeRecordReply(const ValveResponseDto &dto)
{
    const BackupCommandList::ReadResult result =
        BackupCommandList::storeReply(mRecords[mReadIndex], dto.mResponse, !dto.mIsSucc);
    if (result == BackupCommandList::ReadResult::NotItsReply) {
        endWithCommunicationError();
        return;
    }
    if (++mReadIndex < mRecords.size()) {
        setStep(StepReadRecords);
        return;
    }
    emit signalEventCompletedExport();
    setStep(StepReady);
}

void Model::takeLineReply(const ValveResponseDto &dto)
{
    // A refused line is passed over, and counted: the restore did not give the valve that one.
    if (!dto.mIsSucc && mRefusedLines++ == 0)
        mFirstRefusedLine = mLineNumbers.value(mReplayIndex);
    if (++mReplayIndex < mLines.size()) {
        setStep(StepWriteLines);
        return;
    }
    setStep(StepReady);
    if (mRefusedLines > 0) {
        setErrMsg(QStringLiteral("%1 of %2 settings were refused; first: line %3")
                      .arg(mRefusedLines)
                      .arg(mLines.size())
                      .arg(mFirstRefusedLine));
        return;
    }
    setStrStatus(QStringLiteral("%1 settings restored").arg(mLines.size()));
    emit signalEventWrittenSettingToValve();
}

void Model::endWithCommunicationError()
{
    setErrMsg(kCommunicationError);
    setStep(StepReady);
}

void Model::onCommandImportSetting(QString filePath)
{
    const QString path = AppPaths::localPathFromUrl(filePath);
    setErrMsg(QString());
    mLines.clear();
    mReplayIndex = 0;
    QStringList lines;
    if (!BackupFile::readLines(path, &lines)) {
        setErrMsg(QStringLiteral("File read failed."));
        return;
    }
    // Only this valve's settings go out: a factory reset, a motion or another module's
    // commands in the file would change the valve in ways no backup does.
    const BackupFile::Settings settings = BackupFile::settingLines(lines, provider()->interface());
    if (settings.foreignLine > 0) {
        setErrMsg(QStringLiteral("Line %1 is not a setting of this valve.").arg(settings.foreignLine));
        return;
    }
    if (settings.lines.isEmpty()) {
        setErrMsg(QStringLiteral("No settings in file."));
        return;
    }
    forgetPendingReplies();
    mLines = settings.lines;
    mLineNumbers = settings.lineNumbers;
    mRefusedLines = 0;
    mFirstRefusedLine = 0;
    setStep(StepWriteLines);
}

void Model::onCommandSaveFile(QString filePath)
{
    const QString signature = QStringLiteral("void AdvancedToolBackupNRestoreDlgModel::onCommandSaveFile(QString)");
    logSlot("onCommandSaveFile(QString)");
    const QString path = filePath.isEmpty() ? BackupFile::defaultPath(mClock()) : AppPaths::localPathFromUrl(filePath);
    qDebug().noquote() << QLatin1Char('[') + signature + QLatin1Char(']') << path;
    QString error;
    const QByteArray content = BackupFile::format(mRecords);
    if (!BackupFile::save(path, content, &error)) {
        qDebug().noquote() << QStringLiteral("[mivu_debug][") + signature + QStringLiteral("]File save failed.") << path
                           << error;
        setErrMsg(QStringLiteral("File save failed."));
        return;
    }
    setStrStatus(QStringLiteral("%1 settings saved in %2").arg(content.count('\n')).arg(QFileInfo(path).fileName()));
    emit signalEventWrittenSettingToFile();
}
