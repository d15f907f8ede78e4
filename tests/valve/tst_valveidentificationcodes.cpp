#include "valve/ValveIdentificationCodes.h"

#include <QtTest>

namespace Codes = ValveIdentificationCodes;

// The ordering-code lists and the serial number read from and built out of them.
namespace {

// Model P, type I, sealing F, flange 080, contract F, body A, interface R2, power A, two
// sensors, versions 0, 0, G: the simulated valve's identification parameters.
const QList<int> kIndexes {1, 2, 1, 4, 1, 1, 3, 1, 2, 0, 0, 16};
const QString kDashed = QStringLiteral("P-I-F-080-F-A-R2-A-2-R00G-1A2B-00C0DE");

} // namespace

class TestValveIdentificationCodes : public QObject
{
    Q_OBJECT

private slots:
    // The eight catalogue lists start with "Unknown"; every entry starts with a code of its
    // list's width, and no two entries of a list share a code.
    void listsHoldDistinctCodes_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("catalogue");
        const int counts[] = {6, 4, 5, 11, 6, 6, 14, 7, 3, 36, 36, 36};
        const int widths[] = {1, 1, 1, 3, 1, 1, 2, 1, 1, 1, 1, 1};
        for (int list = 0; list < Codes::ListCount; ++list)
            QTest::addRow("list %d", list) << list << counts[list] << widths[list] << (list < Codes::QuantityOfSensors);
    }
    void listsHoldDistinctCodes()
    {
        QFETCH(int, list);
        QFETCH(int, count);
        QFETCH(int, width);
        QFETCH(bool, catalogue);
        const QStringList &entries = Codes::entries(list);
        QCOMPARE(entries.size(), count);
        QCOMPARE(Codes::codeWidth(list), width);
        QCOMPARE(entries.first() == QLatin1String("Unknown"), catalogue);
        QSet<QString> codes;
        for (int i = catalogue ? 1 : 0; i < entries.size(); ++i) {
            const QString code = Codes::code(list, i);
            QCOMPARE(code.size(), width);
            if (entries.at(i).size() > width)
                QVERIFY2(entries.at(i).mid(width).startsWith(" : "), qPrintable(entries.at(i)));
            QVERIFY2(!codes.contains(code), qPrintable(code));
            codes.insert(code);
        }
    }

    void versionCodesAreBase36()
    {
        QCOMPARE(Codes::code(Codes::Version01, 9), QStringLiteral("9"));
        QCOMPARE(Codes::code(Codes::Version02, 10), QStringLiteral("A"));
        QCOMPARE(Codes::code(Codes::Version03, 35), QStringLiteral("Z"));
        QCOMPARE(Codes::code(Codes::Version03, 36), QString());
        QVERIFY(Codes::entries(Codes::ListCount).isEmpty());
    }

    // A serial number, typed or as the valve keeps it, selects its entries; the text rebuilt
    // from them has the dashes where the valve ID has them.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QString>("productNumberEx");
        QTest::addColumn<QString>("rebuilt"); // with the extension
        QList<int> versionZ = kIndexes;
        versionZ[Codes::Version03] = 35;
        QTest::newRow("dashed") << kDashed << true << kIndexes << "00C0DE" << kDashed;
        QTest::newRow("as the valve keeps it")
            << "PIF080FAR2A2R00G1A2B00C0DE" << true << kIndexes << "00C0DE" << kDashed;
        QTest::newRow("blanks and dashes anywhere")
            << " P I-F 080 -FAR2A2 R00G 1A2B--00C0DE " << true << kIndexes << "00C0DE" << kDashed;
        QTest::newRow("20 characters") << "PIF080FAR2A2R00G1A2B" << true << kIndexes << "0000"
                                       << "P-I-F-080-F-A-R2-A-2-R00G-1A2B-0000";
        QTest::newRow("23 characters carry no extension") << "PIF080FAR2A2R00G1A2B00C" << true << kIndexes << "0000"
                                                          << "P-I-F-080-F-A-R2-A-2-R00G-1A2B-0000";
        QTest::newRow("24 characters") << "PIF080FAR2A2R00G1A2B00C0" << true << kIndexes << "00C0"
                                       << "P-I-F-080-F-A-R2-A-2-R00G-1A2B-00C0";
        QTest::newRow("version Z") << "PIF080FAR2A2R00Z1A2B" << true << versionZ << "0000"
                                   << "P-I-F-080-F-A-R2-A-2-R00Z-1A2B-0000";
        const QList<int> none;
        QTest::newRow("19 characters") << "PIF080FAR2A2R00G1A2" << false << none << ""
                                       << "";
        QTest::newRow("no R at 12") << "PIF080FAR2A2S00G1A2B" << false << none << ""
                                    << "";
        QTest::newRow("a code no entry has") << "QIF080FAR2A2R00G1A2B" << false << none << ""
                                             << "";
        QTest::newRow("a code in lower case") << "pIF080FAR2A2R00G1A2B" << false << none << ""
                                              << "";
        QTest::newRow("interface code not in the list") << "PIF080FAZZA2R00G1A2B" << false << none << ""
                                                        << "";
        QTest::newRow("Unknown as the model") << "UIF080FAR2A2R00G1A2B" << false << none << ""
                                              << "";
        QTest::newRow("Unknown as the flange") << "PIFUnkFAR2A2R00G1A2B" << false << none << ""
                                               << "";
        QTest::newRow("UNKNOWN as the flange") << "PIFUNKFAR2A2R00G1A2B" << false << none << ""
                                               << "";
        QTest::newRow("unknown as the flange") << "PIFunkFAR2A2R00G1A2B" << false << none << ""
                                               << "";
        QTest::newRow("product number in lower case") << "PIF080FAR2A2R00G1a2b" << false << none << ""
                                                      << "";
        QTest::newRow("product number not hex") << "PIF080FAR2A2R00G1G2B" << false << none << ""
                                                << "";
        QTest::newRow("extension not hex") << "PIF080FAR2A2R00G1A2B00X0DE" << false << none << ""
                                           << "";
        QTest::newRow("extension not hex past four") << "PIF080FAR2A2R00G1A2B00C0DZ" << false << none << ""
                                                     << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QList<int>, indexes);
        QFETCH(QString, productNumberEx);
        QFETCH(QString, rebuilt);
        Codes::Selection found;
        found.productNumber = QStringLiteral("untouched");
        QCOMPARE(Codes::parse(text, &found), ok);
        if (!ok) {
            QCOMPARE(found.productNumber, QStringLiteral("untouched"));
            return;
        }
        QCOMPARE(found.indexes, indexes);
        QCOMPARE(found.productNumber, QStringLiteral("1A2B"));
        QCOMPARE(found.productNumberEx, productNumberEx);
        QCOMPARE(Codes::build(found.indexes, found.productNumber, found.productNumberEx, true), rebuilt);
    }

    // The extension only while the valve has one; an entry is given by its leading characters,
    // "Unknown" too, and the product-number inputs' texts go in as they are.
    void build_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QString>("productNumber");
        QTest::addColumn<bool>("withEx");
        QTest::addColumn<QString>("text");
        QTest::newRow("with extension") << kIndexes << "1A2B" << true << kDashed;
        QTest::newRow("without extension") << kIndexes << "1A2B" << false << "P-I-F-080-F-A-R2-A-2-R00G-1A2B";
        QTest::newRow("all unknown") << QVector<int>(Codes::ListCount, 0).toList() << "0000" << false
                                     << "U-U-U-Unk-U-U-Un-U-0-R000-0000";
        QTest::newRow("last entries") << QList<int>({5, 3, 4, 10, 5, 5, 13, 6, 2, 35, 35, 35}) << "FFFF" << false
                                      << "X-S-M-400-A-T-CL-F-2-RZZZ-FFFF";
    }
    void build()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(QString, productNumber);
        QFETCH(bool, withEx);
        QFETCH(QString, text);
        QCOMPARE(Codes::build(indexes, productNumber, QStringLiteral("00C0DE"), withEx), text);
    }
};

QTEST_APPLESS_MAIN(TestValveIdentificationCodes)
#include "tst_valveidentificationcodes.moc"
