#include "base/AppPaths.h"
#include "command/ValveSProvider.h"
#include "mainwindow/SearchDeviceDlgModel.h"
#include "qmlkit/QmlKitFixture.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace QmlKit;

Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// The row of the port, or -1.
int rowOf(QObject *listModel, const QString &port)
{
    const int count = listModel->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        if (listRow(listModel, i).property("portName").toString() == port)
            return i;
    }
    return -1;
}

bool rowReady(QObject *listModel, const QString &port)
{
    const int i = rowOf(listModel, port);
    return i >= 0 && listRow(listModel, i).property("isReady").toBool();
}

QJsonArray optionFile()
{
    QFile f(AppPaths::path("config/connection_option.json"));
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).array();
}

} // namespace

class TestSearchDevice : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    EngineFixture mQml;

    // The program's main window, which opens the device search by itself.
    QObject *mainWindow()
    {
        QQmlComponent component(mQml.engine.get(), QUrl("qrc:/ui/BaseWindow.qml"));
        QObject *root = component.create();
        if (!root)
            qWarning("%s", qPrintable(component.errorString()));
        return root;
    }

private slots:
    void initTestCase()
    {
        mQml.initTestCase();
        p = ValveSProvider::getInstance();
    }

    void init()
    {
        mEnv.installConfig();
        mQml.init();
    }

    void cleanup()
    {
        mQml.cleanup([this] { p->stop(); });
    }

    void parseEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("connType");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("serial");
        QTest::newRow("answered") << "Serial:A:/dev/pts/3:6-1-2-4EP"
                                  << "Serial" << true << "/dev/pts/3"
                                  << "6-1-2-4EP";
        QTest::newRow("no answer") << "Serial:D:/dev/ttyS0:"
                                   << "Serial" << false << "/dev/ttyS0"
                                   << "";
        QTest::newRow("marker is case-sensitive") << "Serial:a:ttyUSB0:x"
                                                  << "Serial" << false << "ttyUSB0"
                                                  << "x";
        QTest::newRow("missing parts") << "Serial:A"
                                       << "Serial" << true << ""
                                       << "";
        QTest::newRow("empty") << ""
                               << "" << false << ""
                               << "";
    }
    void parseEntry()
    {
        QFETCH(QString, entry);
        const PortListItem item = SearchDeviceDlgModel::parseEntry(entry);
        QTEST(item.mConnType, "connType");
        QTEST(item.mIsReady, "ready");
        QTEST(item.mPortName, "port");
        QTEST(item.mSerial, "serial");
    }

    // Only a changed list reaches the view, whatever the link worker sends on each tick.
    void portListEmittedOnChangeOnly_data()
    {
        QTest::addColumn<QList<QStringList>>("passes");
        QTest::addColumn<int>("emitted");
        const QStringList ready {"Serial:D:/dev/ttyS0:", "Serial:A:/dev/pts/3:6-1-2"};
        const QStringList gone {"Serial:D:/dev/ttyS0:", "Serial:D:/dev/pts/3:"};
        QTest::newRow("same result every tick") << QList<QStringList> {ready, ready, ready} << 1;
        QTest::newRow("valve stops answering") << QList<QStringList> {ready, ready, gone, gone} << 2;
        QTest::newRow("shrinks to nothing") << QList<QStringList> {ready, {}, {}} << 2;
        QTest::newRow("nothing found, ever") << QList<QStringList> {{}, {}} << 0;
        QTest::newRow("order changes") << QList<QStringList> {ready, {ready.at(1), ready.at(0)}} << 2;
        QTest::newRow("answer changes") << QList<QStringList> {ready, {ready.at(0), "Serial:A:/dev/pts/3:6-1-3"}} << 2;
    }
    void portListEmittedOnChangeOnly()
    {
        QFETCH(QList<QStringList>, passes);
        QFETCH(int, emitted);
        SearchDeviceDlgModel model;
        QSignalSpy changed(&model, &SearchDeviceDlgModel::signalEventChangedPortList);
        for (const QStringList &pass : passes)
            model.onValveSearchedDevice(pass);
        QCOMPARE(changed.count(), emitted);
        const QStringList &last = passes.last();
        QCOMPARE(model.onCommandGetPortListCount(), last.size());
        for (int i = 0; i < last.size(); ++i) {
            const PortListItem item = SearchDeviceDlgModel::parseEntry(last.at(i));
            QCOMPARE(model.onCommandGetConnType(i), item.mConnType);
            QCOMPARE(model.onCommandGetPortName(i), item.mPortName);
            QCOMPARE(model.onCommandGetSerial(i), item.mSerial);
            QCOMPARE(model.onCommandIsReady(i), item.mIsReady);
        }
        for (int idx : {-1, last.size()}) {
            QCOMPARE(model.onCommandGetConnType(idx), QString());
            QCOMPARE(model.onCommandGetPortName(idx), QString());
            QCOMPARE(model.onCommandGetSerial(idx), QString());
            QCOMPARE(model.onCommandIsReady(idx), false);
        }
    }

    // A toggle writes the whole list at once, from the model's own copy (read once).
    void toggleRewritesOptionFile()
    {
        SearchDeviceDlgModel model;
        QCOMPARE(model.onCommandGetOptionCount(), 4);
        QCOMPARE(model.onCommandGetOptionName(1), QStringLiteral("9600 7E1"));
        QCOMPARE(model.onCommandGetOptionIsSelect(0), true);
        QCOMPARE(model.onCommandGetOptionIsSelect(1), false);
        QCOMPARE(model.onCommandGetOptionName(4), QString());
        QCOMPARE(model.onCommandGetOptionIsSelect(-1), false);

        model.onCommandSelOption(1);
        QCOMPARE(model.onCommandGetOptionIsSelect(1), true);
        QJsonArray file = optionFile();
        QCOMPARE(file.size(), 4);
        QCOMPARE(file.at(1).toObject().value("isSelect").toBool(), true);
        QCOMPARE(file.at(1).toObject().value("baudrate").toInt(), 9600);
        QCOMPARE(file.at(0).toObject().value("isSelect").toBool(), true);

        // Out of range: nothing written.
        const QString path = AppPaths::path("config/connection_option.json");
        mEnv.writeFile("config/connection_option.json", "[]");
        model.onCommandSelOption(4);
        model.onCommandSelOption(-1);
        QCOMPARE(optionFile().size(), 0);

        // The next toggle writes the model's list, not what the file holds now.
        model.onCommandSelOption(0);
        file = optionFile();
        QCOMPARE(file.size(), 4);
        QCOMPARE(file.at(0).toObject().value("isSelect").toBool(), false);
        QCOMPARE(file.at(1).toObject().value("isSelect").toBool(), true);
        QVERIFY(QFile::exists(path));
    }

    // The program against the simulated valve: the device search opens without a click and
    // shows the valve's port as ready, a deselected candidate is no longer tried, a
    // double-click connects and the load starts, and closing the dialog stops the search.
    void findsAndConnectsTheSimulatedValve()
    {
        ValveSimulator sim;
        QVERIFY(sim.start());
        const QString port = sim.devicePath();
        qputenv("VALVE_EXTRA_PORTS", QFile::encodeName(port));
        QSignalSpy searchStarted(p, &ValveSProvider::signalCommandSearch);
        QSignalSpy searchStopped(p, &ValveSProvider::signalCommandSearchStop);
        QSignalSpy passes(p, &ValveSProvider::signalEventSearchedDevice);

        std::unique_ptr<QObject> root(mainWindow());
        QVERIFY(root);
        // The search opens by itself once the window has drawn its first frame.
        QPointer<QQuickWindow> dlg;
        QTRY_VERIFY((dlg = qobject_cast<QQuickWindow *>(findAny(root.get(), "searchDeviceDlg"))));
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QCOMPARE(searchStarted.count(), 1);
        auto *model = qobject_cast<SearchDeviceDlgModel *>(findAny(dlg, "model"));
        QVERIFY(model);
        QObject *listModel = findAny(dlg, "listModel");
        QObject *options = findAny(dlg, "listOptModel");
        QVERIFY(listModel && options);
        QCOMPARE(options->property("count").toInt(), 4);
        QCOMPARE(listRow(options, 0).property("optName").toString(), QStringLiteral("38400 7E1"));
        QCOMPARE(listRow(options, 0).property("optIsSelect").toBool(), true);

        QTRY_VERIFY_WITH_TIMEOUT(rowReady(listModel, port), 10000);
        const int r = rowOf(listModel, port);
        QCOMPARE(listRow(listModel, r).property("connType").toString(), QStringLiteral("Serial"));
        QVERIFY(!listRow(listModel, r).property("serial").toString().isEmpty());

        // Further passes with the same answers change nothing.
        QSignalSpy changed(model, &SearchDeviceDlgModel::signalEventChangedPortList);
        const int seen = passes.count();
        QTRY_VERIFY_WITH_TIMEOUT(passes.count() >= seen + 3, 10000);
        QCOMPARE(changed.count(), 0);

        // With its only candidate switched off, the port is no longer probed.
        call(dlg, "selectPotion", 0, true);
        QCOMPARE(listRow(options, 0).property("optIsSelect").toBool(), false);
        QCOMPARE(optionFile().at(0).toObject().value("isSelect").toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(listModel, port) >= 0 && !rowReady(listModel, port), 10000);
        QCOMPARE(changed.count(), 1);
        call(dlg, "selectPotion", 0, true);
        QTRY_VERIFY_WITH_TIMEOUT(rowReady(listModel, port), 10000);

        // A double-click picks the port: the main window connects, the dialog closes.
        const QString rowName = "port" + QString::number(rowOf(listModel, port));
        QTRY_VERIFY(findAny(dlg, rowName));
        auto *rowItem = qobject_cast<QQuickItem *>(findAny(dlg, rowName));
        const QPoint centre = rowItem->mapToScene(QPointF(rowItem->width() / 2, rowItem->height() / 2)).toPoint();
        QTest::mouseDClick(dlg, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(dlg.isNull());
        QCOMPARE(searchStopped.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), int(ValveEnumDef::LOAD_COMPLETED), 15000);
        QCOMPARE(p->connectionInfo(), port + "-38400-7-1-E");
        QObject *core = findAny(root.get(), "coreModel");
        QVERIFY(core);
        QTRY_VERIFY(core->property("mIsValveConnect").toBool());

        // The worker has handled the stop long before the load's last step: from here on the
        // status polls go on without a search pass.
        const int passesAtLoad = passes.count();
        const int polls = sim.requests().count("x:10");
        QTRY_VERIFY_WITH_TIMEOUT(sim.requests().count("x:10") >= polls + 3, 10000);
        QCOMPARE(passes.count(), passesAtLoad);

        root.reset();
        QVERIFY(!p->isRunning());
        sim.stop();
        qunsetenv("VALVE_EXTRA_PORTS");
    }

    // Closing without a pick stops the search as well and connects nothing; the window's
    // button opens the search again.
    void closingWithoutPickStopsSearch()
    {
        QSignalSpy searchStarted(p, &ValveSProvider::signalCommandSearch);
        QSignalSpy searchStopped(p, &ValveSProvider::signalCommandSearchStop);
        QSignalSpy connects(p, &ValveSProvider::signalCommandConnect);
        std::unique_ptr<QObject> root(mainWindow());
        QVERIFY(root);
        QPointer<QObject> dlg;
        QTRY_VERIFY((dlg = findAny(root.get(), "searchDeviceDlg")));
        QCOMPARE(searchStarted.count(), 1);
        QObject *button = findAny(root.get(), "portSelectionButton");
        QVERIFY(button);
        QVERIFY(!button->property("enabled").toBool()); // a window is open

        QMetaObject::invokeMethod(findAny(dlg, "titleBar"), "clickClose");
        QTRY_VERIFY(dlg.isNull());
        QCOMPARE(searchStopped.count(), 1);
        QCOMPARE(connects.count(), 0);

        QVERIFY(button->property("enabled").toBool());
        click(button);
        QPointer<QObject> again = findAny(root.get(), "searchDeviceDlg");
        QVERIFY(again);
        QCOMPARE(searchStarted.count(), 2);
        root.reset();
        settle();
        QCOMPARE(searchStopped.count(), 2);
    }
};

QTEST_MAIN(TestSearchDevice)
#include "tst_searchdevice.moc"
