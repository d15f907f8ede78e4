#include "base/AppPaths.h"
#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupEtherCATDlgModel.h"

#include <QMetaProperty>
#include <QtTest>

#include <memory>

using DialogTestDriver::answerUntil;
using Model = InterfaceSetupEtherCATDlgModel;
using Item = InterfaceSetupEthCATItemModel;

// The EtherCAT setup dialog against the simulated valve presenting an EtherCAT module.
namespace {
bool isReady(const Model &m)
{
    return m.step() == Model::kReadyStep && !m.isStepTimerActive();
}
using Change = std::function<void(Item &)>;
} // namespace
Q_DECLARE_METATYPE(Change)

class TestEtherCATSetupDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    std::unique_ptr<Model> loaded()
    {
        auto m = std::make_unique<Model>();
        if (!answerUntil(*mFix.valve, [&] { return isReady(*m); }))
            return nullptr;
        return m;
    }
    // An Apply keeping the loaded DI/DO; the commands it sent.
    QStringList apply(Model &m)
    {
        const int before = mFix.valve->requests().size();
        m.onCommandApply(m.diFunction(), m.diMode(), m.diInput(), m.doFunction(), m.doMode(), m.doOutput(), m.devID());
        if (!answerUntil(*mFix.valve, [&] { return isReady(m); }))
            return {"timed out"};
        return mFix.valve->commands().mid(before);
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        QVERIFY(simSetInterface(mFix.valve->model.state().config, "ethercat"));
    }
    void cleanup() { mFix.cleanup(); }

    void itemSetterRule_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("editSignals");
        QTest::newRow("same value") << Change([](Item &i) { i.setRangeTo("1000000"); }) << false << 0;
        QTest::newRow("new value") << Change([](Item &i) { i.setRangeFrom("5"); }) << true << 1;
        QTest::newRow("data type") << Change([](Item &i) { i.setDataType(1); }) << true << 1;
        QTest::newRow("error flag") << Change([](Item &i) { i.setErrRangeTo(true); }) << true << 1;
        QTest::newRow("two changes") << Change([](Item &i) {
            i.setErrDataType(true);
            i.setRangeTo("7");
        }) << true << 1;
        QTest::newRow("edit off") << Change([](Item &i) { i.setIsEdit(false); }) << false << 0;
    }
    void itemSetterRule()
    {
        QFETCH(Change, change);
        QFETCH(bool, edited);
        QFETCH(int, editSignals);
        Item item;
        QSignalSpy edits(&item, &Item::signalEventChangedIsEdit);
        change(item);
        QCOMPARE(item.getIsEdit(), edited);
        QCOMPARE(edits.count(), editSignals);
    }

    // The PDO row's QML writes each property and hears its change, in this order.
    void itemProperties()
    {
        const QMetaObject &mo = Item::staticMetaObject;
        QStringList got;
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty prop = mo.property(i);
            got << QStringLiteral("%1 %2 %3 %4")
                       .arg(QLatin1String(prop.typeName()), QLatin1String(prop.name()), prop.isWritable() ? "rw" : "r",
                            QLatin1String(prop.notifySignal().methodSignature()));
        }
        QCOMPARE(got,
                 QStringList({"bool mIsEdit rw signalEventChangedIsEdit(bool)",
                              "bool mErrDataType rw signalEventChangedErrDataType(bool)",
                              "bool mErrRangeFrom rw signalEventChangedErrRangeFrom(bool)",
                              "bool mErrRangeTo rw signalEventChangedErrRangeTo(bool)",
                              "int mDataType rw signalEventChangedDataType(int)",
                              "QString mRangeFrom rw signalEventChangedRangeFrom(QString)",
                              "QString mRangeTo rw signalEventChangedRangeTo(QString)"}));
        Item item;
        QVERIFY(item.setProperty("mRangeFrom", QStringLiteral("12")));
        QCOMPARE(item.getRangeFrom(), QStringLiteral("12"));
        QVERIFY(item.getIsEdit());
    }

    void itemAccess()
    {
        Model m;
        QCOMPARE(m.onCommandGetPDOItemCount(), 100);
        QVERIFY(m.onCommandGetPDOItem(11) != m.onCommandGetPDOItem(-1));
        QCOMPARE(m.onCommandGetPDOItem(-1), m.onCommandGetPDOItem(100));
        QCOMPARE(m.onCommandGetPDOItem(100)->getRangeTo(), QStringLiteral("1000000"));
    }

    // 27 requests, "loading" from 48 to 96 %, one completed signal, items shown not edited.
    void loadReadsEverything()
    {
        auto m = std::make_unique<Model>();
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QSignalSpy progress(m.get(), &Model::signalEventChangedProgress);
        QCOMPARE(m->progress(), 48);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QStringList expected = {"i:2601", "i:2611", "i:25"};
        for (int k = 0; k < 12; ++k)
            expected << QStringLiteral("i:23%1").arg(k, 2, 10, QLatin1Char('0'))
                     << QStringLiteral("i:24%1").arg(k, 2, 10, QLatin1Char('0'));
        QCOMPARE(mFix.valve->commands(), expected);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(progress.at(progress.count() - 2).at(0).toInt(), 96);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QCOMPARE(m->devID(), 123);
        QCOMPARE(m->onCommandGetPDOItem(0)->getDataType(), 1);
        QVERIFY(!m->onCommandGetPDOItem(0)->getIsEdit());
    }

    void applyWritesOnlyTheChangedItem()
    {
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(apply(*m), QStringList());
        m->onCommandGetPDOItem(4)->setRangeTo("2000");
        QCOMPARE(apply(*m), QStringList({"s:2304100000", "s:24040to2000", "i:2304", "i:2404"}));
        QVERIFY(!m->onCommandGetPDOItem(4)->getErrRangeTo());
        QVERIFY(!m->isEdit());
    }

    // A bound that did not take is flagged, keeps the item and the dialog edited, and goes again.
    void mismatchIsFlaggedAndWrittenAgain_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("item 4") << 4;
        QTest::newRow("item 11, the last") << 11;
    }
    void mismatchIsFlaggedAndWrittenAgain()
    {
        QFETCH(int, item);
        auto m = loaded();
        QVERIFY(m);
        const QString index = QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0'));
        mFix.valve->refuse("s:24" + index.toLatin1(), "E:000002", 1);
        m->onCommandGetPDOItem(item)->setRangeTo("2000");
        apply(*m);
        QVERIFY(m->onCommandGetPDOItem(item)->getErrRangeTo());
        QVERIFY(m->onCommandGetPDOItem(item)->getIsEdit());
        QVERIFY(m->isEdit());
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000002"));
        const QStringList again = apply(*m);
        QVERIFY2(again.size() >= 2, qPrintable(again.join(' ')));
        QVERIFY(again.at(0).startsWith("s:23" + index));
        QCOMPARE(again.at(1), "s:24" + index + "0to2000");
        QVERIFY(!m->onCommandGetPDOItem(item)->getErrRangeTo());
    }

    void toleranceOfBounds_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("close") << "100"
                               << "100.000001" << false;
        QTest::newRow("not numbers") << "abc"
                                     << "0" << false;
        QTest::newRow("apart") << "100"
                               << "100.0001" << true;
    }
    void toleranceOfBounds()
    {
        QFETCH(QString, shown);
        QFETCH(QString, read);
        QFETCH(bool, flagged);
        auto m = loaded();
        QVERIFY(m);
        apply(*m);
        m->onCommandGetPDOItem(0)->setRangeFrom(shown);
        m->setPDOItemRange(0, read, m->onCommandGetPDOItem(0)->getRangeTo());
        QCOMPARE(m->onCommandGetPDOItem(0)->getErrRangeFrom(), flagged);
    }

    // Golden output of a small template: REAL and DINT items, "Position setpoint" not taken for
    // "Position", a line without a marker, a name line at the end; CR LF read as LF.
    void xmlFromTemplate_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("LF") << "ethercat_template_small.XML";
        QTest::newRow("CR LF") << "ethercat_template_crlf.XML";
    }
    void xmlFromTemplate()
    {
        QFETCH(QString, templateName);
        QFile expected(QFINDTESTDATA("../data/ethercat_template_small.expected.xml"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QList<int> types = {1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0};
        bool ok = false;
        const QStringList lines = Model::xmlLines(QFINDTESTDATA("../data/" + templateName), types, &ok);
        QVERIFY(ok);
        QCOMPARE(lines.join('\n') + '\n', QString::fromUtf8(expected.readAll()));
    }

    void exportWritesTheShippedTemplateWhole()
    {
        QTemporaryDir dir;
        Model m;
        m.onCommandGetPDOItem(3)->setDataType(1);
        const QString path = dir.filePath("sub/out.xml");
        m.onCommandExportXML(QUrl::fromLocalFile(path).toString());
        QCOMPARE(m.errMsg2(), QString());
        QFile out(path);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(out.readAll());
        QVERIFY(text.contains("<Name>Position</Name>\n            <DataType>REAL</DataType>"));
        QVERIFY(text.contains("<Name>Pressure</Name>\n            <DataType>DINT</DataType>"));
        QVERIFY(!text.contains("%1"));
    }

    void exportFailures()
    {
        QTemporaryDir dir;
        Model m;
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m.onCommandExportXML(dir.filePath("file/out.xml"));
        QCOMPARE(m.errMsg2(), QStringLiteral("export failed(1)"));

        const QString chosen = dir.filePath("kept.xml");
        QFile keep(chosen);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("before");
        keep.close();
        AppPaths::setInstallDirForTest(dir.filePath("empty"));
        m.onCommandExportXML(QUrl::fromLocalFile(chosen).toString());
        AppPaths::setInstallDirForTest(QString());
        QCOMPARE(m.errMsg2(), QStringLiteral("export failed(2)"));
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), QByteArray("before"));
        // Each failure is logged as a warning, as it should be.
        QVERIFY(!QmlKit::warnings().isEmpty());
        QmlKit::warnings().clear();
    }
};

QTEST_MAIN(TestEtherCATSetupDlg)
#include "tst_ethercatsetupdlg.moc"
