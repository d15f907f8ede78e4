#pragma once

#include "dialog/DialogModelProperties.h"
#include "record/AutosaveList.h"
#include "record/RecordFileReader.h"

#include <QObject>
#include <QString>

class RChartView;

// clang-format off
#define GRAPH_ANALYZE_DLG_PROPERTIES(X) \
    X(bool, IsAutoLoad, isAutoLoad, false) \
    X(int, AutoRecordFileIdx, autoRecordFileIdx, 0) \
    X(int, SelAutoRecordFileIdx, selAutoRecordFileIdx, -1)
// clang-format on

// Model of the graph analysis dialog: reads record files into the chart it is handed (the
// dialog's own) and keeps the list of the automatic records ("<base>/autosave/*.txt") that
// the dialog steps through. Owns no chart and sends nothing to the valve, so it has the property
// table of the dialog models but not their step machine.
class GraphAnalyzeDlgModel : public QObject
{
    Q_OBJECT
    GRAPH_ANALYZE_DLG_PROPERTIES(DLG_PROPERTY)

public:
    // Returned when the chart picture cannot be written.
    static const QString kImageSaveFailed;

    explicit GraphAnalyzeDlgModel(QObject *parent = nullptr);

    GRAPH_ANALYZE_DLG_PROPERTIES(DLG_GETTER)

    // "<base folder>/autosave"
    static QString autosaveFolder();
    const AutosaveList &autosaveList() const { return mList; }

    // Reads a record file into dstChart; "" on success, else the reader's text.
    QString loadFromFile(QString filePath, RChartView *dstChart);
    // Puts a read record into the chart: emptied, axes set, rows added, the whole record in view.
    static void applyToChart(const RecordFileReader::Result &record, RChartView *dstChart);

signals:
    GRAPH_ANALYZE_DLG_PROPERTIES(DLG_SIGNAL)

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
    GRAPH_ANALYZE_DLG_PROPERTIES(DLG_SETTER)
    // Mirrors the list's state into the properties.
    void syncFromList();

    AutosaveList mList;
    GRAPH_ANALYZE_DLG_PROPERTIES(DLG_MEMBER)
};
