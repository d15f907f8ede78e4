// The backup dialog in the main window's chain with the firmware update, against the simulated
// valve: a backup before an update, saved, then the update dialog with the method chosen; and
// the update dialog's "Restore settings" opening the backup dialog for a restore.
#include "dialog/DialogTestDriver.h"
#include "window/SimWindowFixture.h"

#include <QtTest>

using namespace QmlKit;
using SimWindowFixture::press;

class TestBackupChainSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    SimWindowFixture::Window mWin;
    ValveSimulator mSim;

    // The newest shown object of that name in the window, once there is one.
    QObject *waitFor(const char *name)
    {
        QObject *o = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!shownObjects(mWin.window, name).isEmpty(), 10000);
            o = shownObjects(mWin.window, name).last();
        }();
        return o;
    }

private slots:
    void initTestCase()
    {
        SimWindowFixture::initTestCase(mEnv);
        DialogTestDriver::Fixture::setStepPeriod(1);
        QVERIFY(mWin.startAndConnect(mSim));
        mWin.switchToLocal();
    }
    void cleanupTestCase()
    {
        DialogTestDriver::Fixture::setStepPeriod(0);
        mWin.cleanup();
    }

    // "Firmware update", "From files", "Backup": the export runs, the file is saved, the backup
    // dialog closes by itself and the update dialog opens with that method.
    void backupBeforeUpdate()
    {
        QMetaObject::invokeMethod(findAny(mWin.window, "navigationPanel"), "clickToolFuSelectMethod");
        press(findAny(waitFor("fuSelectMethodDlg"), "localButton"));
        press(findAny(waitFor("fuQuestionBox"), "okButton"));
        QPointer<QObject> backup = waitFor("AdvancedToolBackupNRestoreDlg");
        QCOMPARE(backup->property("mode").toString(), QString("BackupOnly"));
        QCOMPARE(backup->property("firmwareUpdateMethod").toString(), QString("local"));
        QObject *saveDialog = findAny(backup, "wFileDialog");
        QTRY_VERIFY_WITH_TIMEOUT(saveDialog->property("visible").toBool(), 30000);
        QVERIFY(!findAny(mWin.window, "firmwareUpdateExDlg"));
        QMetaObject::invokeMethod(saveDialog, "close");
        const QString path = mEnv.baseDir() + "/before-update.txt";
        QMetaObject::invokeMethod(backup, "saveChosen", Q_ARG(QVariant, QUrl::fromLocalFile(path)));
        QTRY_VERIFY(backup.isNull() || !backup->property("visible").toBool());
        QObject *update = waitFor("firmwareUpdateExDlg");
        QCOMPARE(update->property("method").toString(), QString("local"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The simulated valve has an RS232 module and answers both probes: 112 + 2 + 37 + 16
        // lines, each ended by LF.
        QCOMPARE(lines.size(), 167 + 1);
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines.first(), QByteArray("s:0410010031"));
        warnings().removeAll("This plugin does not support propagateSizeHints()");

        // "Restore settings" of the update dialog: the backup dialog for a restore.
        QVERIFY(QMetaObject::invokeMethod(update, "clickRestoreSettings"));
        QObject *restore = waitFor("AdvancedToolBackupNRestoreDlg");
        QCOMPARE(restore->property("mode").toString(), QString("RestoreOnly"));
        QTRY_VERIFY(findAny(restore, "noticeItem")->property("visible").toBool());
        QMetaObject::invokeMethod(restore, "close");
        QMetaObject::invokeMethod(update, "close");
        QmlKit::settle();
        warnings().removeAll("This plugin does not support propagateSizeHints()");
    }
};

QTEST_MAIN(TestBackupChainSim)
#include "tst_backupchain_sim.moc"
