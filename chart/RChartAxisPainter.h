#pragma once

#include <qcustomplot.h>

#include <QStringList>

// Axis painter of the chart's axes. Differences from the library's painter:
// - label mode: no tick marks, only the first and the last tick label;
// - crowded labels: a middle label that would overlap the first or the last one is left out, while
//   the first and the last label are always drawn, even when they reach past the widget's border;
// - axis line endings are drawn without antialiasing.
class RChartAxisPainter : public QCPAxisPainterPrivate
{
public:
    explicit RChartAxisPainter(QCustomPlot *parentPlot);

    bool labelMode() const { return mLabelMode; }
    void setLabelMode(bool mode) { mLabelMode = mode; }

    void draw(QCPPainter *painter) override;

    // What the last draw put on screen, for checks of the layout rules.
    const QStringList &lastDrawnLabels() const { return mLastDrawnLabels; }
    const QVector<QRectF> &lastDrawnLabelBoxes() const { return mLastDrawnLabelBoxes; }
    int lastTickMarkCount() const { return mLastTickMarkCount; }

protected:
    virtual void placeTickLabelInRange(QCPPainter *painter, double position, int distanceToAxis, const QString &text,
                                       QSize *tickLabelsSize, bool isEdge, double firstPosition, double lastPosition);

private:
    bool crowdsEdgeLabel(double boxStart, double boxLength, double firstPosition, double lastPosition) const;
    void drawMarks(QCPPainter *painter, const QVector<double> &positions, const QPoint &origin, double xCor,
                   double yCor, int lengthIn, int lengthOut, const QPen &pen);
    void updateSelectionBoxes(const QPoint &origin, const QSize &tickLabelsSize, const QRect &labelBounds);

    bool mLabelMode = false;
    QStringList mLastDrawnLabels;
    QVector<QRectF> mLastDrawnLabelBoxes;
    int mLastTickMarkCount = 0;
};
