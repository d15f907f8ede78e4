// The byte-level parts of the firmware transfer, with no port: image tokens, command packets,
// reply checks, status texts, the walk through an application image, the image check and the
// worker's pauses.
#include "link/ValveFirmwareUpgradeDef.h"
#include "link/ValveFirmwareUpgradeImage.h"
#include "link/ValveFirmwareUpgradeImageWalk.h"
#include "link/ValveFirmwareUpgradePacket.h"
#include "link/ValveFirmwareUpgradeReply.h"
#include "link/ValveFirmwareUpgradeWorker.h"
#include "sim/SimFirmwareImage.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using Packet = ValveFirmwareUpgradePacket;
using Walk = ValveFirmwareUpgradeImageWalk;

Q_DECLARE_METATYPE(SimImageSpec)

namespace {

// Every token of a text: the bytes, whether each is a proper one, and the character count after each.
struct Tokens
{
    QByteArray bytes;
    QString proper;
    QStringList counts;
};

Tokens tokenize(const QByteArray &text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    Tokens t;
    qint64 count = 0;
    ValveFirmwareUpgradeImage::Token token;
    while (ValveFirmwareUpgradeImage::nextToken(buffer, count, token)) {
        t.bytes.append(char(token.byte));
        t.proper.append(token.isByte ? '1' : '0');
        t.counts << QString::number(count);
    }
    t.counts << QString::number(count); // after the last, failing read
    return t;
}

SimImageSpec layout(QList<int> blocks, SimImageSpec::Separators sep = SimImageSpec::Spaces,
                    SimImageSpec::Damage damage = SimImageSpec::Intact, bool zeroBlock = true)
{
    SimImageSpec s;
    s.blockWords = blocks;
    s.separators = sep;
    s.damage = damage;
    s.zeroBlock = zeroBlock;
    return s;
}

} // namespace

class TestFirmwareBytes : public QObject
{
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void commandPackets_data();
    void commandPackets();
    void replyPackets_data();
    void replyPackets();
    void statusTexts_data();
    void statusTexts();
    void checkpoints_data();
    void checkpoints();
    void imageCheck_data();
    void imageCheck();
    void imageCheckEdges_data();
    void imageCheckEdges();
    void defaultTiming();
    void pauseNeverCutShort();
};

void TestFirmwareBytes::tokens_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("proper");
    QTest::addColumn<QString>("counts");

    QTest::newRow("example, last token without a line end")
        << QByteArray("AA 08, 0a\n1B") << QByteArray::fromHex("aa080a1b") << "1111"
        << "3,6,10,12,12";
    QTest::newRow("line end after the last token") << QByteArray("AA 08\n") << QByteArray::fromHex("aa08") << "11"
                                                   << "3,6,6";
    QTest::newRow("three digits keep the low byte") << QByteArray("1FF") << QByteArray::fromHex("ff") << "0"
                                                    << "3,3";
    QTest::newRow("no hexadecimal number gives 0x00") << QByteArray("ZZ 1g") << QByteArray::fromHex("0000") << "00"
                                                      << "3,5,5";
    QTest::newRow("STX and ETX") << QByteArray("\x02"
                                               "AA\x03\x02"
                                               "0B\x03")
                                 << QByteArray::fromHex("aa0b") << "11"
                                 << "4,8,8";
    QTest::newRow("tabs and CR LF") << QByteArray("\t\tAA\t\r\nbb\r\n") << QByteArray::fromHex("aabb") << "11"
                                    << "5,10,11";
    QTest::newRow("other bytes separate") << QByteArray("AA\xc3\xa9-7;f") << QByteArray::fromHex("aa070f") << "111"
                                          << "3,7,8,8";
    QTest::newRow("only separators") << QByteArray(" ,\r\n\t") << QByteArray() << ""
                                     << "5";
    QTest::newRow("empty") << QByteArray() << QByteArray() << ""
                           << "0";
}

void TestFirmwareBytes::tokens()
{
    QFETCH(QByteArray, text);
    const Tokens t = tokenize(text);
    QTEST(t.bytes, "bytes");
    QTEST(t.proper, "proper");
    QTEST(t.counts.join(','), "counts");
}

void TestFirmwareBytes::commandPackets_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("packet");

    const QByteArray erase = Packet::eraseData();
    QTest::newRow("program CPU1") << int(Packet::ProgramCpu1) << QByteArray()
                                  << QByteArray::fromHex("e41b000000010100 1be4");
    QTest::newRow("erase CPU1") << int(Packet::EraseCpu1) << erase
                                << QByteArray::fromHex("e41b04000003ff3f00004101 1be4");
    QTest::newRow("reset CPU1") << int(Packet::ResetCpu1) << QByteArray()
                                << QByteArray::fromHex("e41b000007000700 1be4");
    QTest::newRow("verify CPU1") << int(Packet::VerifyCpu1) << QByteArray()
                                 << QByteArray::fromHex("e41b000000050500 1be4");
    QTest::newRow("program CPU2") << int(Packet::ProgramCpu2) << QByteArray()
                                  << QByteArray::fromHex("e41b000000020200 1be4");
    QTest::newRow("erase CPU2") << int(Packet::EraseCpu2) << erase
                                << QByteArray::fromHex("e41b04000004ff3f00004201 1be4");
    QTest::newRow("verify CPU2") << int(Packet::VerifyCpu2) << QByteArray()
                                 << QByteArray::fromHex("e41b000000060600 1be4");
    QTest::newRow("reset CPU2") << int(Packet::ResetCpu2) << QByteArray()
                                << QByteArray::fromHex("e41b000020002000 1be4");
}

void TestFirmwareBytes::commandPackets()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QTEST(Packet::command(quint16(command), data), "packet");
}

void TestFirmwareBytes::replyPackets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // "done", "bad" or "more" (cut short), then the command and data of a done packet.
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("data");
    // badText() after "bad", missingText() after "more".
    QTest::addColumn<QString>("text");

    QTest::newRow("good") << QByteArray::fromHex("e41b 0400 0003 0010 0000 1300 1be4") << "done" << 0x0300 << "1000,0"
                          << "";
    QTest::newRow("no data") << QByteArray::fromHex("e41b 0000 0700 0700 1be4") << "done" << 0x0007 << ""
                             << "";
    QTest::newRow("wrong header") << QByteArray::fromHex("e51b 0400 0003 0010 0000 1300 1be4") << "bad" << 0 << ""
                                  << "getPacket : can not found STX";
    QTest::newRow("wrong checksum, header and footer right")
        << QByteArray::fromHex("e41b 0400 0003 0010 0000 1400 1be4") << "bad" << 0 << ""
        << "getPacket : checksum error, dataChecksum = 19, recievedChecksum = 20";
    QTest::newRow("wrong footer") << QByteArray::fromHex("e41b 0400 0003 0010 0000 1300 1be5") << "bad" << 0 << ""
                                  << "getPacket : can not found ETX";
    // The reader takes it; the caller refuses it for its command, with no line of the reader's.
    QTest::newRow("another command word")
        << QByteArray::fromHex("e41b 0400 0004 0010 0000 1400 1be4") << "done" << 0x0400 << "1000,0"
        << "";
    QTest::newRow("odd length reads length / 2 words")
        << QByteArray::fromHex("e41b 0500 0001 0010 0200 1300 1be4") << "done" << 0x0100 << "1000,2"
        << "";
    QTest::newRow("cut in the body") << QByteArray::fromHex("e41b 0800 0001 0010") << "more" << 0 << ""
                                     << "getPacket : can not found packet body";
    QTest::newRow("cut before the length") << QByteArray::fromHex("e41b") << "more" << 0 << ""
                                           << "getPacket : can not found packet length";
}

void TestFirmwareBytes::replyPackets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, result);
    ValveFirmwareUpgradeReply reply;
    ValveFirmwareUpgradeReply::Result r = ValveFirmwareUpgradeReply::More;
    for (int i = 0; i + 1 < bytes.size() && r == ValveFirmwareUpgradeReply::More; i += 2)
        r = reply.feed(quint16(quint8(bytes.at(i)) | quint8(bytes.at(i + 1)) << 8));
    const char *names[] = {"more", "done", "bad"};
    QCOMPARE(QString(names[r]), result);
    if (r == ValveFirmwareUpgradeReply::Done) {
        QTEST(int(reply.command()), "command");
        QStringList words;
        for (quint16 w : reply.data())
            words << QString::number(w, 16);
        QTEST(words.join(','), "data");
        QVERIFY(reply.badText().isEmpty());
    } else {
        QTEST(r == ValveFirmwareUpgradeReply::Bad ? reply.badText() : reply.missingText(), "text");
    }
}

void TestFirmwareBytes::statusTexts_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<QString>("failure");

    QTest::newRow("success whatever the flash word") << 0x0100 << QList<int> {0x1000, 0, 0, 0xE000} << "";
    QTest::newRow("verify error, flash 0")
        << 0x0500 << QList<int> {0x3000, 0, 0, 0} << "ERROR Status: VERIFY_ERROR<br>Error not recognized";
    QTest::newRow("blank") << 0x0100 << QList<int> {0x2000, 9, 9, 0x7000}
                           << "ERROR Status: BLANK_ERROR<br>Flash API Error: Incorrect Data Buffer Length";
    QTest::newRow("program") << 0x0200 << QList<int> {0x4000, 0, 0, 0x8000}
                             << "ERROR Status: PROGRAM_ERROR<br>Flash API Error: Incorrect ECC Buffer Length";
    QTest::newRow("command") << 0x0200 << QList<int> {0x5000, 0, 0, 0x9000}
                             << "ERROR Status: COMMAND_ERROR<br>Flash API Error: Data ECC Buffer Length Mismatch";
    QTest::newRow("unlock") << 0x0600 << QList<int> {0x6000, 0, 0, 0xA000}
                            << "ERROR Status: UNLOCK_ERROR<br>Flash API Error: Flash Registers not Writable";
    QTest::newRow("other status") << 0x0600 << QList<int> {0x1001, 0, 0, 0xB000}
                                  << "ERROR Status: Not Recognized Error<br>Flash API Error: Feature not Available";
    QTest::newRow("invalid address") << 0x0100 << QList<int> {0x4000, 0, 0, 0xC000, 7}
                                     << "ERROR Status: PROGRAM_ERROR<br>Flash API Error: Invalid Address";
    QTest::newRow("invalid CPU") << 0x0100 << QList<int> {0x4000, 0, 0, 0xD000}
                                 << "ERROR Status: PROGRAM_ERROR<br>Flash API Error: Invalid CPUID";
    QTest::newRow("failure") << 0x0100 << QList<int> {0x4000, 0, 0, 0xE000}
                             << "ERROR Status: PROGRAM_ERROR<br>Flash API Error: Failure";
    QTest::newRow("three words fail the step even with success")
        << 0x0500 << QList<int> {0x1000, 0, 0} << "Command [1280] error";
    QTest::newRow("no words") << 0x0200 << QList<int> {} << "Command [512] error";
}

void TestFirmwareBytes::statusTexts()
{
    QFETCH(int, command);
    QFETCH(QList<int>, words);
    QList<quint16> data;
    for (int w : words)
        data << quint16(w);
    QTEST(Packet::statusFailure(quint16(command), data), "failure");
}

void TestFirmwareBytes::checkpoints_data()
{
    QTest::addColumn<QList<int>>("blocks");
    // Every event but Word, as kind@bytes fed so far: H header, C mid-block check, B block end, Z zero size.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("wordEvents");

    // The first block's words start after 22 header, 2 size and 4 address bytes.
    QTest::newRow("127 words: the block end only") << QList<int> {127} << "H@22 B@282 Z@284" << 126;
    QTest::newRow("128 words: once, at the block end") << QList<int> {128} << "H@22 B@284 Z@286" << 127;
    QTest::newRow("129 words: after 128 and at 129") << QList<int> {129} << "H@22 C@284 B@286 Z@288" << 127;
    QTest::newRow("256 words: 256 is the block end") << QList<int> {256} << "H@22 C@284 B@540 Z@542" << 254;
    QTest::newRow("two blocks") << QList<int> {129, 2} << "H@22 C@284 B@286 B@296 Z@298" << 128;
}

void TestFirmwareBytes::checkpoints()
{
    QFETCH(QList<int>, blocks);
    SimImageSpec s;
    s.blockWords = blocks;
    const QByteArray bytes = SimFirmwareImage::bytes(s);
    Walk walk;
    QStringList events;
    int words = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        const Walk::Event e = walk.feed(quint8(bytes.at(i)));
        QCOMPARE(walk.atBlockStart(), e == Walk::HeaderEnd || e == Walk::BlockEnd);
        if (e == Walk::Word)
            ++words;
        else if (e != Walk::None)
            events << QStringLiteral("%1@%2").arg(QString(" HxCBZ"[e])).arg(i + 1);
    }
    QVERIFY(walk.finished());
    QTEST(events.join(' '), "events");
    QTEST(words, "wordEvents");
}

void TestFirmwareBytes::imageCheck_data()
{
    QTest::addColumn<SimImageSpec>("image");
    QTest::addColumn<bool>("application");
    // "" when the image may be sent, else the failure text before the path.
    QTest::addColumn<QString>("failure");

    using S = SimImageSpec;
    const QList<int> blocks {127, 128, 129};
    QTest::newRow("spaces") << layout(blocks) << true << "";
    QTest::newRow("commas") << layout(blocks, S::Commas) << true << "";
    QTest::newRow("tabs") << layout(blocks, S::Tabs) << true << "";
    QTest::newRow("CR LF") << layout(blocks, S::CrLf) << true << "";
    QTest::newRow("control characters") << layout(blocks, S::Control) << true << "";
    QTest::newRow("mixed") << layout(blocks, S::Mixed) << true << "";
    QTest::newRow("no zero block size") << layout(blocks, S::Spaces, S::Intact, false) << true << "";
    QTest::newRow("no zero block size, line end after") << layout(blocks, S::CrLf, S::Intact, false) << true << "";
    QTest::newRow("cut inside a block") << layout(blocks, S::Spaces, S::CutInBlock) << true << "invalid image : ";
    QTest::newRow("bad token") << layout(blocks, S::Commas, S::BadToken) << true << "invalid image : ";
    QTest::newRow("three-digit token") << layout(blocks, S::Tabs, S::LongToken) << true << "invalid image : ";
    QTest::newRow("empty") << layout(blocks, S::Spaces, S::Empty) << true << "open failed : ";
    QTest::newRow("kernel") << layout({40}) << false << "";
    QTest::newRow("kernel cut: a kernel is not interpreted") << layout({40}, S::Spaces, S::CutInBlock) << false << "";
    QTest::newRow("kernel with a bad token") << layout({40}, S::Mixed, S::BadToken) << false << "invalid image : ";
    QTest::newRow("empty kernel") << layout({40}, S::Spaces, S::Empty) << false << "open failed : ";
}

void TestFirmwareBytes::imageCheck()
{
    QFETCH(SimImageSpec, image);
    QFETCH(bool, application);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath("image.txt");
    QVERIFY(SimFirmwareImage::write(path, image));
    QString reason;
    QCOMPARE(ValveFirmwareUpgradeImage::check(path, application, &reason), failure.isEmpty() ? "" : failure + path);
    QCOMPARE(reason.isEmpty(), failure.isEmpty());
    // What the check passes is what the generator meant, token for token.
    if (failure.isEmpty() && image.damage == SimImageSpec::Intact)
        QCOMPARE(tokenize(SimFirmwareImage::text(image)).bytes, SimFirmwareImage::bytes(image));
}

void TestFirmwareBytes::imageCheckEdges_data()
{
    QTest::addColumn<QByteArray>("text"); // null: no file at all
    QTest::addColumn<bool>("application");
    QTest::addColumn<QString>("failure");

    QTest::newRow("missing application") << QByteArray() << true << "open failed : ";
    QTest::newRow("missing kernel") << QByteArray() << false << "open failed : ";
    QTest::newRow("header cut short") << QByteArray("AA 08 00 00\r\n") << true << "invalid image : ";
    QTest::newRow("separators only: an application with no header")
        << QByteArray(" \r\n") << true << "invalid image : ";
    QTest::newRow("separators only: a kernel sends nothing") << QByteArray(" \r\n") << false << "";
}

void TestFirmwareBytes::imageCheckEdges()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, application);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath("image.txt");
    if (!text.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QCOMPARE(ValveFirmwareUpgradeImage::check(path, application), failure.isEmpty() ? "" : failure + path);
}

void TestFirmwareBytes::defaultTiming()
{
    using Def = ValveFirmwareUpgradeDef;
    QCOMPARE(ValveFirmwareUpgradeWorker::byteTimeoutMs(), 10000);
    QCOMPARE(ValveFirmwareUpgradeWorker::pauseAfterMs(Def::READY), 1000);
    QCOMPARE(ValveFirmwareUpgradeWorker::pauseAfterMs(Def::CONNECT_SERIAL), 1000);
    QCOMPARE(ValveFirmwareUpgradeWorker::pauseAfterMs(Def::CPU1_DN_KERNEL), 3006);
    QCOMPARE(ValveFirmwareUpgradeWorker::pauseAfterMs(Def::CPU2_DN_KERNEL), 3006);
    for (int step : {Def::CPU1_ERASE, Def::CPU1_DN_APP, Def::CPU1_VERIFY, Def::CPU1_RESET, Def::CPU2_ERASE,
                     Def::CPU2_DN_APP, Def::CPU2_VERIFY, Def::CPU2_RESET})
        QCOMPARE(ValveFirmwareUpgradeWorker::pauseAfterMs(step), 2000);
}

// The first step waits its whole pause after the command, never less: a coarse timer may fire
// 5 % early. A missing image then ends the update at once, so the step signals show the pause
// itself; the pauses are shortened tenfold so that a few updates give a few samples.
void TestFirmwareBytes::pauseNeverCutShort()
{
    using Def = ValveFirmwareUpgradeDef;
    ValveFirmwareUpgradeWorker::setPauseDivisorForTest(10);
    const auto restore = qScopeGuard([] { ValveFirmwareUpgradeWorker::setPauseDivisorForTest(1); });
    const qint64 pauseNs = ValveFirmwareUpgradeWorker::pauseAfterMs(Def::READY) * qint64(1000000);
    ValveFirmwareUpgradeWorker worker;
    QElapsedTimer clock;
    QList<qint64> stepNs;
    connect(&worker, &ValveFirmwareUpgradeWorker::signalEventChangedStep, this,
            [&] { stepNs << clock.nsecsElapsed(); });
    QSignalSpy result(&worker, &ValveFirmwareUpgradeWorker::signalEventResult);
    const QString missing = QStringLiteral("/nonexistent/image.txt");
    clock.start();
    for (int i = 0; i < 8; ++i) {
        stepNs.clear();
        worker.onCommandUpgrade(QStringLiteral("/dev/null"), 38400, 8, 1, 0, missing, missing, missing, missing);
        QVERIFY(result.wait(5000));
        QCOMPARE(stepNs.size(), 2);
        QVERIFY2(stepNs.at(1) - stepNs.at(0) >= pauseNs, qPrintable(QString("%1 ns").arg(stepNs.at(1) - stepNs.at(0))));
    }
}

QTEST_GUILESS_MAIN(TestFirmwareBytes)
#include "tst_firmwarebytes.moc"
