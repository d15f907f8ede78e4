#pragma once

#include "record/AutosaveList.h"
#include "record/RecordFileReader.h"

#include <QObject>
#include <QString>

class RChartView;

// Model of the graph analysis dialog: reads record files into the chart it is handed (the
// dialog's own) and keeps the list of the automatic records ("<base>/autosave/*.txt") that
// the dialog steps through. Owns no chart.
class GraphAnalyzeDlgModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool mIsAutoLoad READ isAutoLoad NOTIFY signalEventChangedIsAutoLoad)
    Q_PROPERTY(int mAutoRecordFileIdx READ autoRecordFileIdx NOTIFY signalEventChangedAutoRecordFileIdx)
    Q_PROPERTY(int mSelAutoRecordFileIdx READ selAutoRecordFileIdx NOTIFY signalEventChangedSelAutoRecordFileIdx)

public:
    // Returned when the chart picture cannot be written.
    static const QString kImageSaveFailed;

    explicit GraphAnalyzeDlgModel(QObject *parent = nullptr);

    bool isAutoLoad() const { return mIsAutoLoad; }
    int autoRecordFileIdx() const { return mAutoRecordFileIdx; }
    int selAutoRecordFileIdx() const { return mSelAutoRecordFileIdx; }

    // "<base folder>/autosave"
    static QString autosaveFolder();
    const AutosaveList &autosaveList() const { return mList; }

    // Reads a record file into dstChart; "" on success, else the reader's text.
    QString loadFromFile(QString filePath, RChartView *dstChart);
    // Puts a read record into the chart: emptied, axes set, rows added, the whole record in view.
    static void applyToChart(const RecordFileReader::Result &record, RChartView *dstChart);

signals:
    void signalEventChangedIsAutoLoad(bool value);
    void signalEventChangedAutoRecordFileIdx(int value);
    void signalEventChangedSelAutoRecordFileIdx(int value);

public slots:
    QString onCommandGetAutoRecordFileName(int idx);
    void onCommandPre();
    void onCommandNext();
    void onCommandLoadAutoRecordFolder();
    void onCommandLoadAutoRecord(int idx, RChartView *dstChart);
    // filePath may be a file dialog's URL or a plain path.
    QString onCommandLoadFromFile(QString filePath, RChartView *dstChart);
    // Writes the chart's picture (PNG) to the file named by a file dialog's URL or a path;
    // "" on success, else kImageSaveFailed.
    QString onCommandSaveImage(QString filePath, RChartView *chart);

private:
    // Mirrors the list's state into the properties.
    void syncFromList();

    AutosaveList mList;
    bool mIsAutoLoad = false;
    int mAutoRecordFileIdx = 0;
    int mSelAutoRecordFileIdx = -1;
};
