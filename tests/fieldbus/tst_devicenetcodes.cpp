#include "command/DeviceNetCodec.h"
#include "fieldbus/DeviceNetCodes.h"

#include <QtTest>

#include <cmath>

using namespace DeviceNetCodes;

// What the DeviceNet dialogs make of the module's texts and what they write: gains, unit
// codes, MAC ID, device and exception status.
class TestDeviceNetCodes : public QObject
{
    Q_OBJECT

private slots:
    void gainFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("gain");
        QTest::newRow("1.0, upper case") << "3F800000" << 1.0;
        QTest::newRow("1.0, lower case") << "3f800000" << 1.0;
        QTest::newRow("-2.0") << "C0000000" << -2.0;
        QTest::newRow("0.5") << "3f000000" << 0.5;
        QTest::newRow("seven digits") << "3F80000" << 0.0;
        QTest::newRow("nine digits") << "3F8000000" << 0.0;
        QTest::newRow("not hexadecimal") << "3F80000G" << 0.0;
        QTest::newRow("blank inside") << "3F80 000" << 0.0;
        QTest::newRow("sign") << "+3F80000" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void gainFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, gain);
        QCOMPARE(DeviceNetCodec::gainFromText(text), gain);
    }

    void gainToText_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.0") << 1.0 << "3f800000";
        QTest::newRow("-2.0") << -2.0 << "c0000000";
        QTest::newRow("0: leading zeros") << 0.0 << "00000000";
        QTest::newRow("tiny: leading zeros") << 1e-40 << "000116c2";
    }
    void gainToText()
    {
        QFETCH(double, gain);
        QFETCH(QString, text);
        QCOMPARE(DeviceNetCodec::gainToText(gain), text);
        QCOMPARE(DeviceNetCodec::gainFromText(text), double(float(gain)));
    }

    // The setup dialog shows and writes gains times 10000, as singles.
    void rangeScaling()
    {
        QCOMPARE(gainTextFromRange(10000), QString("3f800000"));
        QCOMPARE(rangeFromGainText("3F800000"), 10000.0);
        QCOMPARE(rangeFromGainText("C0000000"), -20000.0);
        QCOMPARE(rangeFromGainText("broken"), 0.0);
        // 0.1 is no single: what is shown reads back as the same text.
        const double shown = rangeFromGainText(gainTextFromRange(1000));
        QCOMPARE(gainTextFromRange(shown), gainTextFromRange(1000));
        QCOMPARE(gainDisplayText("3F800000"), QString("1.000"));
        QCOMPARE(gainDisplayText("C0000000"), QString("-2.000"));
    }

    void unitCodes_data()
    {
        QTest::addColumn<bool>("pressure");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::newRow("pressure counts") << true << 0 << "1001";
        QTest::newRow("pressure percent") << true << 1 << "1007";
        QTest::newRow("psi") << true << 2 << "1300";
        QTest::newRow("Torr") << true << 3 << "1301";
        QTest::newRow("mTorr") << true << 4 << "1302";
        QTest::newRow("bar") << true << 5 << "1307";
        QTest::newRow("mbar") << true << 6 << "1308";
        QTest::newRow("Pa") << true << 7 << "1309";
        QTest::newRow("atm") << true << 8 << "130b";
        QTest::newRow("position counts") << false << 0 << "1001";
        QTest::newRow("position percent") << false << 1 << "1007";
        QTest::newRow("degrees") << false << 2 << "1703";
    }
    void unitCodes()
    {
        QFETCH(bool, pressure);
        QFETCH(int, index);
        QFETCH(QString, code);
        QCOMPARE(pressure ? pressureUnitCode(index) : positionUnitCode(index), code);
        QCOMPARE(pressure ? pressureUnitFromCode(code.toUpper()) : positionUnitFromCode(code.toUpper()), index);
    }

    void unitEdges()
    {
        QCOMPARE(pressureUnitCode(9), QString("1001"));
        QCOMPARE(pressureUnitCode(-1), QString("1001"));
        QCOMPARE(positionUnitCode(3), QString("1001"));
        QCOMPARE(pressureUnitFromCode("130B"), 8);
        QCOMPARE(pressureUnitFromCode("1309"), 7);
        QCOMPARE(pressureUnitFromCode("1703"), 0); // a position unit
        QCOMPARE(positionUnitFromCode("1300"), 0);
        QCOMPARE(pressureUnitFromCode("xyz"), 0);
        QCOMPARE(unitName("130B"), QString("atm"));
        QCOMPARE(unitName("130b"), QString("atm"));
        QCOMPARE(unitName("1309"), QString("pa"));
        QCOMPARE(unitName("1703"), QString("degree"));
        QCOMPARE(unitName("1001"), QString("counts"));
        QCOMPARE(unitName("1234"), QString("unknow"));
        QCOMPARE(unitName("?"), QString("unknow"));
    }

    void macAndBaudrate()
    {
        QCOMPARE(macDisplayText(10), QString("10"));
        QCOMPARE(macDisplayText(5), QString("05"));
        QCOMPARE(macWriteText(10), QString("0a"));
        QCOMPARE(macWriteText(63), QString("3f"));
        ValveResponseInterfaceConfigDNetMacDto mac;
        DeviceNetCodec::mac("3F", mac);
        QCOMPARE(mac.mMacAddr, 63);
        DeviceNetCodec::mac("zz", mac);
        QCOMPARE(mac.mMacAddr, 0);
        QCOMPARE(baudrateWriteText(3), QString("03"));
        QCOMPARE(baudrateName(2), QString("500k"));
        QCOMPARE(baudrateName(7), QString());
    }

    void deviceStatus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << "01"
                           << "synchronization";
        QTest::newRow("2") << "02"
                           << "POSITION CONTROL";
        QTest::newRow("7") << "07"
                           << "LEARN";
        QTest::newRow("8") << "08"
                           << "undefined";
        QTest::newRow("C") << "0C"
                           << "power failure";
        QTest::newRow("E lower") << "0e"
                                 << "fatal error";
        QTest::newRow("0") << "00"
                           << "undefined";
        QTest::newRow("no number") << "x1"
                                   << "undefined";
    }
    void deviceStatus()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(deviceStatusName(code), name);
    }

    void exceptionBits()
    {
        QCOMPARE(exceptionStatus("81"), 0x81);
        QCOMPARE(exceptionStatus("08"), 0x08);
        QCOMPARE(exceptionStatus("no"), 0);
    }

    void digitalConfigCommand()
    {
        bool ok = false;
        QCOMPARE(DeviceNetCodec::digitalConfigCommand("s:2611", 2, 1, 0, &ok), QString("s:2611102000"));
        QVERIFY(ok);
        DeviceNetCodec::digitalConfigCommand("s:2601", 0, 0, 10, &ok);
        QVERIFY(!ok);
    }
};

QTEST_APPLESS_MAIN(TestDeviceNetCodes)
#include "tst_devicenetcodes.moc"
