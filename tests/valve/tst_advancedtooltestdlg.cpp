#include "command/ValveSProvider.h"
#include "link/ReqCommandUserData.h"
#include "support/ScriptedValve.h"
#include "valve/AdvancedToolTestDlgModel.h"

#include <QtTest>

#include <functional>
#include <memory>

// The advanced test tool at the provider's boundary, against a scripted valve: commands go out
// at once, only failed replies leave a text, the valve's test mode shows through its status line.
namespace {

using Reply = ScriptedValve::Reply;
using Command = std::function<void(AdvancedToolTestDlgModel &)>;

} // namespace

Q_DECLARE_METATYPE(Command)

class TestAdvancedToolTestDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *mProvider = nullptr;
    std::unique_ptr<ScriptedValve> mValve;

private slots:
    void initTestCase() { mProvider = loadedTestProvider(); }

    void init()
    {
        mValve = std::make_unique<ScriptedValve>(mProvider, ScriptedValve::Delivery::Auto);
        mValve->poll();
    }

    void cleanup()
    {
        mValve.reset();
        mProvider->setIsRS232Test(false);
    }

    void idleFromTheStart()
    {
        AdvancedToolTestDlgModel model;
        QCOMPARE(model.strStatus(), QStringLiteral("ready"));
        QCOMPARE(model.progress(), 100);
        QVERIFY(!model.isEdit());
        QCOMPARE(model.errMsg(), QString());
        QVERIFY(mValve->sent.isEmpty());
    }

    // Each command is sent at once with the status handler first; a refusal shows the whole "E:"
    // reply, a failed exchange "protocol error", a good answer no text.
    void replyTextOfEachCommand_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("errMsg");
        QTest::addColumn<QByteArray>("written"); // the provider's reply signal, as SIGNAL() writes it
        const QList<std::tuple<const char *, Command, const char *, const char *>> commands {
            {"soft open", [](AdvancedToolTestDlgModel &m) { m.onCommandSoftOpen(); },
             "OS:", SIGNAL(signalEventWrittenSoftOpen(ValveResponseDto))},
            {"soft close", [](AdvancedToolTestDlgModel &m) { m.onCommandSoftClose(); },
             "CS:", SIGNAL(signalEventWrittenSoftClose(ValveResponseDto))},
            {"test mode on", [](AdvancedToolTestDlgModel &m) { m.onCommandSetTestMode(true); }, "n:0101",
             SIGNAL(signalEventWrittenTestMode(ValveResponseDto))},
            {"test mode off", [](AdvancedToolTestDlgModel &m) { m.onCommandSetTestMode(false); }, "n:0100",
             SIGNAL(signalEventWrittenTestMode(ValveResponseDto))},
            {"encoder zero", [](AdvancedToolTestDlgModel &m) { m.onCommandEncoderZero(); }, "n:0201",
             SIGNAL(signalEventWrittenEncoderZero(ValveResponseDto))},
        };
        for (const auto &[name, command, text, written] : commands) {
            QTest::newRow(qPrintable(QString("%1, accepted").arg(name)))
                << command << text << Reply::Answer << "" << QByteArray(written);
            QTest::newRow(qPrintable(QString("%1, refused").arg(name)))
                << command << text << Reply::Refuse << "E:000040 busy" << QByteArray(written);
            QTest::newRow(qPrintable(QString("%1, failed").arg(name)))
                << command << text << Reply::Fail << "protocol error" << QByteArray(written);
        }
    }
    void replyTextOfEachCommand()
    {
        QFETCH(Command, command);
        QFETCH(QString, text);
        QFETCH(Reply, reply);
        QFETCH(QString, errMsg);
        QFETCH(QByteArray, written);
        mValve->script(text.toLatin1(), reply, 1, "E:000040 busy");
        AdvancedToolTestDlgModel model;
        QSignalSpy replied(mProvider, written.constData());
        command(model);
        QCOMPARE(mValve->sent, QStringList {text});
        const ValveRequestDto &request = mValve->requests().last();
        QVERIFY(request.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus);
        QCOMPARE(request.mRespPrefix, QString());
        QCOMPARE(request.mRespLen, 0);
        QCOMPARE(request.mRequester, static_cast<void *>(&model));
        QVERIFY(replied.wait(1000));
        QCOMPARE(model.errMsg(), errMsg);
        QCOMPARE(mValve->sent.size(), 1); // nothing is repeated
    }

    // The test mode turns on when the valve's status line says so, not when the reply arrives.
    void testModeFollowsTheStatusLine()
    {
        AdvancedToolTestDlgModel model;
        QSignalSpy answered(mProvider, &ValveSProvider::signalEventWrittenTestMode);
        model.onCommandSetTestMode(true);
        QVERIFY(answered.wait(1000));
        QVERIFY(!model.isTestMode());
        mValve->poll();
        QVERIFY(model.isTestMode());
        model.onCommandSetTestMode(false);
        QVERIFY(answered.wait(1000));
        QVERIFY(model.isTestMode());
        mValve->poll();
        QVERIFY(!model.isTestMode());
        QCOMPARE(mValve->sent, (QStringList {"n:0101", "n:0100"}));
    }

    // A second command clears the error of the first before it goes out.
    void aCommandClearsTheLastErrorFirst()
    {
        mValve->refuse("OS:", "E:000040", 1);
        AdvancedToolTestDlgModel model;
        model.onCommandSoftOpen();
        QTRY_COMPARE(model.errMsg(), QStringLiteral("E:000040"));
        QString textWhenSent = "unset";
        connect(mProvider, &ValveSProvider::signalCommandRequest, &model,
                [&](const ValveRequestDto &) { textWhenSent = model.errMsg(); });
        model.onCommandSoftClose();
        QCOMPARE(textWhenSent, QString());
    }

    // A failed soft close that someone else asked for (the main window's model) shows here too.
    void failuresOfOtherRequestersShow()
    {
        AdvancedToolTestDlgModel model;
        ReqCommandUserData mainWindow;
        mValve->refuse("CS:", "E:000041", 1);
        mProvider->softClose(&mainWindow, 0);
        QTRY_COMPARE(model.errMsg(), QStringLiteral("E:000041"));
        mValve->fail("OS:", 1);
        mProvider->softOpen(&mainWindow, 0);
        QTRY_COMPARE(model.errMsg(), QStringLiteral("protocol error"));
    }

    // The RS-232 test flag lives in the provider: set here it reaches every open dialog, sends
    // nothing, survives closing and reopening, and setting it to its own value announces nothing.
    void rs232TestFlagIsTheProviders()
    {
        auto model = std::make_unique<AdvancedToolTestDlgModel>();
        AdvancedToolTestDlgModel other;
        QSignalSpy announced(mProvider, &ValveSProvider::signalEventChangedIsRS232Test);
        QSignalSpy changed(model.get(), &AdvancedToolTestDlgModel::signalEventChangedIsRS232Test);
        model->onCommandSetIsRS232Test(true);
        QVERIFY(mProvider->isRS232Test());
        QVERIFY(model->isRS232Test());
        QVERIFY(other.isRS232Test());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        model->onCommandSetIsRS232Test(true);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(mValve->sent.isEmpty());
        QCOMPARE(model->errMsg(), QString());

        model.reset();
        AdvancedToolTestDlgModel reopened;
        QVERIFY(reopened.isRS232Test());
        reopened.onCommandSetIsRS232Test(false);
        QVERIFY(!other.isRS232Test());
    }
};

QTEST_MAIN(TestAdvancedToolTestDlg)
#include "tst_advancedtooltestdlg.moc"
