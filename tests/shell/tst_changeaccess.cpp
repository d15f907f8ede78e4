#include "command/ValveSProvider.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/AppLogCapture.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "valve/ChangeAccessDlgModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace QmlKit;

namespace {

using Reply = ScriptedValve::Reply;

const QByteArray kImports = "import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport \"qrc:/control\"\n"
                            "import \"qrc:/ui/dialog\"\nimport ValveEnumDef 1.0\n";

} // namespace

class TestChangeAccess : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = testProvider();
    EngineFixture mQml;
    std::unique_ptr<ScriptedValve> mValve;

    void checkAccessWrite(const ValveRequestDto &request, const void *requester)
    {
        QCOMPARE(request.mCommand, QStringLiteral("c:0100"));
        QCOMPARE(request.mRespPrefix, QString());
        QCOMPARE(request.mRespLen, 0);
        QCOMPARE(request.mRequester, requester);
        QCOMPARE(request.mUserValue, 0);
        QVERIFY(request.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus);
    }

    // A setup frame with the valve remote and edited values, whose commit() only counts.
    QObject *remoteSetupHost(const QByteArray &frame)
    {
        return mQml.host(kImports + setupFrameQml(frame, "access: ValveEnumDef.ACCESS_REMOTE; isEdit: true"));
    }

private slots:
    void initTestCase() { mQml.initTestCase(); }

    void init()
    {
        mQml.init();
        mValve = std::make_unique<ScriptedValve>(p, ScriptedValve::Delivery::Auto);
    }

    void cleanup()
    {
        mQml.cleanup([this] { mValve.reset(); });
    }

    void switchOutcome_data()
    {
        QTest::addColumn<QList<Reply>>("replies"); // then the valve's own answer
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<bool>("statusReply");
        QTest::addColumn<int>("writes");
        QTest::addColumn<bool>("result");
        QTest::newRow("accepted") << QList<Reply>() << QByteArray() << false << 1 << true;
        QTest::newRow("accepted with the status line") << QList<Reply>() << QByteArray() << true << 1 << true;
        QTest::newRow("refused") << QList<Reply>({Reply::Refuse}) << QByteArray("E:000020") << false << 1 << false;
        QTest::newRow("failed twice, then accepted")
            << QList<Reply>({Reply::Fail, Reply::Fail}) << QByteArray() << false << 3 << true;
        QTest::newRow("failed, then refused")
            << QList<Reply>({Reply::Fail, Reply::Refuse}) << QByteArray("E:000021") << false << 2 << false;
    }
    // One write per attempt, repeated only after a failed exchange; the answer is reported once.
    void switchOutcome()
    {
        QFETCH(QList<Reply>, replies);
        QFETCH(QByteArray, refusal);
        QFETCH(bool, statusReply);
        QFETCH(int, writes);
        QFETCH(bool, result);
        AppLogCapture log;
        ChangeAccessDlgModel model;
        QCOMPARE(model.getProgress(), 100);
        QSignalSpy progress(&model, &ChangeAccessDlgModel::signalEventChangedProgress);
        QSignalSpy results(&model, &ChangeAccessDlgModel::signalEventResult);
        for (Reply r : replies)
            mValve->script("c:01", r, 1, refusal);
        ValveSimModel &valve = mValve->model;
        if (statusReply)
            valve.addHandler("c:01", [&valve](SimValveState &s, const QByteArray &line) {
                s.access = line.mid(4).toInt();
                return valve.statusLine();
            });

        model.onCommandChangeLocalMode();
        QCOMPARE(model.getProgress(), 0);
        QVERIFY(mValve->requests().isEmpty()); // sent after the 100 ms wait
        QVERIFY(results.wait(5000));
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toBool(), result);
        QCOMPARE(model.getProgress(), 100);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(0).at(0).toInt(), 0);
        QCOMPARE(progress.at(1).at(0).toInt(), 100);
        QCOMPARE(mValve->requests().size(), writes);
        for (const ValveRequestDto &request : mValve->requests())
            checkAccessWrite(request, &model);
        const QStringList refusalLines = log.linesContaining("ChangeAccessDlgModel::onValveWrittenAcces");
        QCOMPARE(refusalLines.size(), result ? 0 : 1);
        if (!result)
            QVERIFY2(refusalLines.first().contains("]errMsg = ") && refusalLines.first().contains(refusal),
                     qPrintable(refusalLines.first()));
    }

    // A reply to another requester's access write (the main window's, say) changes nothing.
    void otherRequesterIsIgnored()
    {
        ChangeAccessDlgModel model;
        QSignalSpy results(&model, &ChangeAccessDlgModel::signalEventResult);
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenAccess);
        mValve->hold("c:01");
        model.onCommandChangeLocalMode();
        QTRY_COMPARE(mValve->held().size(), 1);

        QObject other;
        p->setAccess(ValveEnumDef::ACCESS_LOCAL, &other, 0);
        QCOMPARE(mValve->held().size(), 2);
        QCOMPARE(mValve->held().last().mRequester, static_cast<void *>(&other));
        mValve->release(1);
        QCOMPARE(written.count(), 1);
        QCOMPARE(model.getProgress(), 0);
        QCOMPARE(results.count(), 0);

        mValve->release(0); // the model's own
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toBool(), true);
        p->releaseRequester(&other);
    }

    // A valve that never answers keeps the write repeating until the popup goes; then nothing more.
    void silentValveRepeatsUntilClosed()
    {
        auto model = std::make_unique<ChangeAccessDlgModel>();
        QSignalSpy results(model.get(), &ChangeAccessDlgModel::signalEventResult);
        mValve->fail("c:01");
        model->onCommandChangeLocalMode();
        QTRY_VERIFY(mValve->requests().size() >= 3);
        // A second press while switching only restarts the wait.
        QSignalSpy progress(model.get(), &ChangeAccessDlgModel::signalEventChangedProgress);
        model->onCommandChangeLocalMode();
        QCOMPARE(progress.count(), 0);
        QCOMPARE(model->getProgress(), 0);
        QCOMPARE(results.count(), 0);

        model.reset();
        settle();
        const int sent = mValve->requests().size();
        settle();
        QCOMPARE(mValve->requests().size(), sent);
    }

    // apply() with the valve remote opens the change-access popup and writes nothing until the
    // valve has answered its access write; a refusal shows "Mode change failed." and writes nothing.
    void applyWithValveRemote_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("commits");
        for (const char *frame : {"BaseSetupWindow", "BaseSetupDlg"}) {
            QTest::addRow("%s accepted", frame) << QByteArray(frame) << false << 1;
            QTest::addRow("%s refused", frame) << QByteArray(frame) << true << 0;
        }
    }
    void applyWithValveRemote()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, refused);
        QFETCH(int, commits);
        if (refused)
            mValve->refuse("c:01");
        mValve->hold("c:01");
        std::unique_ptr<QObject> root(remoteSetupHost(frame));
        QVERIFY(root);
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        QVERIFY(dlg);
        call(dlg, "apply");
        QPointer<QObject> access = find(root.get(), "changeAccessDlg");
        QVERIFY(access);
        QCOMPARE(dlg->property("commits").toInt(), 0);
        QObject *localButton = find(access, "localModeButton");
        QVERIFY(localButton->property("enabled").toBool());

        click(localButton);
        QVERIFY(!localButton->property("enabled").toBool());
        QTRY_COMPARE(mValve->held().size(), 1);
        QObject *model = access->property("model").value<QObject *>();
        checkAccessWrite(mValve->requests().first(), model);
        QCOMPARE(dlg->property("commits").toInt(), 0);
        QVERIFY(access);

        mValve->release();
        QTRY_VERIFY(access.isNull());
        QCOMPARE(mValve->requests().size(), 1);
        QCOMPARE(dlg->property("commits").toInt(), commits);
        QObject *box = find(root.get(), "messageBox");
        QCOMPARE(box != nullptr, commits == 0);
        if (box)
            QCOMPARE(box->property("contentText").toString(), QStringLiteral("Mode change failed."));
    }
};

QTEST_MAIN(TestChangeAccess)
#include "tst_changeaccess.moc"
