#include "valve/ValveParamFile.h"

#include <QtTest>

// The valve-parameter file's lines: what the writer writes, and that the reader takes only
// lines in that form, so a stray line never sets a row.
class TestValveParamFile : public QObject
{
    Q_OBJECT

private slots:
    // The saved rows in ascending order; the identification rows, the sync offset and values
    // the table does not admit give no line.
    void writerLines()
    {
        const QMap<int, qint64> values {{0, 5},    {13, 1},    {16, 2},       {17, 0},        {20, 26},
                                        {25, -15}, {51, -300}, {60, 1048576}, {61, -1048576}, {99, 1048575}};
        QCOMPARE(ValveParamFile::format(values),
                 QByteArray("17000000\n"
                            "2000001a\n"
                            "25-0000f\n"
                            "990fffff\n"));
    }

    void readerLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("value");
        QTest::newRow("positive") << "2000001a" << true << 20 << 26;
        QTest::newRow("negative") << "25-0000f" << true << 25 << -15;
        QTest::newRow("upper case") << "2000001A" << true << 20 << 26;
        QTest::newRow("CR LF") << "2000001a\r" << true << 20 << 26;
        QTest::newRow("row the writer leaves out") << "0100000a" << true << 1 << 10;
        QTest::newRow("sync offset row") << "51-0012c" << true << 51 << -300;
        QTest::newRow("largest") << "990fffff" << true << 99 << 1048575;
        QTest::newRow("empty") << "" << false << 0 << 0;
        QTest::newRow("row not decimal") << "2a00001a" << false << 0 << 0;
        QTest::newRow("row with sign") << "-100001a" << false << 0 << 0;
        QTest::newRow("value not hexadecimal") << "20zz001a" << false << 0 << 0;
        QTest::newRow("minus inside") << "20000-1a" << false << 0 << 0;
        QTest::newRow("plus in front") << "20+0001a" << false << 0 << 0;
        QTest::newRow("0x in front") << "200x001a" << false << 0 << 0;
        QTest::newRow("spaces") << "20 0001a" << false << 0 << 0;
        QTest::newRow("too short") << "201a" << false << 0 << 0;
        QTest::newRow("too long") << "200000001a" << false << 0 << 0;
        QTest::newRow("above the range") << "20100000" << false << 0 << 0;
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("2\u0662") + "00001a" << false << 0 << 0;
    }
    void readerLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, taken);
        QFETCH(int, row);
        QFETCH(int, value);
        ValveParamFile::Entry entry;
        QCOMPARE(ValveParamFile::parseLine(line, &entry), taken);
        if (taken) {
            QCOMPARE(entry.row, row);
            QCOMPARE(entry.value, qint64(value));
        }
    }

    // A file's content: the well-formed lines in order, whatever surrounds them; what the
    // writer wrote reads back as it was.
    void readerSkipsOtherLines()
    {
        const QList<ValveParamFile::Entry> entries =
            ValveParamFile::parse("\n2000001a\r\nnonsense\n25-0000f\n\n42000\n9900000b");
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).row, 20);
        QCOMPARE(entries.at(1).value, qint64(-15));
        QCOMPARE(entries.at(2).row, 99);
        const QMap<int, qint64> values {{30, -1}, {31, 0}, {32, 65535}};
        QMap<int, qint64> back;
        for (const ValveParamFile::Entry &e : ValveParamFile::parse(ValveParamFile::format(values)))
            back.insert(e.row, e.value);
        QCOMPARE(back, values);
    }
};

QTEST_GUILESS_MAIN(TestValveParamFile)
#include "tst_valveparamfile.moc"
