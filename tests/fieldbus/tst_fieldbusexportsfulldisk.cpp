#include "base/AppPaths.h"
#include "fieldbus/InterfaceSetupDevNetDlgModel.h"
#include "fieldbus/InterfaceSetupEtherCATDlgModel.h"
#include "fieldbus/InterfaceTraceDlgModel.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <functional>

// The trace file and the two device-description exports on a full disk: the earlier file of the
// chosen name stays as it was and the dialog shows its failure text.
namespace {
// Saves into path and returns the dialog's failure text.
using Save = std::function<QString(const QString &path)>;

} // namespace
Q_DECLARE_METATYPE(Save)

class TestFieldbusExportsFullDisk : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;

private slots:
    void initTestCase()
    {
        testProvider();
        mEnv.installConfig();
    }

    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<Save>("save");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trace file") << Save([](const QString &path) {
            InterfaceTraceDlgModel m;
            m.onCmdRecord(true);
            for (int i = 0; i < 50; ++i)
                m.onValveRecevedTraceData(QStringLiteral("%1 TX a:00 trace row of some length").arg(i));
            m.onCmdSaveFile(QUrl::fromLocalFile(path).toString());
            return m.errMsg();
        }) << "File save failed.";
        QTest::newRow("EDS export") << Save([](const QString &path) {
            InterfaceSetupDevNetDlgModel m;
            m.onCommandExportEDS(QUrl::fromLocalFile(path).toString());
            return m.errMsg2();
        }) << "export failed(1)";
        QTest::newRow("EtherCAT XML export") << Save([](const QString &path) {
            InterfaceSetupEtherCATDlgModel m;
            m.onCommandExportXML(QUrl::fromLocalFile(path).toString());
            return m.errMsg2();
        }) << "export failed(1)";
    }
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(Save, save);
        QFETCH(QString, shown);
        const QString earlier = mEnv.writeFile(QStringLiteral("keep/export.txt"), "earlier content\n");
        QString said;
        {
            const FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            said = save(earlier);
        }
        QCOMPARE(said, shown);
        QCOMPARE(readFile(earlier), QByteArray("earlier content\n"));
        QCOMPARE(QDir(mEnv.baseDir() + "/keep").entryList(QDir::Files | QDir::Hidden), QStringList({"export.txt"}));
    }
};

QTEST_MAIN(TestFieldbusExportsFullDisk)
#include "tst_fieldbusexportsfulldisk.moc"
