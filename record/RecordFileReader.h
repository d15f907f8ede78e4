#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Reads a record file back for the graph analysis chart. Pure: it reads the file and
// returns what the chart is to show; applying it to a chart is the caller's job.
//
// The reader looks at the three key lines "Position resolution", "Sensor full scale"
// and "pressure display unit" (each at the start of its line, in any order, the last
// repetition winning), then at "Record data", after which the column-title line is
// skipped and every line is a row of five numbers separated by blanks or tabs.
// LF and CR LF line ends are accepted; numbers that do not parse count as 0.
class RecordFileReader
{
public:
    // The texts of error, exactly as the dialog shows them.
    static const QString kFileOpenFailed; // "File open failed!"
    static const QString kErrorResolution; // "file format error(resolution)"
    static const QString kErrorFullScale; // "file format error(full scale)"
    static const QString kErrorDisplayUnit; // "file format error(dp unit)"
    static const QString kErrorHeaderNotFound; // "file format error(can't found header)"
    static const QString kErrorPointData; // "file format error(point data)"

    struct Result
    {
        // "" after a complete read, else one of the texts above.
        QString error;

        // True once "Record data" was reached with all three keys: the chart is then to
        // be emptied and its axes set from the values below, and the rows added. False:
        // the chart stays untouched (whatever the error).
        bool chartPrepared = false;
        double resolution = 0.0; // position axis 0 .. resolution
        double fullScale = 0.0; // in fullScaleUnit
        int fullScaleUnit = -1; // 0..8 once prepared
        int displayUnit = -1; // 0..8 once prepared

        // The rows read before the end or the error: key is seconds since the first row.
        QVector<double> keys;
        QVector<double> actualPositions;
        QVector<double> targetPositions;
        QVector<double> actualPressures;
        QVector<double> targetPressures;

        // Lines holding a control character (other than a tab), left out where they stood.
        int skippedLines = 0;

        int rowCount() const { return keys.size(); }
        // "Pressure(<display unit>)"
        QString pressureAxisTitle() const;
        // The full scale in the display unit: the top of the pressure axis.
        double pressureAxisMax() const;
    };

    // Reads the file at path; "File open failed!" when it cannot be opened.
    static Result readFile(const QString &path);

    // Reads a file's content.
    static Result parse(const QByteArray &content);
};
