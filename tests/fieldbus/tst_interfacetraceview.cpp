#include "command/ValveSProvider.h"
#include "fieldbus/InterfaceTraceDlgModel.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/ScriptedValve.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;

// The trace window as the main window loads it: it keeps the newest rows only, in the order
// chosen, and brings the found row into the middle of its view.
class TestInterfaceTraceView : public QObject
{
    Q_OBJECT
    EngineFixture mQml;
    std::unique_ptr<QObject> mHost;
    QPointer<QObject> mDialog;

    int viewIndexOf(int rowIdx) { return call(mDialog, "viewIndexOf", rowIdx, true).toInt(); }
    QString totalCountText() { return findAny(mDialog, "totalCount")->property("text").toString(); }

private slots:
    void initTestCase()
    {
        testProvider();
        mQml.initTestCase();
    }

    void init()
    {
        mQml.init();
        QString errors;
        mDialog = openDialog(*mQml.engine, "InterfaceTraceDlg", mHost, &errors);
        QVERIFY2(mHost, qPrintable(errors));
        QVERIFY(mDialog);
    }

    void cleanup()
    {
        delete mDialog;
        mHost.reset();
        mQml.cleanup();
    }

    // "total count" counts every row taken, also those beyond the view; held rows count when
    // they are shown, and a clear starts it again.
    void totalCountFollowsTheRows()
    {
        auto *m = qobject_cast<InterfaceTraceDlgModel *>(mDialog->property("model").value<QObject *>());
        QVERIFY(m);
        QCOMPARE(totalCountText(), QStringLiteral("total count : 0"));
        m->onCmdRecord(true);
        m->onValveRecevedTraceData(QStringLiteral("10 R0 TX"));
        m->onValveRecevedTraceData(QStringLiteral("10 R1 TX"));
        QCOMPARE(totalCountText(), QStringLiteral("total count : 2"));
        m->onCmdHold(true);
        m->onValveRecevedTraceData(QStringLiteral("10 R2 TX"));
        QCOMPARE(totalCountText(), QStringLiteral("total count : 2"));
        m->onCmdHold(false);
        QCOMPARE(totalCountText(), QStringLiteral("total count : 3"));
        m->onCmdSearch(0, QStringLiteral("R1 "));
        QCOMPARE(totalCountText(), QStringLiteral("total count : 3"));
        m->onCmdClear();
        QCOMPARE(totalCountText(), QStringLiteral("total count : 0"));
        m->onCmdRecord(false);
    }

    void keepsNewestRowsAndCentresTheHit()
    {
        auto *m = qobject_cast<InterfaceTraceDlgModel *>(mDialog->property("model").value<QObject *>());
        auto *rows = mDialog->property("rows").value<QObject *>();
        QVERIFY(m && rows);
        m->onCmdRecord(true);
        for (int i = 0; i < 600; ++i)
            m->onValveRecevedTraceData(QStringLiteral("10 R%1 TX").arg(i));
        QCOMPARE(rows->property("count").toInt(), 500);
        QCOMPARE(totalCountText(), QStringLiteral("total count : 600"));
        QCOMPARE(viewIndexOf(599), 0);
        QCOMPARE(viewIndexOf(100), 499);
        QCOMPARE(viewIndexOf(99), -1);

        m->onCmdSetSortMode(1);
        QCOMPARE(rows->property("count").toInt(), 500);
        QCOMPARE(viewIndexOf(100), 0);
        QCOMPARE(viewIndexOf(599), 499);

        auto *list = qobject_cast<QQuickItem *>(findAny(mDialog, "rowList"));
        QVERIFY(list);
        settle();
        m->onCmdSearch(1, "R300 ");
        QCOMPARE(m->foundIdx(), 300);
        const qreal middle = list->property("contentY").toReal() + list->height() / 2;
        int centred = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, centred), Q_ARG(qreal, 1.0), Q_ARG(qreal, middle));
        QCOMPARE(centred, viewIndexOf(300));
        m->onCmdRecord(false);
    }
};

QTEST_MAIN(TestInterfaceTraceView)
#include "tst_interfacetraceview.moc"
