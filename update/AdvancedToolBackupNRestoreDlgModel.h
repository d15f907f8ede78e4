#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"
#include "update/BackupCommandRecord.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>

// Model of the backup and restore dialog: reads the valve's settings into the backup list,
// saves it as a backup file, and sends a backup file's lines back to the valve.
//
// Steps: 0 the sensor-selection probe, 1 the control-mode probe (each repeated until the valve
// answers or refuses; the answer chooses the sensor and controller records), 2 the reads of
// the records, 3 the writes of a file's lines, 4 ready. One request per step period, each sent
// after the previous reply. A failed exchange of a read or a write ends the run with
// "communication error"; a refused read is left out of the file. A refused line is passed over
// and counted: a restore with refused lines ends as failed, naming how many and the first.
// A file is sent only when every line is a setting of this valve; nothing is sent on opening.
class AdvancedToolBackupNRestoreDlgModel : public DialogModelBase
{
    Q_OBJECT

public:
    enum Step { StepSensorProbe = 0, StepControlProbe = 1, StepReadRecords = 2, StepWriteLines = 3, StepReady = 4 };

    explicit AdvancedToolBackupNRestoreDlgModel(QObject *parent = nullptr);
    ~AdvancedToolBackupNRestoreDlgModel() override;

    const QList<BackupCommandRecord> &records() const { return mRecords; }
    const QStringList &importLines() const { return mLines; }

    // Tests replace the local time the default file name is made from.
    void setClockForTest(std::function<QDateTime()> clock) { mClock = std::move(clock); }

signals:
    void signalEventCompletedLoad();
    void signalEventCompletedApply();
    void signalEventCompletedExport();
    void signalEventWrittenSettingToFile();
    void signalEventWrittenSettingToValve();

public slots:
    void onValveReadedSensorExSelection(ValveResponseSimpleValueDto dto);
    void onValveReadedSelControlMode(ValveResponseSelControlModeDto dto);
    void onValveWrittenCustomRequest(ValveResponseDto dto);
    // filePath: a path or a file dialog's URL.
    void onCommandImportSetting(QString filePath);
    // filePath: a path or a file dialog's URL; empty: the default name in the base folder.
    void onCommandSaveFile(QString filePath);
    void onCommandExportSetting();

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    // Takes a probe's reply: its outcome chooses the group of records added after it.
    void takeProbeReply(const ValveResponseDto &dto, int step,
                        const std::function<QList<BackupCommandRecord>(bool)> &group);
    void takeRecordReply(const ValveResponseDto &dto);
    void takeLineReply(const ValveResponseDto &dto);
    void endWithCommunicationError();

    QList<BackupCommandRecord> mRecords;
    int mReadIndex = 0;
    QStringList mLines;
    QList<int> mLineNumbers;
    int mReplayIndex = 0;
    int mRefusedLines = 0;
    int mFirstRefusedLine = 0;
    std::function<QDateTime()> mClock;
};
