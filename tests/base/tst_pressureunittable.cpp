#include "base/PressureUnitTable.h"
#include "base/UnitUtilEnumDef.h"

#include <QtTest>

#include <cmath>

class TestPressureUnitTable : public QObject
{
    Q_OBJECT

    static QStringList names() { return {"Pa", "bar", "mbar", "ubar", "Torr", "mTorr", "atm", "psi", "psf"}; }

private slots:
    void sharedAndStable()
    {
        QCOMPARE(&pressureUnitTable(), &pressureUnitTable());
        QCOMPARE(PressureUnitTable::kUnitCount, int(UnitUtilEnumDef::PRESSURE_UNIT_PSF) + 1);
    }

    // The factors are rounded working values; a typo in any cell breaks the way back.
    void roundTripGivesTheValueBack()
    {
        const PressureUnitTable &t = pressureUnitTable();
        const double value = 123.456;
        for (int a = 0; a < PressureUnitTable::kUnitCount; ++a) {
            QCOMPARE(t.factor[a][a], 1.0);
            QCOMPARE(t.exponent[a][a], 0);
            for (int b = 0; b < PressureUnitTable::kUnitCount; ++b) {
                const double back = value * t.factor[a][b] * t.factor[b][a];
                QVERIFY2(
                    std::fabs(back - value) / value < 1e-3,
                    qPrintable(QStringLiteral("%1 -> %2 -> %1 gives %3").arg(names().at(a), names().at(b)).arg(back)));
            }
        }
    }

    void exponents_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("exponent");
        QTest::newRow("Pa->Torr") << 0 << 4 << 0.007501 << -3;
        QTest::newRow("Torr->Pa") << 4 << 0 << 133.32 << 2;
        QTest::newRow("Pa->atm") << 0 << 6 << 9.869e-06 << -6;
        QTest::newRow("atm->ubar") << 6 << 3 << 1013250.0 << 6;
        QTest::newRow("bar->mTorr") << 1 << 5 << 750100.0 << 5;
        QTest::newRow("Pa->bar exact power") << 0 << 1 << 1e-05 << -5;
        QTest::newRow("mbar->bar exact power") << 2 << 1 << 0.001 << -3;
        QTest::newRow("ubar->mbar exact power") << 3 << 2 << 0.001 << -3;
        QTest::newRow("atm->Torr") << 6 << 4 << 760.002 << 2;
        QTest::newRow("psf->psi") << 8 << 7 << 0.006944 << -3;
        QTest::newRow("psi->psf") << 7 << 8 << 144.0 << 2;
    }
    void exponents()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, factor);
        QFETCH(int, exponent);
        QCOMPARE(pressureUnitTable().factor[from][to], factor);
        QCOMPARE(pressureUnitTable().exponent[from][to], exponent);
    }

    // Every exponent is the power of ten of its factor's leading digit.
    void everyExponentMatchesItsFactor()
    {
        const PressureUnitTable &t = pressureUnitTable();
        for (int a = 0; a < PressureUnitTable::kUnitCount; ++a) {
            for (int b = 0; b < PressureUnitTable::kUnitCount; ++b) {
                const double lead = t.factor[a][b] / std::pow(10.0, t.exponent[a][b]);
                QVERIFY2(lead >= 1.0 - 1e-12 && lead < 10.0, qPrintable(QStringLiteral("%1,%2").arg(a).arg(b)));
            }
        }
    }

    void outOfRangeCellsConvertOneToOne()
    {
        const PressureUnitTable &t = pressureUnitTable();
        QCOMPARE(t.factorAt(UnitUtilEnumDef::PRESSURE_UNIT_VOLT, 0), 1.0);
        QCOMPARE(t.factorAt(0, -1), 1.0);
        QCOMPARE(t.exponentAt(0, 9), 0);
        QCOMPARE(t.factorAt(4, 0), 133.32);
    }

    void nameAndIndexBothWays()
    {
        for (int i = 0; i < PressureUnitTable::kUnitCount; ++i) {
            QCOMPARE(pressureUnitName(i), names().at(i));
            QCOMPARE(pressureUnitIndex(pressureUnitName(i)), i);
        }
    }

    void indexOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("wrong case") << "PA" << -1;
        QTest::newRow("torr lower case") << "torr" << -1;
        QTest::newRow("mTorr not Torr") << "mTorr" << 5;
        QTest::newRow("Torr") << "Torr" << 4;
        QTest::newRow("mbar not bar") << "mbar" << 2;
        QTest::newRow("prefix Pa") << "Pascal" << 0;
        QTest::newRow("prefix bar") << "bar(a)" << 1;
        QTest::newRow("psia") << "psia" << 7;
        QTest::newRow("leading blank") << " Pa" << -1;
        QTest::newRow("voltage") << "V" << -1;
    }
    void indexOfText()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(pressureUnitIndex(text), index);
    }

    void nameOfIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("-1") << -1 << QString();
        QTest::newRow("volt") << int(UnitUtilEnumDef::PRESSURE_UNIT_VOLT) << QString();
        QTest::newRow("mvolt") << int(UnitUtilEnumDef::PRESSURE_UNIT_MVOLT) << QString();
        QTest::newRow("psf") << int(UnitUtilEnumDef::PRESSURE_UNIT_PSF) << "psf";
        QTest::newRow("ubar") << int(UnitUtilEnumDef::PRESSURE_UNIT_UBAR) << "ubar";
    }
    void nameOfIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(pressureUnitName(index), name);
    }
};

QTEST_GUILESS_MAIN(TestPressureUnitTable)
#include "tst_pressureunittable.moc"
