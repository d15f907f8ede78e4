#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceStatusDNetDlgModel.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;
using DialogTestDriver::answerUntil;
using Model = InterfaceStatusDNetDlgModel;

// The DeviceNet status at the provider's boundary: what each reply shows, which replies it
// does not take, and the dialog file.
class TestInterfaceStatusDNetDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    bool polling(const Model &m)
    {
        return answerUntil(*mFix.valve, [&] { return !m.isFirstPass(); });
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        simSetInterface(mFix.valve->model.state().config, 4);
    }
    void cleanup() { mFix.cleanup(); }

    // One attribute answered with a payload of its own; the shown text.
    void texts_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("shown");
        QTest::newRow("MAC 3F") << QByteArray("a:72500001") << QByteArray("3F") << QByteArray("mMacValue") << "63";
        QTest::newRow("MAC 5") << QByteArray("a:72500001") << QByteArray("05") << QByteArray("mMacValue") << "05";
        QTest::newRow("MAC no number") << QByteArray("a:72500001") << QByteArray("xx") << QByteArray("mMacValue")
                                       << "00";
        QTest::newRow("baud rate 7 leaves it")
            << QByteArray("a:72500002") << QByteArray("07") << QByteArray("mBaudrate") << "";
        QTest::newRow("auto baud rate") << QByteArray("a:72500002") << QByteArray("03") << QByteArray("mBaudrate")
                                        << "auto";
        QTest::newRow("counts") << QByteArray("a:7250000A") << QByteArray("1001") << QByteArray("mPressureUnitValue")
                                << "counts";
        QTest::newRow("mbar") << QByteArray("a:7250000A") << QByteArray("1308") << QByteArray("mPressureUnitValue")
                              << "mbar";
        QTest::newRow("unknown unit") << QByteArray("a:7250000B") << QByteArray("2222")
                                      << QByteArray("mPositionUnitValue") << "unknow";
        QTest::newRow("gain") << QByteArray("a:7250000F") << QByteArray("C0000000") << QByteArray("mPositionRangeValue")
                              << "-2.000";
        QTest::newRow("gain that is no gain")
            << QByteArray("a:7250000D") << QByteArray("3F80000X") << QByteArray("mSensor01RangeValue") << "0.000";
        QTest::newRow("device status 14")
            << QByteArray("a:72500008") << QByteArray("0E") << QByteArray("mDevStatus") << "fatal error";
    }
    void texts()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, property);
        QFETCH(QString, shown);
        mFix.valve->model.addHandler(
            command, [payload](SimValveState &, const QByteArray &line) { return line.trimmed() + payload; });
        Model m;
        QVERIFY(polling(m));
        QCOMPARE(m.property(property).toString(), shown);
    }

    // Exception bits 0 to 2 are alarms, 4 to 6 warnings, 7 the expanded mode; bit 3 shows nothing.
    void exceptionStatus_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QList<bool>>("flags");
        QTest::newRow("81") << 0x81 << QList<bool>({true, false, false, false, false, false, true});
        QTest::newRow("08") << 0x08 << QList<bool>({false, false, false, false, false, false, false});
        QTest::newRow("76") << 0x76 << QList<bool>({false, true, true, true, true, true, false});
    }
    void exceptionStatus()
    {
        QFETCH(int, bits);
        QFETCH(QList<bool>, flags);
        mFix.valve->model.state().config.deviceNet.exceptionStatus = bits;
        Model m;
        QVERIFY(polling(m));
        QCOMPARE(QList<bool>({m.alarmDevComm(), m.alarmDevSpecific(), m.alarmMenuSpecific(), m.warningDevComm(),
                              m.warningDevSpecific(), m.warningMenuSpecific(), m.expandedMode()}),
                 flags);
        QVERIFY(m.enableExStatus());
    }

    // A refused input read disables it and keeps its values; a failed one is asked again and
    // shows the transport's text; replies for others or other steps change nothing.
    void digitalInputReplies()
    {
        Model m;
        QVERIFY(polling(m));
        QCOMPARE(m.diFunction(), 1);
        QVERIFY(m.enableDI());

        Model second;
        mFix.valve->refuse("i:2601", "E:000020", 1);
        mFix.valve->fail("i:2611", 1);
        QSignalSpy enableDI(&second, &Model::signalEventChangedEnableDI);
        QVERIFY(answerUntil(*mFix.valve, [&] { return second.step() == Model::StepDo; }));
        QCOMPARE(second.errMsg(), QString("E:000020"));
        QVERIFY(!second.enableDI());
        QCOMPARE(enableDI.count(), 0); // false from the start
        QCOMPARE(second.diFunction(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:2611") == 3; }));
        QCOMPARE(second.step(), int(Model::StepDo));
        QCOMPARE(second.errMsg(), QString("protocol error"));
        QVERIFY(answerUntil(*mFix.valve, [&] { return second.step() == Model::StepStatus; }));
        QCOMPARE(second.errMsg(), QString());

        // The first model is polling: the second's replies are not its own.
        const QString before = m.strStatus();
        ValveResponseInterfaceConfigDNetDiDto foreign;
        foreign.mRequester = &second;
        foreign.mIsSucc = true;
        foreign.mFunction = 0;
        foreign.mErrMsg = "E:1";
        m.onValveReadedInterfaceCfgDNetDi(foreign);
        QCOMPARE(m.diFunction(), 1);
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(m.strStatus(), before);
    }

    // Rows are addressed from 1; the status lists have no dummy. Closing sends nothing.
    void itemsAndClosing()
    {
        auto m = std::make_unique<Model>();
        QVERIFY(polling(*m));
        const int count = m->onCommandGetOutputAssemblyItemCount();
        QCOMPARE(count, 8);
        QVERIFY(!m->onCommandGetOutputAssemblyItem(0));
        QVERIFY(!m->onCommandGetOutputAssemblyItem(count + 1));
        QCOMPARE(m->onCommandGetOutputAssemblyItem(count)->name(), QString("Zero command"));
        mFix.valve->pumpAll();
        const int before = mFix.valve->sent.size();
        m.reset();
        QCoreApplication::processEvents();
        QCOMPARE(mFix.valve->sent.size(), before);
    }

    // The dialog file loads without a warning and shows the module.
    void dialogShowsTheModule()
    {
        DialogTestDriver::View view;
        QString errors;
        QVERIFY2(view.open("InterfaceStatusDNetDlg", &errors), qPrintable(errors));
        auto *m = view.model<Model>();
        QVERIFY(m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return !m->isFirstPass(); }));
        settle();
        QCOMPARE(view.item("devStatusText")->property("text").toString(), QString("CLOSED"));
        QCOMPARE(view.item("firmwareValueText")->property("text").toString(), QString("DN 2.14"));
        // Gains show only for counts.
        QCOMPARE(view.item("sensor01GainValueText")->property("text").toString(), QString("-"));
        QVERIFY(view.item("exceptionLamps")->property("visible").toBool());
        QVERIFY(!view.item("exceptionNotSupported")->property("visible").toBool());
        QVERIFY(view.item("inputAssemblyRow1")->property("visible").toBool());
        QVERIFY(!view.item("inputAssemblyRow2")->property("visible").toBool());
        QCOMPARE(view.item("digitalOutputsFunction")->property("text").toString(), QString("constantly ON"));
        QCOMPARE(view.item("digitalInputsState")->property("text").toString(), QString("ON"));
        view.close();
    }
};

QTEST_MAIN(TestInterfaceStatusDNetDlg)
#include "tst_interfacestatusdnetdlg.moc"
