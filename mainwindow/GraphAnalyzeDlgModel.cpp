#include "mainwindow/GraphAnalyzeDlgModel.h"

#include "base/AppPaths.h"
#include "base/FileWriterEx.h"
#include "base/TextLines.h"
#include "chart/RChartPlot.h"
#include "chart/RChartView.h"

#include <QDebug>
#include <QDir>
#include <QImage>

#include <algorithm>

const QString GraphAnalyzeDlgModel::kImageSaveFailed = QStringLiteral("Image save failed.");

GraphAnalyzeDlgModel::GraphAnalyzeDlgModel(QObject *parent) : QObject(parent), mList(autosaveFolder())
{
    syncFromList();
}

QString GraphAnalyzeDlgModel::autosaveFolder()
{
    return AppPaths::path(QStringLiteral("autosave"));
}

void GraphAnalyzeDlgModel::syncFromList()
{
    setIsAutoLoad(mList.isActive());
    setAutoRecordFileIdx(mList.shownIndex());
    setSelAutoRecordFileIdx(mList.selectedIndex());
}

QString GraphAnalyzeDlgModel::onCommandGetAutoRecordFileName(int idx)
{
    return mList.fileName(idx);
}

void GraphAnalyzeDlgModel::onCommandPre()
{
    mList.previous();
    syncFromList();
}

void GraphAnalyzeDlgModel::onCommandNext()
{
    mList.next();
    syncFromList();
}

void GraphAnalyzeDlgModel::onCommandLoadAutoRecordFolder()
{
    mList.rebuild();
    syncFromList();
}

void GraphAnalyzeDlgModel::onCommandLoadAutoRecord(int idx, RChartView *dstChart)
{
    if (!mList.select(idx))
        return;
    syncFromList();
    loadFromFile(mList.filePath(idx), dstChart);
}

QString GraphAnalyzeDlgModel::onCommandLoadFromFile(QString filePath, RChartView *dstChart)
{
    const QString path = QDir::cleanPath(AppPaths::localPathFromUrl(filePath));
    if (mList.isInFolder(path)) {
        const int idx = mList.selectPath(path);
        syncFromList();
        if (idx >= 0)
            return loadFromFile(path, dstChart);
        // A file of the folder that is no entry of its list (in a subfolder, not "*.txt") is
        // still the file the user chose: read it like one from elsewhere.
    }
    mList.deactivate();
    syncFromList();
    return loadFromFile(path, dstChart);
}

QString GraphAnalyzeDlgModel::loadFromFile(QString filePath, RChartView *dstChart)
{
    qDebug() << "[" << Q_FUNC_INFO << "] file name = " << filePath;
    if (!dstChart)
        return QStringLiteral("dst chart not ready");
    const RecordFileReader::Result record = RecordFileReader::readFile(filePath);
    applyToChart(record, dstChart);
    return record.error.isEmpty() ? TextLines::skippedText(record.skippedLines) : record.error;
}

void GraphAnalyzeDlgModel::applyToChart(const RecordFileReader::Result &record, RChartView *dstChart)
{
    // A file that never reached its data leaves the chart as it was.
    if (!record.chartPrepared || !dstChart)
        return;

    dstChart->onCommandClearGraph();
    dstChart->setYAxis01Title(QStringLiteral("Position"));
    dstChart->setYAxis01Min(0);
    dstChart->setYAxis01Max(record.resolution);
    dstChart->setYAxis01Factor(1.0);
    dstChart->setYAxis02Title(record.pressureAxisTitle());
    dstChart->setYAxis02Min(0);
    dstChart->setYAxis02Max(record.pressureAxisMax());
    dstChart->setYAxis02Factor(1.0);
    dstChart->setPause(false);

    // The window grows with every row, so nothing is trimmed and the whole record stays in view.
    // A time that steps back (the PC's clock set back during the recording) is held at the
    // previous one: the chart would otherwise start over there and drop every earlier row.
    QVector<double> keys = record.keys;
    for (int i = 1; i < keys.size(); ++i)
        keys[i] = std::max(keys.at(i - 1), keys.at(i));
    dstChart->loadWholeSeries(keys, record.actualPositions, record.targetPositions, record.actualPressures,
                              record.targetPressures);
}

QString GraphAnalyzeDlgModel::onCommandSaveImage(QString filePath, RChartView *chart)
{
    const QString path = AppPaths::localPathFromUrl(filePath);
    RChartPlot *plot = chart ? chart->plot() : nullptr;
    if (path.isEmpty() || !plot || plot->width() <= 0 || plot->height() <= 0) {
        qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "]fail" << path;
        return kImageSaveFailed;
    }

    // The chart as it is shown: its plot over the dialog's white panel.
    QImage image(plot->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QCPPainter painter(&image);
        plot->toPainter(&painter);
    }

    QString error;
    const auto body = [&image](QIODevice &device) { return image.save(&device, "PNG"); };
    if (FileWriterEx::saveWhole(path, body, &error, false) != FileWriterEx::SaveResult::Saved) {
        qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "]fail" << path << error;
        return kImageSaveFailed;
    }
    return QString();
}
