#include "command/ValveEnumDef.h"
#include "dialog/DialogAccess.h"

#include <QtTest>

// The one access rule of the setup frames and the main window: the RS232 test acts as local.
class TestDialogAccess : public QObject
{
    Q_OBJECT
private slots:
    void rule_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("rs232Test");
        QTest::addColumn<int>("effective");
        QTest::addColumn<bool>("needsChange");
        using E = ValveEnumDef;
        QTest::newRow("local") << int(E::ACCESS_LOCAL) << false << int(E::ACCESS_LOCAL) << false;
        QTest::newRow("remote") << int(E::ACCESS_REMOTE) << false << int(E::ACCESS_REMOTE) << true;
        QTest::newRow("locked remote") << int(E::ACCESS_LOCKED_REMOTE) << false << int(E::ACCESS_LOCKED_REMOTE) << true;
        QTest::newRow("remote, RS232 test") << int(E::ACCESS_REMOTE) << true << int(E::ACCESS_LOCAL) << false;
        QTest::newRow("locked remote, RS232 test")
            << int(E::ACCESS_LOCKED_REMOTE) << true << int(E::ACCESS_LOCAL) << false;
    }
    void rule()
    {
        QFETCH(int, access);
        QFETCH(bool, rs232Test);
        QFETCH(int, effective);
        QFETCH(bool, needsChange);
        QCOMPARE(DialogAccess::effective(access, rs232Test), effective);
        QCOMPARE(DialogAccess().needsAccessChange(access, rs232Test), needsChange);
    }
};

QTEST_MAIN(TestDialogAccess)
#include "tst_dialogaccess.moc"
