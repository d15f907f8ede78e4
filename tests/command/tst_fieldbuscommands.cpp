#include "command/ValveSProvider.h"
#include "link/ReqCommandUserData.h"

#include <QtTest>

// The process-data item reads carry their index in the command and in the expected prefix;
// the range reply is split at "to".
class TestFieldbusCommands : public QObject
{
    Q_OBJECT
    ValveSProvider *p = nullptr;
    ReqCommandUserData token;

    ValveRequestDto build(const std::function<void()> &send)
    {
        QSignalSpy spy(p, &ValveSProvider::signalCommandRequest);
        send();
        return spy.count() == 1 ? spy.at(0).at(0).value<ValveRequestDto>() : ValveRequestDto();
    }
    // The reply as the link judges the valve's line.
    static ValveResponseDto judged(const ValveRequestDto &r, const QString &line)
    {
        const bool good = line.startsWith(QLatin1String("E:")) ||
            (line.startsWith(r.mRespPrefix) && line.length() - r.mRespPrefix.length() >= r.mRespLen);
        ValveResponseDto reply(r);
        reply.setOutcome(good, line, QDateTime::currentDateTime());
        return reply;
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        p = ValveSProvider::getInstance();
    }

    void range_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("succ");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("both") << 4 << "i:2404 100to200 " << true << "100"
                              << "200";
        QTest::newRow("no to") << 4 << "i:2404250" << true << "250"
                               << "0";
        QTest::newRow("no from") << 0 << "i:2400to7" << true << ""
                                 << "7";
        QTest::newRow("three parts") << 11 << "i:24111to2to3" << true << "1"
                                     << "2";
        QTest::newRow("empty") << 0 << "i:2400" << true << ""
                               << "0";
        QTest::newRow("refused") << 4 << "E:000020" << false << "0"
                                 << "1000000";
        QTest::newRow("other item") << 4 << "i:2405100to200" << false << "0"
                                    << "1000000";
    }
    void range()
    {
        QFETCH(int, item);
        QFETCH(QString, line);
        QFETCH(bool, succ);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const ValveRequestDto r = build([&] { p->readInterfaceConfigEthCATPDORange(item, &token, 0); });
        QCOMPARE(r.mCommand, QStringLiteral("i:24%1").arg(item, 2, 10, QLatin1Char('0')));
        QCOMPARE(r.mRespPrefix, r.mCommand);
        QCOMPARE(r.mRespLen, 0);
        QSignalSpy spy(p, &ValveSProvider::signalEventReadedInterfaceCfgEthCATPDORange);
        p->onResponseData(judged(r, line));
        QCOMPARE(spy.count(), 1);
        const auto dto = spy.at(0).at(0).value<ValveResponseInterfaceConfigEthCATPDORangeDto>();
        QCOMPARE(dto.mIsSucc, succ);
        QCOMPARE(dto.mRangeFrom, from);
        QCOMPARE(dto.mRangeTo, to);
    }

    void dataType_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("succ");
        QTest::addColumn<int>("type");
        QTest::newRow("real") << 3 << "i:2303100000" << true << 1;
        QTest::newRow("dint") << 11 << "i:2311000000" << true << 0;
        QTest::newRow("short") << 3 << "i:230310" << false << 0;
        QTest::newRow("other item") << 3 << "i:2304100000" << false << 0;
    }
    void dataType()
    {
        QFETCH(int, item);
        QFETCH(QString, line);
        QFETCH(bool, succ);
        QFETCH(int, type);
        const ValveRequestDto r = build([&] { p->readInterfaceConfigEthCATPDODataType(item, &token, 0); });
        QCOMPARE(r.mCommand, QStringLiteral("i:23%1").arg(item, 2, 10, QLatin1Char('0')));
        QCOMPARE(r.mRespLen, 6);
        QSignalSpy spy(p, &ValveSProvider::signalEventReadedInterfaceCfgEthCATPDODataType);
        p->onResponseData(judged(r, line));
        QCOMPARE(spy.count(), 1);
        const auto dto = spy.at(0).at(0).value<ValveResponseInterfaceConfigEthCATPDODataTypeDto>();
        QCOMPARE(dto.mIsSucc, succ);
        QCOMPARE(dto.mDataType, type);
    }

    // An item outside its two digits would name another item: nothing is sent, the read fails.
    void itemOutsideItsField_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("range");
        QTest::newRow("data type 100") << 100 << false;
        QTest::newRow("data type -1") << -1 << false;
        QTest::newRow("range 100") << 100 << true;
    }
    void itemOutsideItsField()
    {
        QFETCH(int, item);
        QFETCH(bool, range);
        QSignalSpy sent(p, &ValveSProvider::signalCommandRequest);
        QSignalSpy types(p, &ValveSProvider::signalEventReadedInterfaceCfgEthCATPDODataType);
        QSignalSpy ranges(p, &ValveSProvider::signalEventReadedInterfaceCfgEthCATPDORange);
        if (range)
            p->readInterfaceConfigEthCATPDORange(item, &token, 0);
        else
            p->readInterfaceConfigEthCATPDODataType(item, &token, 0);
        QSignalSpy &failed = range ? ranges : types;
        QVERIFY(failed.wait(1000));
        QCOMPARE(sent.count(), 0);
        const ValveResponseDto dto = range
            ? ValveResponseDto(failed.at(0).at(0).value<ValveResponseInterfaceConfigEthCATPDORangeDto>())
            : ValveResponseDto(failed.at(0).at(0).value<ValveResponseInterfaceConfigEthCATPDODataTypeDto>());
        QVERIFY(dto.mIsFail);
        QCOMPARE(dto.mErrMsg, QStringLiteral("value out of range"));
    }
};

QTEST_GUILESS_MAIN(TestFieldbusCommands)
#include "tst_fieldbuscommands.moc"
