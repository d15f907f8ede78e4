// The backup and restore dialog loaded headless against a scripted valve that answers each
// request as it comes: the buttons, the notice, the access check and the closing rules of the
// two jobs the main window gives it.
#include "command/ValveEnumDef.h"
#include "dialog/DialogTestDriver.h"
#include "update/AdvancedToolBackupNRestoreDlgModel.h"

#include <QtTest>

using namespace QmlKit;
using Model = AdvancedToolBackupNRestoreDlgModel;

class TestBackupNRestoreQml : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    TestEnvironment mFiles;
    DialogTestDriver::View mView;

    // The valve's access and the RS232-test flag, as the provider caches them.
    void setValve(int access, bool rs232Test)
    {
        mFix.valve->model.state().access = access;
        mFix.valve->poll();
        mFix.p->setIsRS232Test(rs232Test);
    }

    Model *open()
    {
        Model *m = mView.openModel<Model>("AdvancedToolBackupNRestoreDlg");
        settle();
        return m;
    }
    QObject *item(const char *name) const { return mView.item(name); }
    bool visible(const char *name) const
    {
        QObject *o = item(name);
        return o && o->property("visible").toBool();
    }
    bool enabled(const char *name) const { return item(name)->property("enabled").toBool(); }
    bool dialogOpen() const { return mView.dialog && mView.dialog->property("visible").toBool(); }

    QObject *shownPopup(const char *name) const
    {
        const QList<QObject *> shown = shownObjects(mView.dialog, name);
        return shown.isEmpty() ? nullptr : shown.last();
    }
    // A file dialog the dialog opened, closed again as a user who cancels it.
    bool cancelFileDialog(const char *name)
    {
        if (!visible(name))
            return false;
        QMetaObject::invokeMethod(item(name), "close");
        settle();
        // The offscreen platform's note when the widget file dialog is shown, not ours.
        warnings().removeAll("This plugin does not support propagateSizeHints()");
        return true;
    }

private slots:
    void initTestCase()
    {
        mFix.delivery = ScriptedValve::Delivery::Auto;
        mFix.initTestCase();
    }
    void init()
    {
        mFix.init();
        setValve(ValveEnumDef::ACCESS_LOCAL, false);
    }
    void cleanup()
    {
        if (mView.dialog)
            mView.close();
        mFix.p->setIsRS232Test(false);
        warnings().removeAll("This plugin does not support propagateSizeHints()");
        mFix.cleanup();
    }

#ifdef VALVE_TEST_SEAMS
    // A whole export (as in the backups written below): at the test step period only.
    // Opening sends nothing; the buttons work only at progress 100, and no notice shows.
    void buttonsAtProgress100()
    {
        Model *m = open();
        QVERIFY(m);
        QVERIFY(mFix.valve->sent.isEmpty());
        QCOMPARE(mView.dialog->property("titleText").toString(), QString("Backup and restore"));
        QVERIFY(enabled("backupBtn") && enabled("restoreBtn"));
        QVERIFY(!visible("noticeItem"));
        mFix.valve->hold("");
        click(item("backupBtn"));
        settle();
        QCOMPARE(m->step(), int(Model::StepSensorProbe));
        QVERIFY(!enabled("backupBtn") && !enabled("restoreBtn"));
        mFix.valve->hold("", false);
        mFix.valve->release();
        QTRY_VERIFY_WITH_TIMEOUT(m->progress() == 100, 20000);
        QVERIFY(enabled("backupBtn") && enabled("restoreBtn"));
        // The export ends in the save dialog; the mode stays the ordinary one.
        QVERIFY(cancelFileDialog("wFileDialog"));
        QVERIFY(!visible("noticeItem"));
        QVERIFY(dialogOpen());
    }
#endif

    void notice_data()
    {
        QTest::addColumn<QByteArray>("job");
        QTest::addColumn<QString>("text");
        QTest::newRow("backup") << QByteArray("fnBackup") << "The settings is being read from the valve for backup.";
        QTest::newRow("restore") << QByteArray("fnRestore") << "Settings are being written to the valve.";
    }
    void notice()
    {
        QFETCH(QByteArray, job);
        QFETCH(QString, text);
        mFix.valve->hold("");
        QVERIFY(open());
        call(mView.dialog, job.constData());
        settle();
        QVERIFY(visible("noticeItem"));
        QCOMPARE(item("noticeText")->property("text").toString(), text);
        cancelFileDialog("rFileDialog");
    }

    // Either button asks for local access first, unless the valve is local or the RS232 test is
    // on; "Ignore" goes on, a failed switch says so and starts nothing.
    void accessCheck_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("rs232");
        QTest::addColumn<int>("answer"); // -1 no check expected, 0 the switch fails, 1 "Ignore"
        const int remote = ValveEnumDef::ACCESS_REMOTE;
        for (const char *b : {"backupBtn", "restoreBtn"}) {
            const QByteArray button(b);
            QTest::newRow(b + QByteArray(", remote, ignore")) << button << remote << false << 1;
            QTest::newRow(b + QByteArray(", remote, failed")) << button << remote << false << 0;
            QTest::newRow(b + QByteArray(", locked, ignore"))
                << button << int(ValveEnumDef::ACCESS_LOCKED_REMOTE) << false << 1;
            QTest::newRow(b + QByteArray(", remote, RS232 test")) << button << remote << true << -1;
            QTest::newRow(b + QByteArray(", local")) << button << int(ValveEnumDef::ACCESS_LOCAL) << false << -1;
        }
    }
    void accessCheck()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, access);
        QFETCH(bool, rs232);
        QFETCH(int, answer);
        setValve(access, rs232);
        mFix.valve->hold("");
        Model *m = open();
        QVERIFY(m);
        click(item(button.constData()));
        settle();
        QObject *change = shownPopup("changeAccessDlg");
        QCOMPARE(change != nullptr, answer >= 0);
        if (answer == 1) {
            click(findAny(change, "ignoreButton"));
        } else if (answer == 0) {
            QMetaObject::invokeMethod(change, "report", Q_ARG(QVariant, false));
        }
        settle();
        const bool started = answer != 0;
        if (button == "backupBtn") {
            QCOMPARE(m->step() == Model::StepSensorProbe, started);
        } else {
            QCOMPARE(cancelFileDialog("rFileDialog"), started);
        }
        if (!started) {
            QObject *box = shownPopup("messageBox");
            QVERIFY(box);
            QCOMPARE(box->property("contentText").toString(), QString("Mode change failed."));
            QVERIFY(mFix.valve->sent.isEmpty());
        }
    }

    // "BackupOnly" closes once the file is written and stays open after a cancelled save, a
    // communication error or a failed save; "RestoreOnly" closes after the last line and stays
    // open when the valve refused one.
    void closingRules_data()
    {
        QTest::addColumn<QByteArray>("job");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("errMsg");
#ifdef VALVE_TEST_SEAMS
        QTest::newRow("backup written") << QByteArray("fnBackup") << "save" << true << "";
        QTest::newRow("backup save cancelled") << QByteArray("fnBackup") << "cancel" << false << "";
        QTest::newRow("backup save failed") << QByteArray("fnBackup") << "unwritable" << false << "File save failed.";
#endif
        QTest::newRow("backup communication error")
            << QByteArray("fnBackup") << "fail" << false << "communication error";
        QTest::newRow("restore sent") << QByteArray("fnRestore") << "save" << true << "";
        QTest::newRow("restore communication error")
            << QByteArray("fnRestore") << "fail" << false << "communication error";
        QTest::newRow("restore refused") << QByteArray("fnRestore") << "refuse" << false
                                         << "1 of 2 settings were refused; first: line 2";
    }
    void closingRules()
    {
        QFETCH(QByteArray, job);
        QFETCH(QString, outcome);
        QFETCH(bool, closes);
        QFETCH(QString, errMsg);
        const bool backup = job == "fnBackup";
        if (outcome == "fail")
            mFix.valve->fail(backup ? "u:050" : "J:01");
        else if (outcome == "refuse")
            mFix.valve->refuse("J:01");
        Model *m = open();
        QVERIFY(m);
        QPointer<QObject> dlg = mView.dialog;
        call(dlg, job.constData());
        settle();
        if (backup) {
            QTRY_VERIFY_WITH_TIMEOUT(m->progress() == 100, 20000);
            QCOMPARE(visible("wFileDialog"), outcome != "fail");
            const QString blocker = mFiles.writeFile("blocker", "x");
            if (outcome == "save" || outcome == "unwritable") {
                const QString path = outcome == "save" ? mFiles.baseDir() + "/backup.txt" : blocker + "/backup.txt";
                cancelFileDialog("wFileDialog");
                call(dlg, "saveChosen", QUrl::fromLocalFile(path), true);
            } else if (outcome == "cancel") {
                QVERIFY(cancelFileDialog("wFileDialog"));
            }
        } else {
            QVERIFY(cancelFileDialog("rFileDialog"));
            const QString file = mFiles.writeFile("restore.txt", "s:0410010031\nJ:01000010000010000000000000\n");
            call(dlg, "importChosen", QUrl::fromLocalFile(file), true);
        }
        settle();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isNull() || m->progress() == 100, 20000);
        settle();
        QCOMPARE(!dlg || !dlg->property("visible").toBool(), closes);
        if (!closes) {
            QCOMPARE(m->errMsg(), errMsg);
            QVERIFY(visible("noticeItem"));
        }
    }
};

QTEST_MAIN(TestBackupNRestoreQml)
#include "tst_backupnrestoreqml.moc"
