#include "base/AppPaths.h"
#include "dialog/DialogTestDriver.h"
#include "fieldbus/EtherCATDescription.h"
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

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
// A template of the twelve items, each laid out by entry (%1 the name, %2 the marker).
QByteArray entries(const QString &entry)
{
    QString body;
    for (int k = 0; k < EtherCATDescription::kItems; ++k)
        body += QString(entry).replace("%1", EtherCATDescription::itemName(k)).replace("%2", "%1");
    return ("<?xml version=\"1.0\"?><Root>" + body + "</Root>").toUtf8();
}
// The text of each <DataType> by the text of the <Name> beside it.
QMap<QString, QString> dataTypesByName(const QByteArray &xml)
{
    QMap<QString, QString> out;
    QXmlStreamReader r(xml);
    QString name, type;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Name"))
            name = r.readElementText().trimmed();
        else if (r.isStartElement() && r.name() == QLatin1String("DataType"))
            type = r.readElementText();
        else if (r.isEndElement() && !name.isEmpty() && !type.isEmpty()) {
            out.insert(name, type);
            name.clear();
            type.clear();
        }
    }
    return out;
}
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

    // The shipped template, byte for byte as it was filled line by line.
    void exportWritesTheShippedTemplateWhole()
    {
        QTemporaryDir dir;
        Model m;
        const QList<int> types = {1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1};
        for (int k = 0; k < types.size(); ++k)
            m.onCommandGetPDOItem(k)->setDataType(types.at(k));
        const QString path = dir.filePath("sub/out.xml");
        m.onCommandExportXML(QUrl::fromLocalFile(path).toString());
        QCOMPARE(m.errMsg2(), QString());
        QCOMPARE(readFile(path),
                 readFile(QStringLiteral(VALVE_TESTS_SOURCE_DIR "/data/ethercat_shipped_real_dint.expected.xml")));
    }

    // Each item's value lands in the <DataType> beside its <Name>, however the template is laid out.
    void xmlValuesLandWhateverTheLayout_data()
    {
        QTest::addColumn<QByteArray>("templateBytes");
        const QByteArray shipped = readFile(AppPaths::installDir() + "/ref_sample/ethercat_sample.XML");
        QByteArray crlf = shipped;
        QTest::newRow("shipped") << shipped;
        QTest::newRow("CR LF") << crlf.replace("\n", "\r\n");
        QTest::newRow("one line") << entries("<E><Name>%1</Name><DataType>%2</DataType></E>");
        QTest::newRow("data type first") << entries("\n <E>\n  <DataType>%2</DataType>\n  <Name>%1</Name>\n </E>");
        QTest::newRow("names spread, comments and attributes between")
            << entries("<E><Name>\n  %1\n</Name><!-- x --><BitLen>32</BitLen><DataType Kind=\"x\">%2</DataType></E>");
        QTest::newRow("longer names of the same start") << entries(
            "<E><Name>%1 extra</Name><DataType>fixed</DataType></E><E><Name>%1</Name><DataType>%2</DataType></E>");
    }
    void xmlValuesLandWhateverTheLayout()
    {
        QFETCH(QByteArray, templateBytes);
        const QList<int> types = {1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1};
        QByteArray out;
        QString error;
        QCOMPARE(EtherCATDescription::fill(templateBytes, types, &out, &error), EtherCATDescription::Result::Written);
        QCOMPARE(error, QString());
        const QMap<QString, QString> found = dataTypesByName(out);
        for (int k = 0; k < types.size(); ++k)
            QCOMPARE(found.value(EtherCATDescription::itemName(k)), QString(types.at(k) == 1 ? "REAL" : "DINT"));
        QVERIFY(!out.contains("%1"));
    }

    // A failed export says why and leaves the chosen file as it was.
    void exportFailures_data()
    {
        QTest::addColumn<QByteArray>("templateBytes");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shown");
        const QByteArray shipped = readFile(AppPaths::installDir() + "/ref_sample/ethercat_sample.XML");
        QTest::newRow("target below a file") << shipped << "kept.xml/out.xml"
                                             << "export failed(1)";
        QTest::newRow("no template") << QByteArray() << "kept.xml"
                                     << "export failed(2)";
        QTest::newRow("an item's name missing")
            << QByteArray(shipped).replace("<Name>Target position</Name>", "<Name>Other</Name>") << "kept.xml"
            << "export failed(2): the template has no <Name>Target position</Name>";
        QTest::newRow("no data type beside a name")
            << QByteArray(shipped).replace("<DataType>%1</DataType>\n          </Entry>\n        </RxPdo>",
                                           "</Entry></RxPdo>")
            << "kept.xml"
            << "export failed(2): the template has no <DataType> with a place marker beside <Name>Cluster valve "
               "freeze position setpoint</Name>";
        QTest::newRow("data type without a marker")
            << entries("<E><Name>%1</Name><DataType>DINT</DataType></E>") << "kept.xml"
            << "export failed(2): the template has no <DataType> with a place marker beside <Name>Pressure</Name>";
        QTest::newRow("not well-formed") << shipped.left(shipped.size() / 2) << "kept.xml"
                                         << "export failed(2): the template is not well-formed XML (line 58: "
                                            "Premature end of document.)";
    }
    void exportFailures()
    {
        QFETCH(QByteArray, templateBytes);
        QFETCH(QString, target);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        if (!templateBytes.isEmpty()) {
            QVERIFY(QDir(dir.path()).mkpath("app/ref_sample"));
            writeFile(dir.filePath("app/ref_sample/ethercat_sample.XML"), templateBytes);
        }
        const QString kept = dir.filePath("kept.xml");
        writeFile(kept, "before");
        Model m;
        AppPaths::setInstallDirForTest(dir.filePath("app"));
        m.onCommandExportXML(QUrl::fromLocalFile(dir.filePath(target)).toString());
        AppPaths::setInstallDirForTest(QString());
        QCOMPARE(m.errMsg2(), shown);
        QCOMPARE(readFile(kept), QByteArray("before"));
        // Each failure is logged as a warning, as it should be.
        QVERIFY(!QmlKit::warnings().isEmpty());
        QmlKit::warnings().clear();
    }
};

QTEST_MAIN(TestEtherCATSetupDlg)
#include "tst_ethercatsetupdlg.moc"
