// The firmware update dialogs loaded headless, with the real model registered as main does and
// the provider's relays fed directly: the page rules, the close guard and the messages.
#include "command/ValveSProvider.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "update/FileServerSettings.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;

namespace {

const QByteArray kHost = "import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport \"qrc:/ui/dialog\" as D\n"
                         "Window { id: win; visible: true; width: 1024; height: 705\n"
                         "  property var dlg: null\n"
                         "  Component { id: update; D.FirmwareUpdateExDlg {} }\n"
                         "  Component { id: select; D.FUSelectMethodDlg {} }\n"
                         "  function openUpdate(method) { dlg = update.createObject(win, { \"method\": method });"
                         " dlg.show(); return dlg }\n"
                         "  function openSelect() { dlg = select.createObject(win); dlg.show(); return dlg }\n"
                         "}\n";

} // namespace

class TestFirmwareUpdateQml : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    EngineFixture mQml;
    std::unique_ptr<QObject> mHost;
    std::unique_ptr<ScriptedValve> mValve;

    QObject *open(const QString &method, const QString &knownPort)
    {
        p->onResultConnect(!knownPort.isEmpty(), knownPort + "-38400-7-1-E");
        p->onChangedIsConnecting(!knownPort.isEmpty(), false);
        mHost.reset(mQml.host(kHost));
        if (!mHost)
            return nullptr;
        QObject *dlg = call(mHost.get(), "openUpdate", method, true).value<QObject *>();
        settle();
        return dlg;
    }

    // The text of the newest message shown on the dialog.
    QString lastMessage(QObject *dlg)
    {
        const QList<QObject *> boxes = shownObjects(dlg, "confirmBox");
        return boxes.isEmpty() ? QString() : boxes.last()->property("contentText").toString();
    }

    void press(QObject *root, const QString &button)
    {
        QObject *b = findAny(root, button);
        QVERIFY2(b, qPrintable(button));
        QVERIFY2(b->property("enabled").toBool(), qPrintable(button));
        click(b);
        settle();
    }

    static QString text(QObject *root, const QString &name)
    {
        QObject *o = findAny(root, name);
        return o ? o->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }

private slots:
    void initTestCase()
    {
        mQml.initTestCase();
        p = testProvider();
    }

    void init()
    {
        mQml.init();
        mValve = std::make_unique<ScriptedValve>(p);
        FileServerSettings::setLoginForTest(nullptr);
    }

    void cleanup()
    {
        mHost.reset();
        mQml.cleanup([this] {
            mValve.reset();
            p->onChangedIsConnecting(false, false);
        });
    }

    // The first page's button: with the method "local" and a known port it starts the update
    // at once; without a port it asks for one; for "network" it goes to the version.
    void pageRules_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("page");
        QTest::newRow("local, known port") << "local"
                                           << "/dev/pts/9"
                                           << "Update start" << 3;
        QTest::newRow("local, no port") << "local"
                                        << ""
                                        << "Next step" << 1;
        QTest::newRow("network, known port") << "network"
                                             << "/dev/pts/9"
                                             << "Next step" << 2;
        QTest::newRow("network, no port") << "network"
                                          << ""
                                          << "Next step" << 1;
    }
    void pageRules()
    {
        QFETCH(QString, method);
        QFETCH(QString, port);
        QFETCH(QString, label);
        QFETCH(int, page);
        QSignalSpy jobs(p, &ValveSProvider::signalCommandFirmwareUpdate);
        QObject *dlg = open(method, port);
        QVERIFY(dlg);
        QCOMPARE(dlg->property("portName").toString(), port);
        QCOMPARE(text(dlg, "readyButton"), label);
        press(dlg, "readyButton");
        QCOMPARE(dlg->property("step").toInt(), page);
        QVERIFY(findAny(dlg, QString("page%1").arg(page))->property("visible").toBool());
        QCOMPARE(jobs.size(), page == 3 ? 1 : 0);
        if (page == 3)
            QCOMPARE(jobs.at(0).at(0).toString(), port);
        // The header marks the pages up to the one shown.
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(findAny(dlg, QString("stepField%1").arg(k))->property("color").value<QColor>(),
                     QColor(k - 1 <= page ? "#24A7FF" : "#ACACAC"));
        if (method == "network") {
            // No file server is set here: the version cannot be had, and the page says why.
            QTRY_COMPARE(text(dlg, "versionStatus"), QString("Failed to get firmware version."));
            QCOMPARE(text(dlg, "loginProblem"), FileServerSettings::noServerText());
        }
        dlg->setProperty("step", 0);
    }

    // Where no secret store gives the file server's password, the version page asks for it in a
    // masked field; the typed password goes to this run's memory and leaves the field, and the
    // version is asked for again with it.
    void passwordPrompt()
    {
        FileServerLogin noPassword;
        noPassword.host = QStringLiteral("127.0.0.1");
        noPassword.port = 1; // nothing listens: the login with the password fails at once
        noPassword.user = QStringLiteral("eng");
        FileServerSettings::setLoginForTest(&noPassword);
        QObject *dlg = open("network", "/dev/pts/9");
        QVERIFY(dlg);
        press(dlg, "readyButton");
        QCOMPARE(dlg->property("step").toInt(), 2);
        QTRY_COMPARE(text(dlg, "loginProblem"), FileServerSettings::noPasswordText());
        QVERIFY(findAny(dlg, "passwordRow")->property("visible").toBool());
        QObject *input = findAny(dlg, "passwordInput");
        QObject *field = findAny(input, "textField");
        QCOMPARE(field->property("echoMode").toInt(), 2); // TextInput.Password

        field->setProperty("text", QStringLiteral("typed-pw"));
        QVERIFY(QMetaObject::invokeMethod(input, "enterClicked"));
        settle();
        QVERIFY(FileServerSettings::hasRunPassword());
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(text(dlg, "loginProblem"), QString());
        QObject *model = dlg->property("model").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(!model->property("mIsVersionProc").toBool(), 20000);
        // asked with the typed password this time: the server is what failed, not the login
        QCOMPARE(text(dlg, "loginProblem"), QString());
        QVERIFY(findAny(dlg, "passwordRow")->property("visible").toBool());
    }

    // The version choices: "LATEST" and then the list as it came.
    void versionChoices()
    {
        QObject *dlg = open("local", "");
        QObject *model = dlg->property("model").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(model, "onReadedVer", Q_ARG(QStringList, QStringList({"R007", "R006", ""}))));
        QObject *choices = findAny(dlg, "versionChoices");
        QCOMPARE(choices->property("count").toInt(), 4);
        QStringList names;
        for (int i = 0; i < 4; ++i)
            names << listRow(choices, i).property("name").toString();
        QCOMPARE(names, QStringList({"LATEST", "R007", "R006", ""}));
    }

    // While the transfer runs the dialog refuses to close; a failure keeps the progress page, a
    // success goes to the reboot page, which goes on only once the valve has loaded again.
    void closeGuardAndResults()
    {
        QPointer<QObject> dlg = open("local", "/dev/pts/9");
        press(dlg, "readyButton");
        QVERIFY(QMetaObject::invokeMethod(dlg, "close"));
        settle();
        QVERIFY(dlg && dlg->property("visible").toBool());
        QCOMPARE(lastMessage(dlg), QString("can not close in updating"));

        p->onResultDFU(false, "can not connect valve");
        settle();
        QCOMPARE(lastMessage(dlg), QString("Error message : can not connect valve"));
        QCOMPARE(dlg->property("step").toInt(), 3);

        p->onResultDFU(true, QString());
        settle();
        QCOMPARE(lastMessage(dlg), QString("The firmware has been successfully written to the valve."));
        QCOMPARE(dlg->property("step").toInt(), 4);
        press(dlg, "rebootButton");
        QCOMPARE(lastMessage(dlg), QString("After rebooting the valve,<br>wait for the reboot to complete."));
        QCOMPARE(dlg->property("step").toInt(), 4);
        p->setLoadProgress(0);
        p->setLoadProgress(32);
        press(dlg, "rebootButton");
        QCOMPARE(dlg->property("step").toInt(), 5);
        p->setLoadProgress(0);

        QVERIFY(QMetaObject::invokeMethod(dlg, "close"));
        settle();
        QVERIFY(!dlg || !dlg->property("visible").toBool());
    }

    // The last page: a refused reset is shown and the dialog stays; a reset that completes
    // closes the wait box and the dialog; "Restore settings" asks for the restore and closes.
    void finishPage()
    {
        QPointer<QObject> dlg = open("local", "");
        dlg->setProperty("step", 5);
        mValve->refuse("f:01", "E:000020", 1);
        press(dlg, "factoryResetButton");
        QVERIFY(dlg->property("waitBox").value<QObject *>());
        QCOMPARE(mValve->pumpAll(), 2);
        settle();
        QVERIFY(dlg && dlg->property("visible").toBool());
        QCOMPARE(lastMessage(dlg), QString("Error message : E:000020"));
        QVERIFY(!dlg->property("waitBox").value<QObject *>());

        press(dlg, "factoryResetButton");
        QObject *box = dlg->property("waitBox").value<QObject *>();
        QVERIFY(box);
        QCOMPARE(box->property("contentText").toString(), QString("Please wait until the factory reset is complete."));
        QCOMPARE(mValve->pumpAll(), 2);
        p->setLoadProgress(5);
        settle();
        QVERIFY(!dlg || !dlg->property("visible").toBool());
        p->setLoadProgress(0);

        dlg = open("local", "");
        dlg->setProperty("step", 5);
        QSignalSpy restore(dlg, SIGNAL(clickRestoreSettings()));
        press(dlg, "restoreButton");
        QCOMPARE(restore.size(), 1);
        QVERIFY(!dlg || !dlg->property("visible").toBool());
    }

    // The method choice reports the button's method and closes.
    void methodChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::newRow("From network") << "networkButton"
                                      << "network";
        QTest::newRow("From files") << "localButton"
                                    << "local";
    }
    void methodChoice()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        mHost.reset(mQml.host(kHost));
        QVERIFY(mHost);
        QPointer<QObject> dlg = call(mHost.get(), "openSelect").value<QObject *>();
        settle();
        QCOMPARE(dlg->property("titleText").toString(), QString("Firmware update"));
        QCOMPARE(text(dlg, "methodText"), QString("Select update method"));
        QSignalSpy chosen(dlg, SIGNAL(selectedMethod(QString)));
        press(dlg, button);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), method);
        QVERIFY(!dlg || !dlg->property("visible").toBool());
    }
};

QTEST_MAIN(TestFirmwareUpdateQml)
#include "tst_firmwareupdateqml.moc"
