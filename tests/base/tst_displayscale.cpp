#include "base/DisplayScale.h"

#include <QtTest>

// One scaling rule for the position and pressure panels and the set-point dialog.
class TestDisplayScale : public QObject
{
    Q_OBJECT
private slots:
    void position_data()
    {
        QTest::addColumn<double>("resolution");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("shown");
        QTest::newRow("100") << 100.0 << 3 << 2 << 12340.0 << 12.34;
        QTest::newRow("1000") << 1000.0 << 2 << 1 << 12340.0 << 123.4;
        QTest::newRow("10000") << 10000.0 << 1 << 0 << 12340.0 << 1234.0;
        QTest::newRow("100000, no decimals") << 100000.0 << 0 << 0 << 12340.0 << 12340.0;
        QTest::newRow("above the standard") << 1000000.0 << 0 << 0 << 12340.0 << 12340.0;
        QTest::newRow("not a power of ten") << 300.0 << 3 << 2 << 12340.0 << 12.34;
        QTest::newRow("test mode, negative") << 100.0 << 3 << 2 << -990.0 << -0.99;
        QTest::newRow("no resolution") << 0.0 << 0 << 0 << 12340.0 << 12340.0;
    }
    void position()
    {
        QFETCH(double, resolution);
        QFETCH(int, exponent);
        QFETCH(int, decimals);
        QFETCH(double, raw);
        QFETCH(double, shown);
        QCOMPARE(DisplayScale::positionExponent(resolution), exponent);
        QCOMPARE(DisplayScale::positionDecimals(resolution), decimals);
        QCOMPARE(DisplayScale::shownPosition(raw, resolution), shown);
        QCOMPARE(DisplayScale::rawPosition(shown, resolution), raw);
    }

    // Raw positions are whole numbers, halves rounded up as QML rounds them.
    void positionRounding()
    {
        QCOMPARE(DisplayScale::rawPosition(12.3456, 100), 12346.0);
        QCOMPARE(DisplayScale::rawPosition(-0.25, 10000), -2.0);
        QCOMPARE(DisplayScale::rawPosition(0.25, 10000), 3.0);
    }

    void pressure_data()
    {
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<double>("raw");
        QTest::newRow("50 of 1000") << 50.0 << 1000.0 << 50000.0;
        QTest::newRow("full scale") << 1000.0 << 1000.0 << 1000000.0;
        QTest::newRow("0.5 of 1.333") << 0.5 << 1.333 << 375094.0;
        QTest::newRow("no full scale") << 5.0 << 0.0 << 0.0;
    }
    void pressure()
    {
        QFETCH(double, shown);
        QFETCH(double, fullScale);
        QFETCH(double, raw);
        QCOMPARE(DisplayScale::rawPressure(shown, fullScale, 1000000), raw);
    }
};

QTEST_MAIN(TestDisplayScale)
#include "tst_displayscale.moc"
