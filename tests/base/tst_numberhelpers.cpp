#include "base/NumberHelpers.h"

#include <QtTest>

class TestNumberHelpers : public QObject
{
    Q_OBJECT

private slots:
    void hexDigitValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("9") << "9" << 9;
        QTest::newRow("A") << "A" << 10;
        QTest::newRow("C") << "C" << 12;
        QTest::newRow("F") << "F" << 15;
        QTest::newRow("a") << "a" << 10;
        QTest::newRow("c") << "c" << 12;
        QTest::newRow("f") << "f" << 15;
        QTest::newRow("Z base 36") << "Z" << 35;
        QTest::newRow("z base 36") << "z" << 35;
        QTest::newRow("g") << "g" << 16;
        QTest::newRow("first character only") << "3F" << 3;
        QTest::newRow("colon") << ":" << 58 - 87;
        QTest::newRow("empty") << "" << -87;
        QTest::newRow("non-ascii lead byte") << QString::fromUtf8("é") << -61 - 87;
    }
    void hexDigitValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(::hexDigitValue(text), value);
    }
};

QTEST_GUILESS_MAIN(TestNumberHelpers)
#include "tst_numberhelpers.moc"
