#include "SensorCacheFixture.h"
#include "chart/RChartAxis.h"
#include "chart/RChartGraph.h"
#include "chart/RChartPlot.h"
#include "chart/RChartView.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "sensor/SensorAnalysisDlgModel.h"

#include <QtTest>

using namespace QmlKit;
using Model = SensorAnalysisDlgModel;

// The sensor analysis window against the scripted valve: the live values it scans become points
// of both sensors' traces, on a time axis that runs with the clock.
class TestSensorAnalysisView : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

private slots:
    void initTestCase()
    {
        mFix.delivery = ScriptedValve::Delivery::Auto;
        mFix.initTestCase();
    }
    void init()
    {
        mFix.init();
        mFix.p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        SensorCacheFixture::setValve(mFix.p, 4, 2);
    }
    void cleanup() { mFix.cleanup(); }

    void samplesBecomePointsOfBothTraces()
    {
        DialogTestDriver::View view;
        auto *m = view.openModel<Model>("SensorAnalyzerDlg");
        QVERIFY(m);
        auto *chart = qobject_cast<RChartView *>(view.item("chartView"));
        QVERIFY(chart && chart->plot());
        QSignalSpy added(m, &Model::signalEventAddSensorValue);
        QTRY_VERIFY_WITH_TIMEOUT(added.count() >= 20, 15000);
        const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        QCOMPARE(chart->xRange(), 30.0);

        for (int g : {int(RChartView::GraphY01), int(RChartView::GraphY02)}) {
            const RChartGraph *graph = chart->graph(g);
            QVERIFY(graph->visible());
            const auto data = graph->data();
            // every sample of the last seconds is a point, in the order taken
            QVERIFY2(data->size() >= added.count(), qPrintable(QString::number(data->size())));
            double previous = -1;
            for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
                QVERIFY(it->key >= previous);
                previous = it->key;
            }
            QVERIFY2(std::abs(previous - now) < 2.0, qPrintable(QString::number(previous, 'f', 3)));
        }
        const double raw01 = added.last().at(1).toDouble();
        const double raw02 = added.last().at(2).toDouble();
        QCOMPARE((chart->graph(RChartView::GraphY01)->data()->constEnd() - 1)->value,
                 raw01 * m->s01GraphConvertFactor());
        QCOMPARE((chart->graph(RChartView::GraphY02)->data()->constEnd() - 1)->value,
                 raw02 * m->s02GraphConvertFactor());

        // the time labels read as the clock, in order, within the chosen interval
        chart->onUpdateGraph();
        chart->plot()->replot();
        const RChartAxis *axis = chart->plot()->chartAxis(QCPAxis::atBottom);
        const QCPRange range = axis->range();
        QCOMPARE(range.size(), 30.0);
        QVERIFY(std::abs(range.upper - now) < 2.0);
        const QVector<double> ticks = axis->tickVector();
        const QVector<QString> labels = axis->tickVectorLabels();
        QVERIFY2(labels.size() >= 2, qPrintable(QStringList(labels.toList()).join(' ')));
        int previousSecond = -1;
        for (int i = 0; i < labels.size(); ++i) {
            const QString all = QStringList(labels.toList()).join(' ');
            QVERIFY2(ticks.at(i) >= range.lower && ticks.at(i) <= range.upper, qPrintable(all));
            const QTime shown = QTime::fromString(labels.at(i), QStringLiteral("hh:mm:ss"));
            QVERIFY2(shown.isValid(), qPrintable(all));
            const QTime clock = QDateTime::fromMSecsSinceEpoch(qint64(std::round(ticks.at(i) * 1000))).time();
            const int apart = std::abs(clock.msecsTo(shown));
            QVERIFY2(apart <= 1000 || apart >= 86399000, qPrintable(all));
            const int second = shown.msecsSinceStartOfDay() / 1000;
            // a later tick reads later, unless the day turned between them
            QVERIFY2(second > previousSecond || (previousSecond > 86000 && second < 400), qPrintable(all));
            previousSecond = second;
        }
        view.close();
    }
};

QTEST_MAIN(TestSensorAnalysisView)
#include "tst_sensoranalysisview.moc"
