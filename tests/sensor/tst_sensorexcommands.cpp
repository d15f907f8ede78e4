#include "SensorExItemNumbers.h"
#include "support/AppLogCapture.h"
#include "support/ScriptedValve.h"

#include <QtTest>

#include <functional>

// The extended sensor family, every row of its table: the requests each builder sends, the
// handlers they carry, the write's debug line, and how replies reach the requester.
namespace {

using Write = std::function<void(ValveSProvider *, void *)>;

struct SensorExRow
{
    QString name;
    QString number;
    bool isIndex = false;
    void (ValveSProvider::*read)(ValveRequester, int) = nullptr;
    // Writes the row's example value: 3 for an index item, " 1.5e3 " for a text item.
    Write write;
    ValveProcFunc readHandler = nullptr;
    ValveProcFunc writeHandler = nullptr;
    QByteArray readSignal; // as SIGNAL() writes it
    QByteArray writeSignal;
};

template<typename Value> Write writer(void (ValveSProvider::*set)(Value, ValveRequester, int), Value value)
{
    return [set, value](ValveSProvider *p, void *r) { (p->*set)(value, r, 0); };
}

Write exampleWrite(void (ValveSProvider::*set)(int, ValveRequester, int))
{
    return writer(set, 3);
}

Write exampleWrite(void (ValveSProvider::*set)(QString, ValveRequester, int))
{
    return writer(set, QStringLiteral(" 1.5e3 "));
}

const QList<SensorExRow> &rows()
{
    // clang-format off
    static QList<SensorExRow> table = {
#define TSX_ROW(item, number, kind, arg) \
    SensorExRow {#item, QString(), false, &ValveSProvider::read##item, exampleWrite(&ValveSProvider::set##item), \
                 &ValveSProvider::staticProcRead##item, &ValveSProvider::staticProcWritten##item, \
                 "2signalEventReaded" #item "(ValveResponseSimpleValueDto)", \
                 "2signalEventWritten" #item "(ValveResponseDto)"},
        VALVE_SENSOR_EX_ITEMS(TSX_ROW, )
#undef TSX_ROW
    };
    // clang-format on
    static const bool numbered = [] {
        // Number and kind as the valve gives them, never as the provider's table does.
        for (SensorExRow &row : table)
            for (const SensorExItemNumber &item : sensorExItemNumbers())
                if (row.name == QLatin1String(item.name)) {
                    row.number = QLatin1String(item.number);
                    row.isIndex = item.isIndex;
                }
        return true;
    }();
    Q_UNUSED(numbered);
    return table;
}

} // namespace
Q_DECLARE_METATYPE(SensorExRow)
Q_DECLARE_METATYPE(Write)

class TestSensorExCommands : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    int token = 0;

    ValveRequestDto build(const std::function<void()> &send)
    {
        QSignalSpy spy(p, &ValveSProvider::signalCommandRequest);
        send();
        return spy.count() == 1 ? spy.first().at(0).value<ValveRequestDto>() : ValveRequestDto();
    }

private slots:
    void tableIsTheFamily()
    {
        QStringList names;
        for (const SensorExRow &row : rows())
            names << row.name;
        QStringList expected;
        for (const SensorExItemNumber &item : sensorExItemNumbers())
            expected << QLatin1String(item.name);
        QCOMPARE(names, expected);
    }

    void everyBuilder_data()
    {
        QTest::addColumn<SensorExRow>("row");
        for (const SensorExRow &row : rows())
            QTest::newRow(qPrintable(row.name)) << row;
    }
    void everyBuilder()
    {
        QFETCH(SensorExRow, row);
        QSignalSpy spy(p, &ValveSProvider::signalCommandRequest);
        (p->*row.read)(&token, 7);
        QCOMPARE(spy.count(), 1);
        const ValveRequestDto read = spy.first().at(0).value<ValveRequestDto>();
        QCOMPARE(read.mCommand, "i:" + row.number);
        QCOMPARE(read.mRespPrefix, read.mCommand);
        QCOMPARE(read.mRespLen, row.isIndex ? 1 : 0);
        QVERIFY(read.mProcFunc == row.readHandler);
        QVERIFY(!read.mPreProcFunc);
        QCOMPARE(read.mRequester, static_cast<void *>(&token));
        QCOMPARE(read.mUserValue, 7);

        AppLogCapture log;
        const ValveRequestDto write = build([&] { row.write(p, &token); });
        const QString value = row.isIndex ? QStringLiteral("3") : QStringLiteral(" 1.5e3 ");
        QCOMPARE(write.mCommand, "s:" + row.number + value);
        QCOMPARE(write.mRespPrefix, QString());
        QCOMPARE(write.mRespLen, 0);
        QVERIFY(write.mProcFunc == row.writeHandler);
        QVERIFY(write.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus);
        const QString signature =
            "void ValveSProvider::set" + row.name + (row.isIndex ? "(int" : "(QString") + ", void*, int)";
        QCOMPARE(log.lines(), QStringList {"[mivu_debug][ " + signature + " ] \"" + write.mCommand + "\""});

        // The payload reaches the requester trimmed, unconverted; a refusal and a write reply too.
        QSignalSpy readSpy(p, row.readSignal.constData());
        QSignalSpy writeSpy(p, row.writeSignal.constData());
        QVERIFY(readSpy.isValid() && writeSpy.isValid());
        p->onResponseData(replyTo(read, true, read.mCommand + "  -12.50 "));
        p->onResponseData(replyTo(read, true, "E:000020"));
        p->onResponseData(replyTo(write, true, "E:000041"));
        QCOMPARE(readSpy.count(), 2);
        const auto good = readSpy.at(0).at(0).value<ValveResponseSimpleValueDto>();
        QVERIFY(good.mIsSucc && good.mIsProc);
        QCOMPARE(good.mValue, QStringLiteral("-12.50"));
        const auto refused = readSpy.at(1).at(0).value<ValveResponseSimpleValueDto>();
        QVERIFY(!refused.mIsSucc && !refused.mIsFail);
        QCOMPARE(refused.mValue, QString());
        QCOMPARE(refused.mErrMsg, QStringLiteral("E:000020"));
        QCOMPARE(writeSpy.count(), 1);
        const auto written = writeSpy.first().at(0).value<ValveResponseDto>();
        QCOMPARE(written.mResponse, QStringLiteral("E:000041"));
        QCOMPARE(written.mCommand, write.mCommand);
        QVERIFY(!written.mIsSucc);
    }

    // The values at the edges: a negative index, an empty text, both and no inputs selected.
    void edgeValues_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("command");
        QTest::newRow("negative unit") << writer(&ValveSProvider::setS01ExUnit, -1) << "s:12110-1";
        QTest::newRow("unit 3") << writer(&ValveSProvider::setS01ExUnit, 3) << "s:121103";
        QTest::newRow("empty full scale") << writer(&ValveSProvider::setS02ExFullScale, QString()) << "s:12211";
        QTest::newRow("both selected") << writer(&ValveSProvider::setSensorExSelection, 3) << "s:120003";
        QTest::newRow("none selected") << writer(&ValveSProvider::setSensorExSelection, 0) << "s:120000";
        QTest::newRow("empty crossover low") << writer(&ValveSProvider::setCrossoverLow, QString()) << "s:12003";
    }
    void edgeValues()
    {
        QFETCH(Write, write);
        QFETCH(QString, command);
        QCOMPARE(build([&] { write(p, &token); }).mCommand, command);
    }

    // Replies for the provider itself, or for nobody, are published to no one.
    void noRequesterNoSignal_data()
    {
        QTest::addColumn<bool>("fromProvider");
        QTest::newRow("provider") << true;
        QTest::newRow("nobody") << false;
    }
    void noRequesterNoSignal()
    {
        QFETCH(bool, fromProvider);
        void *requester = fromProvider ? static_cast<void *>(p) : nullptr;
        const ValveRequestDto read = build([&] { p->readCrossoverHigh(requester, 0); });
        const ValveRequestDto write = build([&] { p->setCrossoverHigh("5", requester, 0); });
        QSignalSpy readSpy(p, &ValveSProvider::signalEventReadedCrossoverHigh);
        QSignalSpy writeSpy(p, &ValveSProvider::signalEventWrittenCrossoverHigh);
        p->onResponseData(replyTo(read, true, "i:1200450000"));
        p->onResponseData(replyTo(write, true, "s:120045"));
        QCOMPARE(readSpy.count() + writeSpy.count(), 0);
    }

    // As the link judges the valve's line: an index reply without its value is a failed
    // exchange, a text reply without one is an empty value; another item's number fails the prefix.
    void repliesJudgedAsTheLink_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("value");
        QTest::newRow("index without value") << QByteArray("i:12121") << QByteArray("i:12121") << true << QString();
        QTest::newRow("text without value") << QByteArray("i:12111") << QByteArray("i:12111") << false << QString();
        QTest::newRow("blanks around") << QByteArray("i:12117") << QByteArray("i:12117  0.25 ") << false << "0.25";
        QTest::newRow("another item") << QByteArray("i:12111") << QByteArray("i:122111000") << true << QString();
        QTest::newRow("selection without value") << QByteArray("i:12000") << QByteArray("i:12000") << true << QString();
        QTest::newRow("empty crossover delay") << QByteArray("i:12002") << QByteArray("i:12002") << false << QString();
    }
    void repliesJudgedAsTheLink()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, line);
        QFETCH(bool, fail);
        QFETCH(QString, value);
        ScriptedValve valve(p);
        valve.model.addHandler(command, [line](SimValveState &, const QByteArray &) { return line; });
        QList<ValveResponseSimpleValueDto> got;
        auto take = [&got](ValveResponseSimpleValueDto dto) { got << dto; };
        QList<QMetaObject::Connection> links;
#define TSX_LISTEN(item, number, kind, arg) links << connect(p, &ValveSProvider::signalEventReaded##item, this, take);
        VALVE_SENSOR_EX_ITEMS(TSX_LISTEN, )
#undef TSX_LISTEN
        for (const SensorExRow &row : rows())
            if ("i:" + row.number == command)
                (p->*row.read)(&token, 0);
        QCOMPARE(valve.pumpAll(), 1);
        for (const QMetaObject::Connection &c : links)
            disconnect(c);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().mIsFail, fail);
        QCOMPARE(got.first().mIsSucc, !fail);
        QCOMPARE(got.first().mValue, value);
    }

    // The simulated valve: a read returns the item's value, a write replaces it (an index item
    // only with a decimal integer), and any read can be refused or silenced.
    void simulatedValve_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QByteArrayList>("replies");
        QTest::newRow("read") << QByteArrayList {"i:12110", "i:12211"} << QByteArrayList {"i:121104", "i:122110.2500"};
        QTest::newRow("index write") << QByteArrayList {"s:12110-1", "i:12110"}
                                     << QByteArrayList {"s:12110-1", "i:12110-1"};
        QTest::newRow("index write without a number")
            << QByteArrayList {"s:12110", "s:12110x", "i:12110"} << QByteArrayList {"E:000002", "E:000002", "i:121104"};
        QTest::newRow("empty text write")
            << QByteArrayList {"s:12003", "i:12003"} << QByteArrayList {"s:12003", "i:12003"};
        QTest::newRow("refused and silent reads")
            << QByteArrayList {"i:12000", "i:12002"} << QByteArrayList {"E:000020", ""};
    }
    void simulatedValve()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QByteArrayList, replies);
        ValveSimModel valve;
        valve.state().config.refuseReads.insert("i:12000");
        valve.state().config.silentReads.insert("i:12002");
        QByteArrayList got;
        for (const QByteArray &line : lines)
            got << valve.reply(line, 0);
        QCOMPARE(got, replies);
    }
};

QTEST_MAIN(TestSensorExCommands)
#include "tst_sensorexcommands.moc"
