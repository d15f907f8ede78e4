#pragma once

#include "command/ValveResponseRecords.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// Controller values of one fixed parameter set, as the valve sent them (texts unchanged).
struct RecordFixedParams
{
    QString pGain;
    QString iGain;
    QString rampTime;
    int rampMode = 0; // 0 constant time, else constant slope
    int direction = 0; // 0 downstream, else upstream
};

// Controller values of the adaptive algorithm, as the valve sent them.
struct RecordAdaptiveParams
{
    QString gainFactor;
    QString deltaFactor;
    QString sensorDelay;
    QString rampTime;
    int rampMode = 0; // 0 constant time, else constant slope
};

// What the record file's header carries: the values the model holds when it saves.
struct RecordHeader
{
    QString version; // program version text (line 1)
    QDateTime saveTime; // written as local time of this value
    int ctrlAlgo = 0; // 0 adaptive, 1 fixed set 1, 2 fixed set 2, else unknown
    RecordAdaptiveParams adaptive;
    RecordFixedParams fixed1;
    RecordFixedParams fixed2;
    qint64 posResolution = 100; // 100, 1000, 10000 or 100000
    int sensorOffset = 0; // hundredths of a mV
    double fullScale = 1000.0; // in fullScaleUnit
    int fullScaleUnit = 4; // pressure unit index (Torr)
    int pressureDpUnit = 4; // display unit index
    qint64 stdFullScale = 1000000; // raw pressure that stands for the full scale
};

// The recorded values of a sample, each (column, field of the status record), in file order.
#define RECORD_SAMPLE_COLUMNS(COL) \
    COL(currPosition, mCurrPosition) \
    COL(targetPosition, mTargetPosition) \
    COL(currPressure, mCurrPressure) \
    COL(targetPressure, mTargetPressure)

// The five columns of a recording: the reply time and the sample's values, raw as the status
// record carries them. QVector shares its data on copy, so handing a copy to another thread
// is cheap; the recorder detaches on its next append.
struct RecordColumns
{
    QVector<qint64> time; // reply time, ms since the epoch
#define RECORD_COLUMN_MEMBER(column, field) QVector<qint64> column;
    RECORD_SAMPLE_COLUMNS(RECORD_COLUMN_MEMBER)
#undef RECORD_COLUMN_MEMBER

    void append(qint64 t, qint64 currPos, qint64 targetPos, qint64 currPress, qint64 targetPress)
    {
        time.append(t);
        currPosition.append(currPos);
        targetPosition.append(targetPos);
        currPressure.append(currPress);
        targetPressure.append(targetPress);
    }
    // One sample from a good status record, taken at reply time t.
    void append(qint64 t, const ValveResponseValveStatusDto &status)
    {
        time.append(t);
#define RECORD_COLUMN_APPEND(column, field) column.append(status.field);
        RECORD_SAMPLE_COLUMNS(RECORD_COLUMN_APPEND)
#undef RECORD_COLUMN_APPEND
    }
    // Every sample of other after those held here.
    void append(const RecordColumns &other)
    {
        time += other.time;
#define RECORD_COLUMN_JOIN(column, field) column += other.column;
        RECORD_SAMPLE_COLUMNS(RECORD_COLUMN_JOIN)
#undef RECORD_COLUMN_JOIN
    }
    void clear()
    {
        *this = RecordColumns();
    }
    int size() const
    {
        return time.size();
    }
    bool isEmpty() const
    {
        return time.isEmpty();
    }

    // Puts the samples of other among these by time, other's first where times are equal, so
    // samples given back by failed saves land in time order whatever order they come back in.
    void mergeInTimeOrder(const RecordColumns &other);
};

// One record as it is saved: header values plus the samples.
struct RecordData
{
    RecordHeader header;
    RecordColumns columns;
};
