#include "sensor/SensorSetupExValues.h"

#include <QtTest>

#include <functional>

// The extended sensor setup's conversions: what an Apply sends, what a load shows, when a
// read-back counts as not taken, and the dialog's two input checks.
using namespace SensorSetupExValues;

using Result = std::function<QString()>;
Q_DECLARE_METATYPE(Result)

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("flagged") : QStringLiteral("taken");
}

} // namespace

class TestSensorSetupExValues : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data()
    {
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, Result result, const char *expected) {
            QTest::newRow(name) << result << QString::fromLatin1(expected);
        };
        // Rounding: halves upward.
        row(
            "2.5 rounds up", [] { return QString::number(roundHalfUp(2.5)); }, "3");
        row(
            "-2.5 rounds up", [] { return QString::number(roundHalfUp(-2.5)); }, "-2");
        // Scaled items: the value times the factor, rounded; a load divides again.
        row(
            "offset 1.25", [] { return scaledWrite("1.25", 10000); }, "12500");
        row(
            "offset -0.3", [] { return scaledWrite("-0.3", 10000); }, "-3000");
        row(
            "scale offset 0.123456", [] { return scaledWrite("0.123456", 100000); }, "12346");
        row(
            "not a number", [] { return scaledWrite("1,5", 10000); }, "0");
        row(
            "offset loaded", [] { return scaledLoad("-3000", 10000, 2); }, "-0.30");
        row(
            "crossover loaded", [] { return scaledLoad("20000", 10000, 4); }, "2.0000");
        // Digital values in millionths of the full scale passed with the same Apply.
        row(
            "digital 12.3456789 of 1000", [] { return digitalWrite("12.3456789", "1000"); }, "12346");
        row(
            "digital at full scale 0", [] { return digitalWrite("5", "0"); }, "0");
        row(
            "digital at full scale garbage", [] { return digitalWrite("5", "x"); }, "0");
        row(
            "digital loaded", [] { return digitalLoad("12346", "1000"); }, "12.346000");
        row(
            "digital of garbage", [] { return digitalLoad("abc", "1000"); }, "0.000000");
        // Text items: shown with their decimals, compared after that rounding.
        row(
            "full scale loaded", [] { return textLoad(" 1000 ", 4); }, "1000.0000");
        row(
            "garbage loaded", [] { return textLoad("n/a", 2); }, "0.00");
        row(
            "10 read as 10.00004", [] { return yesNo(textDiffers("10.00004", 4, "10")); }, "taken");
        row(
            "0 read as 0.0001", [] { return yesNo(textDiffers("0.0001", 4, "0")); }, "flagged");
        row(
            "0 read as 0", [] { return yesNo(textDiffers("0", 4, "0.0")); }, "taken");
        row(
            "1.5 read as 1.51", [] { return yesNo(textDiffers("1.51", 2, "1.5")); }, "flagged");
        row(
            "scaled read back", [] { return yesNo(integerDiffers("12346", "12346")); }, "taken");
        row(
            "scaled read as a fraction", [] { return yesNo(integerDiffers("12346.0", "12346")); }, "flagged");
        // The selection: bit 0 port 1, bit 1 port 2; only the lowest bit of each argument counts.
        row(
            "both selected", [] { return QString::number(selectionBits(1, 1)); }, "3");
        row(
            "none selected", [] { return QString::number(selectionBits(0, 0)); }, "0");
        row(
            "port 2 alone", [] { return QString::number(selectionBits(0, 1)); }, "2");
        row(
            "only the lowest bits", [] { return QString::number(selectionBits(3, 2)); }, "1");
        row(
            "2 read: port 1", [] { return QString::number(selectionOf(2, 1)); }, "0");
        row(
            "2 read: port 2", [] { return QString::number(selectionOf(2, 2)); }, "1");
        row(
            "index of garbage", [] { return QString::number(index("2x")); }, "0");
        // The input checks.
        row(
            "scale 0.000123456", [] { return checkScaleValue("0.000123456"); }, "0.000123450");
        row(
            "scale 123.456789", [] { return checkScaleValue("123.456789"); }, "123.400000");
        row(
            "scale -12.3456", [] { return checkScaleValue("-12.3456"); }, "-12.3000");
        row(
            "scale empty", [] { return checkScaleValue(""); }, "");
        row(
            "digital check", [] { return checkDigitalValue("1000", "12.3456789"); }, "12.346000");
        row(
            "digital check, full scale 0", [] { return checkDigitalValue("0", "12"); }, "0.000000");
        row(
            "digital check, garbage input", [] { return checkDigitalValue("1000", "abc"); }, "0.000000");
    }
    void conversions()
    {
        QFETCH(Result, result);
        QFETCH(QString, expected);
        QCOMPARE(result(), expected);
    }

    void relativeComparison_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("two zeros") << 0.0 << -0.0 << true;
        QTest::newRow("zero and a small number") << 0.0 << 1e-300 << false;
        QTest::newRow("within 1e-12") << 1e6 << 1e6 + 1e-7 << true;
        QTest::newRow("beyond 1e-12") << 1.0 << 1.0 + 1e-11 << false;
        QTest::newRow("opposite signs") << 1.0 << -1.0 << false;
    }
    void relativeComparison()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, equal);
        QCOMPARE(relativelyEqual(a, b), equal);
        QCOMPARE(relativelyEqual(b, a), equal);
    }
};

QTEST_APPLESS_MAIN(TestSensorSetupExValues)
#include "tst_sensorsetupexvalues.moc"
