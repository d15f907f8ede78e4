#include "app/TypeRegistration.h"
#include "command/ValveSProvider.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/AppLogCapture.h"
#include "support/TestEnvironment.h"
#include "valve/ChangeAccessDlgModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace QmlKit;

namespace {

// Stands in for the link worker at the provider's boundary: records every request and answers
// each from its script ("fail": failed exchange; anything else: that reply line), in a later
// event as the worker would. With the script empty, requests wait in held() for release().
class Responder : public QObject
{
public:
    explicit Responder(ValveSProvider *provider) : mProvider(provider)
    {
        connect(provider, &ValveSProvider::signalCommandRequest, this, [this](ValveRequestDto request) {
            mRequests.append(request);
            if (mScript.isEmpty())
                mHeld.append(request);
            else
                answer(request, mScript.takeFirst());
        });
    }

    void setScript(const QStringList &script) { mScript = script; }
    const QList<ValveRequestDto> &requests() const { return mRequests; }
    int heldCount() const { return mHeld.size(); }

    void release(const QString &reply)
    {
        const QList<ValveRequestDto> held = mHeld;
        mHeld.clear();
        for (const ValveRequestDto &request : held)
            answer(request, reply);
    }

    void answer(const ValveRequestDto &request, const QString &reply)
    {
        ValveResponseDto dto(request);
        dto.setOutcome(reply != QLatin1String("fail"), reply, QDateTime::currentDateTime());
        ValveSProvider *provider = mProvider;
        QMetaObject::invokeMethod(
            provider, [provider, dto] { provider->onResponseData(dto); }, Qt::QueuedConnection);
    }

private:
    ValveSProvider *mProvider;
    QStringList mScript;
    QList<ValveRequestDto> mRequests;
    QList<ValveRequestDto> mHeld;
};

const QByteArray kImports = "import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport \"qrc:/control\"\n"
                            "import \"qrc:/ui/dialog\"\nimport ValveEnumDef 1.0\n";

} // namespace

class TestChangeAccess : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<Responder> mResponder;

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
        QString errors;
        QObject *root = create(
            *mEngine,
            kImports +
                "Window { id: win; visible: true; width: 800; height: 600\n"
                "  property var frame: null\n"
                "  Component { id: comp\n"
                "    " +
                frame +
                " { objectName: \"frame\"; property int commits: 0\n"
                "      access: ValveEnumDef.ACCESS_REMOTE; isEdit: true\n"
                "      function commit() { commits = commits + 1 } } }\n"
                "  Component.onCompleted: { frame = comp.createObject(win); if (frame.show) frame.show(); else frame.open() }\n}\n",
            &errors);
        if (!root)
            qWarning("%s", qPrintable(errors));
        return root;
    }

private slots:
    void initTestCase()
    {
        registerAllTypes();
        installWarningCollector();
        p = ValveSProvider::getInstance();
    }

    void init()
    {
        warnings().clear();
        mEngine = std::make_unique<QQmlEngine>();
        mResponder = std::make_unique<Responder>(p);
    }

    void cleanup()
    {
        mEngine.reset();
        settle();
        mResponder.reset();
        QVERIFY(releasePictureCaches());
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    void switchOutcome_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("result");
        QTest::newRow("accepted") << QStringList {"c:01"} << true;
        QTest::newRow("accepted with the status line") << QStringList {"x:10" + QString(40, '0')} << true;
        QTest::newRow("refused") << QStringList {"E:000020"} << false;
        QTest::newRow("failed twice, then accepted") << QStringList {"fail", "fail", "c:01"} << true;
        QTest::newRow("failed, then refused") << QStringList {"fail", "E:000021"} << false;
    }
    // One write per attempt, repeated only after a failed exchange; the answer is reported once.
    void switchOutcome()
    {
        QFETCH(QStringList, script);
        QFETCH(bool, result);
        AppLogCapture log;
        ChangeAccessDlgModel model;
        QCOMPARE(model.getProgress(), 100);
        QSignalSpy progress(&model, &ChangeAccessDlgModel::signalEventChangedProgress);
        QSignalSpy results(&model, &ChangeAccessDlgModel::signalEventResult);
        mResponder->setScript(script);

        model.onCommandChangeLocalMode();
        QCOMPARE(model.getProgress(), 0);
        QVERIFY(mResponder->requests().isEmpty()); // sent after the 100 ms wait
        QVERIFY(results.wait(5000));
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toBool(), result);
        QCOMPARE(model.getProgress(), 100);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(0).at(0).toInt(), 0);
        QCOMPARE(progress.at(1).at(0).toInt(), 100);
        QCOMPARE(mResponder->requests().size(), script.size());
        for (const ValveRequestDto &request : mResponder->requests())
            checkAccessWrite(request, &model);
        const QStringList refusalLines = log.linesContaining("ChangeAccessDlgModel::onValveWrittenAcces");
        QCOMPARE(refusalLines.size(), result ? 0 : 1);
        if (!result)
            QVERIFY2(refusalLines.first().contains("]errMsg = ") && refusalLines.first().contains(script.last()),
                     qPrintable(refusalLines.first()));
    }

    // A reply to another requester's access write (the main window's, say) changes nothing.
    void otherRequesterIsIgnored()
    {
        ChangeAccessDlgModel model;
        QSignalSpy results(&model, &ChangeAccessDlgModel::signalEventResult);
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenAccess);
        model.onCommandChangeLocalMode();
        QTRY_COMPARE(mResponder->heldCount(), 1);

        QObject other;
        p->setAccess(ValveEnumDef::ACCESS_LOCAL, &other, 0);
        QCOMPARE(mResponder->heldCount(), 2);
        const ValveRequestDto own = mResponder->requests().first();
        mResponder->answer(mResponder->requests().last(), "c:01");
        QVERIFY(written.wait(2000));
        QCOMPARE(model.getProgress(), 0);
        QCOMPARE(results.count(), 0);

        mResponder->answer(own, "c:01");
        QVERIFY(results.wait(2000));
        QCOMPARE(results.first().at(0).toBool(), true);
        p->releaseRequester(&other);
    }

    // A valve that never answers keeps the write repeating until the popup goes; then nothing more.
    void silentValveRepeatsUntilClosed()
    {
        auto model = std::make_unique<ChangeAccessDlgModel>();
        QSignalSpy results(model.get(), &ChangeAccessDlgModel::signalEventResult);
        mResponder->setScript(QVector<QString>(50, QStringLiteral("fail")).toList());
        model->onCommandChangeLocalMode();
        QTRY_VERIFY(mResponder->requests().size() >= 3);
        // A second press while switching only restarts the wait.
        QSignalSpy progress(model.get(), &ChangeAccessDlgModel::signalEventChangedProgress);
        model->onCommandChangeLocalMode();
        QCOMPARE(progress.count(), 0);
        QCOMPARE(model->getProgress(), 0);
        QCOMPARE(results.count(), 0);

        model.reset();
        settle();
        const int sent = mResponder->requests().size();
        settle();
        QCOMPARE(mResponder->requests().size(), sent);
    }

    // apply() with the valve remote opens the change-access popup and writes nothing until the
    // valve has answered its access write; a refusal shows "Mode change failed." and writes nothing.
    void applyWithValveRemote_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("commits");
        for (const char *frame : {"BaseSetupWindow", "BaseSetupDlg"}) {
            QTest::addRow("%s accepted", frame) << QByteArray(frame) << "c:01" << 1;
            QTest::addRow("%s refused", frame) << QByteArray(frame) << "E:000020" << 0;
        }
    }
    void applyWithValveRemote()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, reply);
        QFETCH(int, commits);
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
        QTRY_COMPARE(mResponder->heldCount(), 1);
        QObject *model = access->property("model").value<QObject *>();
        checkAccessWrite(mResponder->requests().first(), model);
        QCOMPARE(dlg->property("commits").toInt(), 0);
        QVERIFY(access);

        mResponder->release(reply);
        QTRY_VERIFY(access.isNull());
        QCOMPARE(mResponder->requests().size(), 1);
        QCOMPARE(dlg->property("commits").toInt(), commits);
        QObject *box = find(root.get(), "messageBox");
        QCOMPARE(box != nullptr, commits == 0);
        if (box)
            QCOMPARE(box->property("contentText").toString(), QStringLiteral("Mode change failed."));
    }
};

QTEST_MAIN(TestChangeAccess)
#include "tst_changeaccess.moc"
