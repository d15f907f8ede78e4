#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupEtherNETDlgModel.h"
#include "fieldbus/InterfaceSetupLogicDlgModel.h"
#include "fieldbus/InterfaceSetupRS232DlgModel.h"

#include <QtTest>

// The logic, serial and Ethernet dialog files against the simulated valve: each loads without a
// QML warning and shows the module; Apply asks for local access first.
using DialogTestDriver::answerUntil;
using QmlKit::settle;

namespace {
bool isLoaded(QObject *dialog)
{
    const QString status = dialog->property("strStatus").toString();
    return status == QStringLiteral("ready") || status.startsWith(QStringLiteral("scan-rate"));
}
} // namespace

class TestInterfaceIoDlgView : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    void present(const QByteArray &name, int access = ValveEnumDef::ACCESS_LOCAL)
    {
        SimValveState &s = mFix.valve->model.state();
        QVERIFY(simSetInterface(s.config, name));
        s.position = 25000;
        s.targetPosition = 25000;
        s.access = access;
        mFix.valve->poll();
        mFix.p->readHWConfig(mFix.p, 0);
        mFix.valve->pumpAll();
        mFix.valve->sent.clear();
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    // What each dialog shows once its model has read the module.
    void dialogShowsTheModule_data()
    {
        QTest::addColumn<QByteArray>("dialog");
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("shown");
        QTest::newRow("logic setup") << QByteArray("InterfaceSetupLogicDlg") << QByteArray("logic") << "doCloseChoice"
                                     << QByteArray("displayText") << "warning";
        QTest::newRow("logic status, volts") << QByteArray("InterfaceStatusLogicDlg") << QByteArray("logic")
                                             << "analogInputRowValue" << QByteArray("text") << "2.500 volt";
        QTest::newRow("logic status, learn") << QByteArray("InterfaceStatusLogicDlg") << QByteArray("logic")
                                             << "diLearnRow" << QByteArray("col02Text") << "analog input";
        QTest::newRow("logic status, ready") << QByteArray("InterfaceStatusLogicDlg") << QByteArray("logic")
                                             << "doReadyRow" << QByteArray("col04Text") << "ON";
        QTest::newRow("serial setup") << QByteArray("InterfaceSetupRS232Dlg") << QByteArray("rs485") << "baudrateChoice"
                                      << QByteArray("displayText") << "38400";
        QTest::newRow("serial setup, range") << QByteArray("InterfaceSetupRS232Dlg") << QByteArray("rs485")
                                             << "posRangeChoice" << QByteArray("displayText") << "0~10000";
        QTest::newRow("serial status") << QByteArray("InterfaceStatusRS232Dlg") << QByteArray("rs232") << "diCloseRow"
                                       << QByteArray("col04Text") << "OFF";
        QTest::newRow("Ethernet setup") << QByteArray("InterfaceSetupEtherNETDlg") << QByteArray("ethernet")
                                        << "port02Field" << QByteArray("text") << "503";
    }
    void dialogShowsTheModule()
    {
        QFETCH(QByteArray, dialog);
        QFETCH(QByteArray, module);
        QFETCH(QString, item);
        QFETCH(QByteArray, property);
        QFETCH(QString, shown);
        present(module);
        DialogTestDriver::View view;
        QVERIFY(view.open(dialog));
        QVERIFY(answerUntil(*mFix.valve, [&] { return isLoaded(view.dialog); }));
        settle();
        QObject *target = view.item(qPrintable(item));
        QVERIFY(target);
        if (target->property("combo").isValid())
            target = target->property("combo").value<QObject *>();
        else if (target->property("field").isValid())
            target = target->property("field").value<QObject *>()->property("textField").value<QObject *>();
        QCOMPARE(target->property(property).toString(), shown);
        view.close();
    }

    // The serial status dialog is titled by the interface the window gives it.
    void statusTitleByInterface_data()
    {
        QTest::addColumn<int>("iface");
        QTest::addColumn<QString>("title");
        using E = ValveEnumDef;
        QTest::newRow("RS232") << int(E::INTERFACE_RS232_WITH_ANALOGOUTPUT) << "Interface status(RS232)";
        QTest::newRow("RS485") << int(E::INTERFACE_RS485_WITH_ANALOGOUTPUT) << "Interface status(RS485)";
        QTest::newRow("Ethernet") << int(E::INTERFACE_ETHERNET) << "Interface status(Ethernet)";
    }
    void statusTitleByInterface()
    {
        QFETCH(int, iface);
        DialogTestDriver::View view;
        QVERIFY(view.open("InterfaceStatusRS232Dlg"));
        view.dialog->setProperty("userInterface", iface);
        QTEST(view.dialog->property("titleText").toString(), "title");
        view.close();
    }

    // A valve in remote access: Apply asks for local access and writes once it is granted.
    void applyAsksForLocalAccess_data()
    {
        QTest::addColumn<QByteArray>("dialog");
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("write");
        QTest::newRow("logic") << QByteArray("InterfaceSetupLogicDlg") << QByteArray("logic") << "s:2010011000";
        QTest::newRow("serial") << QByteArray("InterfaceSetupRS232Dlg") << QByteArray("rs232") << "s:2060000000";
        QTest::newRow("Ethernet") << QByteArray("InterfaceSetupEtherNETDlg") << QByteArray("ethernet")
                                  << "a:7302AT04192.168.0.5";
    }
    void applyAsksForLocalAccess()
    {
        QFETCH(QByteArray, dialog);
        QFETCH(QByteArray, module);
        QFETCH(QString, write);
        present(module, ValveEnumDef::ACCESS_REMOTE);
        DialogTestDriver::View view;
        QVERIFY(view.open(dialog));
        QVERIFY(answerUntil(*mFix.valve, [&] { return isLoaded(view.dialog); }));
        mFix.valve->sent.clear();
        QObject *model = view.dialog->property("model").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(model, "onCommandSetEdit", Q_ARG(bool, true)));
        QVERIFY(QMetaObject::invokeMethod(view.item("applyButton"), "click"));
        settle();
        QObject *change = QmlKit::findAny(view.dialog, "changeAccessDlg");
        QVERIFY(change && change->property("visible").toBool());
        QVERIFY(mFix.valve->sent.isEmpty());
        QMetaObject::invokeMethod(change, "report", Q_ARG(QVariant, true));
        QVERIFY(answerUntil(*mFix.valve, [&] { return !mFix.valve->sent.isEmpty(); }));
        QCOMPARE(mFix.valve->sent.first(), write);
        view.close();
    }
};

QTEST_MAIN(TestInterfaceIoDlgView)
#include "tst_interfaceiodlgview.moc"
