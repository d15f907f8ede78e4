#include "command/ValveSProvider.h"
#include "link/ReqCommandUserData.h"
#include "support/ScriptedValve.h"

#include <QtTest>

#include <memory>

// The logic, serial and Ethernet commands against the simulated valve presenting each
// interface: what a write changes, what each module refuses, what a silenced read gives.
class TestInterfaceIoSim : public QObject
{
    Q_OBJECT
    ValveSProvider *mProvider = nullptr;
    std::unique_ptr<ScriptedValve> mValve;
    ReqCommandUserData mToken;

    void present(const QByteArray &name) { QVERIFY(simSetInterface(mValve->model.state().config, name)); }

private slots:
    void initTestCase() { mProvider = testProvider(); }
    void init() { mValve = std::make_unique<ScriptedValve>(mProvider); }
    void cleanup() { mValve.reset(); }

    void interfaceNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<char>("code");
        QTest::newRow("logic") << QByteArray("logic") << '1';
        QTest::newRow("rs232") << QByteArray("rs232") << '2';
        QTest::newRow("rs485") << QByteArray("rs485") << '8';
        QTest::newRow("ethernet") << QByteArray("ethernet") << '6';
        QTest::newRow("devicenet") << QByteArray("devicenet") << '4';
        QTest::newRow("profibus") << QByteArray("profibus") << 'C';
        QTest::newRow("ethercat") << QByteArray("ethercat") << 'J';
    }
    void interfaceNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(char, code);
        present(name);
        QCOMPARE(mValve->model.state().config.hwConfig.at(2), code);
        QVERIFY(!simSetInterface(mValve->model.state().config, "usb"));
    }

    // The serial configuration written and read back; "i:22" only where RS485 is.
    void serialWriteReadBack_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("rs485");
        QTest::newRow("rs232") << QByteArray("rs232") << false;
        QTest::newRow("rs485") << QByteArray("rs485") << true;
        QTest::newRow("ethernet") << QByteArray("ethernet") << true;
    }
    void serialWriteReadBack()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, rs485);
        present(name);
        QSignalSpy rs232(mProvider, &ValveSProvider::signalEventReadedInterfaceCfgRS232);
        QSignalSpy rs485Read(mProvider, &ValveSProvider::signalEventReadedInterfaceCfgRS485);
        QSignalSpy range(mProvider, &ValveSProvider::signalEventReadedInterfaceCfgRS232Range);
        QSignalSpy written(mProvider, &ValveSProvider::signalEventWrittenInterfaceCfgRS485);
        mProvider->setInterfaceConfigRS232(5, 4, 1, 1, 3, 1, 2, 0, &mToken, 0);
        mProvider->setInterfaceConfigRS485(2, 1, 123, 1, &mToken, 0);
        mProvider->setInterfaceConfigRS232Range(2, 1000000, &mToken, 0);
        mProvider->readInterfaceCfgRS232(&mToken, 0);
        mProvider->readInterfaceCfgRS485(&mToken, 0);
        mProvider->readInterfaceCfgRS232Range(&mToken, 0);
        mValve->pumpAll();
        QCOMPARE(rs232.count(), 1);
        const auto cfg = rs232.at(0).at(0).value<ValveResponseInterfaceConfigRS232Dto>();
        QCOMPARE(QList<int>({cfg.mBaudrate, cfg.mParity, cfg.mDataLength, cfg.mStopBit, cfg.mCommandSet,
                             cfg.mSecondAnswer, cfg.mDIOpenValve, cfg.mDICloseValve}),
                 QList<int>({5, 4, 1, 1, 3, 1, 2, 0}));
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.at(0).at(0).value<ValveResponseDto>().mIsSucc, rs485);
        QCOMPARE(rs485Read.count(), 1);
        const auto r485 = rs485Read.at(0).at(0).value<ValveResponseInterfaceConfigRS485Dto>();
        QCOMPARE(r485.mIsSucc, rs485);
        QCOMPARE(r485.mDevAddr, rs485 ? 123 : 0);
        QCOMPARE(r485.mOperationMode, rs485 ? 2 : 0);
        QCOMPARE(range.count(), 1);
        const auto r = range.at(0).at(0).value<ValveResponseInterfaceConfigRS232RangeDto>();
        QCOMPARE(r.mPosRange, 2);
        QCOMPARE(r.mPressureRange, 1000000);
    }

    // The same "i:20" read as the logic layout on a logic valve; "x:02" follows the valve.
    void logicConfigAndStates()
    {
        present("logic");
        mValve->model.state().position = 25000;
        QSignalSpy config(mProvider, &ValveSProvider::signalEventReadedInterfaceConfigLogic);
        QSignalSpy states(mProvider, &ValveSProvider::signalEventReadedInterfaceStatusLogic);
        mProvider->setInterfaceConfigLogic(0, 1, 1, 0, 1, &mToken, 0);
        mProvider->readInterfaceConfigLogic(&mToken, 0);
        mProvider->readInterfaceStatusLogic(&mToken, 0);
        mValve->pumpAll();
        QCOMPARE(mValve->sent, QStringList({"s:2001101000", "i:20", "x:02"}));
        const auto c = config.at(0).at(0).value<ValveResponseInterfaceConfigLogicDto>();
        QCOMPARE(QList<int>({c.mDIOpen, c.mDIClose, c.mDOOpen, c.mDOClose, c.mLearnRange}),
                 QList<int>({0, 1, 1, 0, 1}));
        const auto s = states.at(0).at(0).value<ValveResponseInterfaceStatusLogicDto>();
        // 0 to 10 V over the travel, as the valve stood at the reply (the last request).
        QCOMPARE(s.mAnalogInput, int(mValve->model.state().position * 10));
        QVERIFY(s.mAnalogInput > 200000);
        QCOMPARE(s.mDIOpen, 1);
        QCOMPARE(s.mDOReady, 1);
    }

    // Ethernet attributes: a write changes the read; a silenced read is a failed exchange, a
    // refused one carries the refusal, and a serial valve refuses them all.
    void ethernetAttributes()
    {
        present("ethernet");
        QSignalSpy ip(mProvider, &ValveSProvider::signalEventReadedInterfaceEthernetIP);
        QSignalSpy port(mProvider, &ValveSProvider::signalEventReadedInterfaceEthernetPort02);
        mProvider->setInterfaceEthernetIP("10.0.0.7", &mToken, 0);
        mProvider->readInterfaceEthernetIP(&mToken, 0);
        mValve->model.state().config.silentReads.insert("a:7302ATg10");
        mProvider->readInterfaceEthernetPort02(&mToken, 0);
        mValve->pumpAll();
        QCOMPARE(ip.count(), 1);
        QCOMPARE(ip.at(0).at(0).value<ValveResponseSimpleValueDto>().mValue, QStringLiteral("10.0.0.7"));
        QCOMPARE(port.count(), 1);
        QVERIFY(port.at(0).at(0).value<ValveResponseSimpleValueDto>().mIsFail);

        present("rs232");
        mProvider->readInterfaceEthernetIP(&mToken, 0);
        mValve->pumpAll();
        QCOMPARE(ip.count(), 2);
        const auto refused = ip.at(1).at(0).value<ValveResponseSimpleValueDto>();
        QVERIFY(!refused.mIsSucc && !refused.mIsFail);
        QVERIFY(refused.mValue.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInterfaceIoSim)
#include "tst_interfaceiosim.moc"
