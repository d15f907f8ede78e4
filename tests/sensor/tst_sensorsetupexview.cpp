#include "dialog/DialogTestDriver.h"
#include "sensor/SensorSetupExDlgModel.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;
using Model = SensorSetupExDlgModel;

// The extended sensor setup dialog as the program shows it, against the scripted valve: every
// row shows its own item, marks its own item when changed, and Apply hands each row's value to
// its own item; a value the valve kept is shown flagged.
namespace {

enum class Shows { Switch, Choice, Text };

struct RowOfPort
{
    const char *objectName;
    const char *property; // after "mS01" / "mS02"
    Shows shows;
    Model::Item port1;
    Model::Item port2;
};

const RowOfPort kPortRows[] = {
    {"analActive", "AnalActive", Shows::Switch, Model::ItemS01AnalActive, Model::ItemS02AnalActive},
    {"selection", "Selection", Shows::Choice, Model::ItemSelection, Model::ItemSelection},
    {"source", "SourceIdx", Shows::Choice, Model::ItemS01SourceIdx, Model::ItemS02SourceIdx},
    {"unit", "UnitIdx", Shows::Choice, Model::ItemS01UnitIdx, Model::ItemS02UnitIdx},
    {"fullScale", "FullScale", Shows::Text, Model::ItemS01FullScale, Model::ItemS02FullScale},
    {"digiValue", "DigiValue", Shows::Text, Model::ItemS01DigiValue, Model::ItemS02DigiValue},
    {"zeroEnable", "ZeroAdjEnable", Shows::Switch, Model::ItemS01ZeroAdjEnable, Model::ItemS02ZeroAdjEnable},
    {"offsetMin", "ZeroAdjOffsetLimMin", Shows::Text, Model::ItemS01ZeroAdjOffsetLimMin,
     Model::ItemS02ZeroAdjOffsetLimMin},
    {"offsetMax", "ZeroAdjOffsetLimMax", Shows::Text, Model::ItemS01ZeroAdjOffsetLimMax,
     Model::ItemS02ZeroAdjOffsetLimMax},
    {"offsetValue", "ZeroAdjOffsetValue", Shows::Text, Model::ItemS01ZeroAdjOffsetValue,
     Model::ItemS02ZeroAdjOffsetValue},
    {"scaleOffset", "ScaleOffset", Shows::Text, Model::ItemS01ScaleOffset, Model::ItemS02ScaleOffset},
    {"scale", "Scale", Shows::Text, Model::ItemS01Scale, Model::ItemS02Scale},
    {"zeroPoint", "ScaleZeroPoint", Shows::Choice, Model::ItemS01ScaleZeroPoint, Model::ItemS02ScaleZeroPoint},
    {"filterSec", "FilterSec", Shows::Text, Model::ItemS01FilterSec, Model::ItemS02FilterSec},
    {"linearize", "LogSensorLinearize", Shows::Choice, Model::ItemS01LogSensorLinearize,
     Model::ItemS02LogSensorLinearize},
    {"voltPerDecade", "LogSensorVoltPerDecade", Shows::Text, Model::ItemS01LogSensorVoltPerDecade,
     Model::ItemS02LogSensorVoltPerDecade},
    {"voltAtFullScale", "LogSensorVoltAtFullScale", Shows::Text, Model::ItemS01LogSensorVoltAtFullScale,
     Model::ItemS02LogSensorVoltAtFullScale},
};

struct RowOfCrossover
{
    const char *objectName;
    const char *property;
    Shows shows;
    Model::Item item;
};

const RowOfCrossover kCrossoverRows[] = {
    {"crossoverMod", "mCrossoverModIdx", Shows::Choice, Model::ItemCrossoverModIdx},
    {"crossoverLow", "mCrossoverLow", Shows::Text, Model::ItemCrossoverLow},
    {"crossoverHigh", "mCrossoverHigh", Shows::Text, Model::ItemCrossoverHigh},
    {"crossoverDela", "mCrossoverDela", Shows::Text, Model::ItemCrossoverDela},
};

// What the row shows, in the model's terms.
QVariant shown(QObject *row, Shows shows)
{
    switch (shows) {
    case Shows::Switch: return row->property("checked").toBool() ? 1 : 0;
    case Shows::Choice: return row->property("currentIndex").toInt();
    case Shows::Text: break;
    }
    return row->property("text").toString();
}

} // namespace

class TestSensorSetupExView : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    // Every row of the dialog with the item it stands for.
    struct Row
    {
        QObject *item;
        QVariant model;
        Shows shows;
        Model::Item planItem;
        QString name;
    };
    static QList<Row> rowsOf(QObject *dialog, const Model &m)
    {
        QList<Row> rows;
        for (int port = 1; port <= 2; ++port) {
            QObject *column = findAny(dialog, QStringLiteral("port%1").arg(port));
            for (const RowOfPort &r : kPortRows) {
                const QByteArray property = QByteArray("mS0") + QByteArray::number(port) + r.property;
                rows << Row {findAny(column, r.objectName), m.property(property.constData()), r.shows,
                             port == 1 ? r.port1 : r.port2, QString::fromLatin1(property)};
            }
        }
        for (const RowOfCrossover &r : kCrossoverRows)
            rows << Row {findAny(dialog, r.objectName), m.property(r.property), r.shows, r.item,
                         QString::fromLatin1(r.property)};
        return rows;
    }

    static void apply(QObject *dialog)
    {
        QObject *button = findAny(dialog, "applyButton");
        QVERIFY(button && button->property("enabled").toBool());
        click(button);
    }

private slots:
    void initTestCase()
    {
        mFix.delivery = ScriptedValve::Delivery::Auto;
        mFix.initTestCase();
    }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    void rowsShowMarkAndApplyTheirOwnItem()
    {
        ValveSProvider *p = mFix.p;
        ScriptedValve &valve = *mFix.valve;
        p->setLoadProgress(32);
        // Apply without the access question.
        p->setIsRS232Test(true);
        QString errors;
        DialogView view;
        QVERIFY2(view.open("SensorSetupExDlg", &errors), qPrintable(errors));
        QPointer<QObject> dialog = view.dialog;
        QCOMPARE(dialog->property("titleText").toString(), QStringLiteral("Sensor setup"));
        auto *m = dialog->property("model").value<Model *>();
        QVERIFY(m);
        QTRY_COMPARE_WITH_TIMEOUT(m->progress(), 100, 15000);
        settle();

        const QList<Row> rows = rowsOf(dialog, *m);
        QCOMPARE(rows.size(), 38);
        for (const Row &r : rows) {
            QVERIFY2(r.item, qPrintable(r.name));
            QVERIFY2(shown(r.item, r.shows) == r.model, qPrintable(r.name));
            QVERIFY2(!r.item->property("isError").toBool(), qPrintable(r.name));
        }
        QVERIFY(!m->isEdit());

        // Each row marks its own item.
        for (const Row &r : rows) {
            QVERIFY2(r.planItem == Model::ItemSelection || !m->isItemEdited(r.planItem), qPrintable(r.name));
            QVERIFY(QMetaObject::invokeMethod(r.item, "edited"));
            QVERIFY2(m->isItemEdited(r.planItem), qPrintable(r.name));
        }
        QVERIFY(m->isEdit());
        QVERIFY(findAny(dialog, "editIndicator")->property("visible").toBool());

        // Every item written as shown: the valve ends up holding what it held.
        const QMap<QByteArray, QByteArray> before = valve.model.state().config.sensorEx;
        valve.sent.clear();
        apply(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(m->progress(), 100, 20000);
        QCOMPARE(valve.commands("s:12").size(), 37);
        QCOMPARE(valve.model.state().config.sensorEx, before);
        QVERIFY(!m->isEdit());

        // The digital value is snapped to the valve's resolution when the user leaves the field.
        QObject *digital = findAny(findAny(dialog, "port1"), "digiValue");
        digital->setProperty("text", "12.3456789");
        QVERIFY(QMetaObject::invokeMethod(digital, "finished"));
        QCOMPARE(digital->property("text").toString(), QStringLiteral("12.346000"));

        // A value the valve keeps is shown flagged, the typed text stays.
        valve.model.addHandler("s:12211", [](SimValveState &, const QByteArray &line) { return line; });
        QObject *fullScale = findAny(findAny(dialog, "port2"), "fullScale");
        fullScale->setProperty("text", "0.5");
        QVERIFY(QMetaObject::invokeMethod(fullScale, "edited"));
        apply(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(m->progress(), 100, 10000);
        QVERIFY(fullScale->property("isError").toBool());
        QCOMPARE(fullScale->property("text").toString(), QStringLiteral("0.5"));
        QVERIFY(findAny(dialog, "editIndicator")->property("visible").toBool());

        p->setIsRS232Test(false);
        QVERIFY(view.close());
    }
};

QTEST_MAIN(TestSensorSetupExView)
#include "tst_sensorsetupexview.moc"
