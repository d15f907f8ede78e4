#include "app/DialogCatalogue.h"
#include "app/DialogRouter.h"
#include "app/TypeRegistration.h"
#include "command/ValveEnumDef.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QtQml>
#include <QtTest>

using E = ValveEnumDef;

// The catalogue is the one list of dialogs: the routing, the registration and the files follow it.
class TestDialogCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllTypes(); }

    void routing_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("iface");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("fallback");
        const int serial = E::INTERFACE_RS232;
        QTest::newRow("calibration 01DF") << "clickValveCailbration"
                                          << "2.10.01DF" << serial << "ValveCailbrationDlg"
                                          << "";
        QTest::newRow("calibration 01E0") << "clickValveCailbration"
                                          << "2.10.01E0" << serial << "ValveCalibrationExDlg"
                                          << "";
        QTest::newRow("calibration lower case") << "clickValveCailbration"
                                                << "2.10.01e0" << serial << "ValveCalibrationExDlg"
                                                << "";
        QTest::newRow("calibration FFFF") << "clickValveCailbration"
                                          << "FFFF" << serial << "ValveCalibrationExDlg"
                                          << "";
        QTest::newRow("calibration not hex") << "clickValveCailbration"
                                             << "2.10.01EZ" << serial << "ValveCailbrationDlg"
                                             << "";
        QTest::newRow("calibration short") << "clickValveCailbration"
                                           << "1E0" << serial << "ValveCailbrationDlg"
                                           << "";
        QTest::newRow("calibration none") << "clickValveCailbration"
                                          << "" << serial << "ValveCailbrationDlg"
                                          << "";
        // The extended setups give way to the basic ones when they report an error.
        QTest::newRow("sensor setup") << "clickSensorSetup"
                                      << "" << serial << "SensorSetupExDlg"
                                      << "SensorSetupDlg";
        QTest::newRow("pressure control setup") << "clickPressureCtrlSetup"
                                                << "" << serial << "PressureCtrlFlotSetupDlg"
                                                << "PressureCtrlSetupDlg";
        QTest::newRow("valve setup, any firmware") << "clickValveSetup"
                                                   << "2.10.01E0" << int(E::INTERFACE_ETHERCAT) << "ValveSetupDlg"
                                                   << "";
        QTest::newRow("fatal error") << "modeFatalError"
                                     << "" << serial << "FatalErrorDlg"
                                     << "";
        QTest::newRow("unknown opener") << "clickNothing"
                                        << "" << serial << ""
                                        << "";
        QTest::newRow("no opener") << ""
                                   << "" << serial << ""
                                   << "";

        struct Iface
        {
            const char *name;
            int type;
            const char *setup;
            const char *status;
        };
        const Iface ifaces[] = {
            {"EtherCAT", E::INTERFACE_ETHERCAT, "InterfaceSetupEtherCATDlg", "InterfaceStatusEtherCATDlg"},
            {"DeviceNet", E::INTERFACE_DEVICENET, "InterfaceSetupDevNetDlg", "InterfaceStatusDNetDlg"},
            {"RS232", E::INTERFACE_RS232, "InterfaceSetupRS232Dlg", "InterfaceStatusRS232Dlg"},
            {"RS232 analog", E::INTERFACE_RS232_WITH_ANALOGOUTPUT, "InterfaceSetupRS232Dlg", "InterfaceStatusRS232Dlg"},
            {"RS485", E::INTERFACE_RS485, "InterfaceSetupRS232Dlg", "InterfaceStatusRS232Dlg"},
            {"RS485 analog", E::INTERFACE_RS485_WITH_ANALOGOUTPUT, "InterfaceSetupRS232Dlg", "InterfaceStatusRS232Dlg"},
            {"Ethernet", E::INTERFACE_ETHERNET, "InterfaceSetupEtherNETDlg", "InterfaceStatusRS232Dlg"},
            {"Ethernet analog", E::INTERFACE_ETHERNET_WITH_ANALOGOUTPUT, "InterfaceSetupEtherNETDlg",
             "InterfaceStatusRS232Dlg"},
            {"Profibus", E::INTERFACE_PROFIBUS, "InterfaceSetupProfibusDlg", "InterfaceStatusProfibusDlg"},
            {"logic", E::INTERFACE_LOGIC, "InterfaceSetupLogicDlg", "InterfaceStatusLogicDlg"},
            {"RS485 HV", E::INTERFACE_RS485_HV, "InterfaceSetupLogicDlg", "InterfaceStatusLogicDlg"},
            {"CC-Link", E::INTERFACE_CCLINK, "InterfaceSetupLogicDlg", "InterfaceStatusLogicDlg"},
            {"unknown", 0, "InterfaceSetupLogicDlg", "InterfaceStatusLogicDlg"},
            {"negative", -1, "InterfaceSetupLogicDlg", "InterfaceStatusLogicDlg"},
            {"above the bits", 40, "InterfaceSetupLogicDlg", "InterfaceStatusLogicDlg"},
        };
        for (const Iface &i : ifaces) {
            for (const char *firmware : {"2.10.01DF", "2.10.01E0"}) {
                QTest::addRow("setup, %s, %s", i.name, firmware)
                    << "clickInterfaceSetup" << firmware << i.type << i.setup << "";
                QTest::addRow("status, %s, %s", i.name, firmware)
                    << "clickInterfaceStatus" << firmware << i.type << i.status << "";
            }
        }
    }
    void routing()
    {
        QFETCH(QString, opener);
        QFETCH(QString, firmware);
        QFETCH(int, iface);
        QFETCH(QString, dialog);
        QFETCH(QString, fallback);
        const DialogCatalogue::Row *row = DialogCatalogue::route(opener, firmware, iface);
        QCOMPARE(row ? row->file : QString(), dialog);
        QCOMPARE(row ? row->fallback : QString(), fallback);
        // QML sees the same answer.
        const QVariantMap seen = DialogRouter().route(opener, firmware, iface);
        QCOMPARE(seen.value("dialog").toString(), dialog);
        QCOMPARE(seen.value("fallback").toString(), fallback);
        QCOMPARE(seen.value("built").toBool(), !dialog.isEmpty());
    }

    // Every opener opens something for every valve: its last row is a catch-all.
    void everyOpenerRoutes()
    {
        for (const QString &opener : DialogCatalogue::openers()) {
            for (const char *firmware : {"", "2.10.01DF", "2.10.01E0"}) {
                for (int iface = -1; iface <= 40; ++iface)
                    QVERIFY2(DialogCatalogue::route(opener, firmware, iface), qPrintable(opener));
            }
        }
        QVERIFY(DialogRouter().unavailableEntries("", E::INTERFACE_LOGIC).isEmpty());
    }

    // How the window is told to open a dialog.
    void openingFlags_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("valveInfo");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("givenInterface");
        QTest::newRow("change access") << "ChangeAccessDlg" << true << false << false << false;
        QTest::newRow("valve setup") << "ValveSetupDlg" << false << true << false << false;
        QTest::newRow("disk calibration") << "AdvancedToolDiskHoriCalibDlg" << false << false << false << false;
        QTest::newRow("learn") << "ControlLearnDlg" << false << true << true << false;
        QTest::newRow("sequencer") << "SequencerDlg" << false << true << true << false;
        QTest::newRow("RS232 status") << "InterfaceStatusRS232Dlg" << false << true << false << true;
        QTest::newRow("not listed") << "NoticeDlg" << false << false << false << false;
    }
    void openingFlags()
    {
        QFETCH(QString, file);
        QFETCH(bool, popup);
        QFETCH(bool, valveInfo);
        QFETCH(bool, kept);
        QFETCH(bool, givenInterface);
        const QVariantMap d = DialogRouter().dialog(file);
        QCOMPARE(d.value("popup").toBool(), popup);
        QCOMPARE(d.value("valveInfo").toBool(), valveInfo);
        QCOMPARE(d.value("kept").toBool(), kept);
        QCOMPARE(d.value("givenInterface").toBool(), givenInterface);
    }

    // Rows and files agree: a row has its file unless it says it has none, and every dialog file
    // under /ui/dialog/ is a row (or one of the shared pieces dialogs are built from).
    void catalogueMatchesFiles()
    {
        QSet<QString> files;
        for (const DialogCatalogue::Row &row : DialogCatalogue::rows()) {
            QVERIFY2(!files.contains(row.file), qPrintable(row.file));
            files.insert(row.file);
            QVERIFY2(QFile::exists(":/ui/dialog/" + row.file + ".qml") == row.built(), qPrintable(row.file));
            QVERIFY2(row.fallback.isEmpty() || DialogCatalogue::find(row.fallback), qPrintable(row.fallback));
        }
        const QSet<QString> pieces = {"BaseSetupDlg", "CloseConfirmDlg", "NoticeDlg", "PasswordDlg",
                                      "ProgressConfirmDlg"};
        QDirIterator it(":/ui/dialog", {"*Dlg.qml"});
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).baseName();
            QVERIFY2(files.contains(name) || pieces.contains(name), qPrintable(name));
        }
    }

    // Each row's model is registered under its own name by the program's registration.
    void modelsRegistered()
    {
        for (const DialogCatalogue::Row &row : DialogCatalogue::rows()) {
            if (row.model.isEmpty())
                continue;
            const QByteArray name = row.model.toLatin1();
            QVERIFY2(qmlTypeId(name.constData(), 1, 0, name.constData()) >= 0, name.constData());
        }
    }
};

QTEST_MAIN(TestDialogCatalogue)
#include "tst_dialogcatalogue.moc"
