#include "base/NumberHelpers.h"

#include <QLocale>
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

    // Valve texts read the same whatever the user's locale; what is no decimal number reads as 0.
    void decimalTextValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("four decimals") << "1.2500" << 1.25;
        QTest::newRow("padded") << " 0.150 " << 0.15;
        QTest::newRow("integer") << "3" << 3.0;
        QTest::newRow("negative") << "-0.75" << -0.75;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("exponent") << "1e2" << 100.0;
        QTest::newRow("comma is no decimal point") << "1,5" << 0.0;
        QTest::newRow("group separator") << "1,000.5" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "ab" << 0.0;
        QTest::newRow("trailing letters") << "1.5x" << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << 0.0;
        QTest::newRow("not finite") << "inf" << 0.0;
    }
    void decimalTextValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const QLocale previous;
        for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
            QLocale::setDefault(locale);
            QCOMPARE(::decimalTextValue(text), value);
        }
        QLocale::setDefault(previous);
    }
};

QTEST_GUILESS_MAIN(TestNumberHelpers)
#include "tst_numberhelpers.moc"
