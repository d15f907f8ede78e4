#include "sim/SimFirmwareImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int kHeaderBytes = 22;
constexpr int kVersionAt = 2;
constexpr int kVersionBytes = 15;

void appendWord(QByteArray &b, int word)
{
    b.append(char(word & 0xFF));
    b.append(char((word >> 8) & 0xFF));
}

QByteArray separator(SimImageSpec::Separators style, int index, bool lineEnd)
{
    switch (style) {
    case SimImageSpec::Spaces: return lineEnd ? "\n" : " ";
    case SimImageSpec::Commas: return lineEnd ? ",\r\n" : ", ";
    case SimImageSpec::Tabs: return lineEnd ? "\t\n" : "\t";
    case SimImageSpec::CrLf: return "\r\n";
    case SimImageSpec::Control: return lineEnd ? "\x03\r\n\x02" : QByteArray(1, char(index % 2 ? 0x1F : 0x7F));
    case SimImageSpec::Mixed: break;
    }
    static const char *mixed[] = {" ", ",", "\t", "\r\n", "  ,\t", "\x1A", ";", "\n\n"};
    return mixed[index % 8];
}

} // namespace

QByteArray SimFirmwareImage::bytes(const SimImageSpec &layout)
{
    QByteArray b;
    appendWord(b, 0x08AA);
    b.append(layout.version.left(kVersionBytes).leftJustified(kVersionBytes, '\0'));
    b.append(QByteArray(kHeaderBytes - b.size(), '\0'));
    quint32 x = layout.seed * 2654435761u + 1;
    quint32 address = 0x080000;
    for (int words : layout.blockWords) {
        appendWord(b, words);
        appendWord(b, int(address & 0xFFFF));
        appendWord(b, int(address >> 16));
        for (int i = 0; i < 2 * words; ++i) {
            x = x * 1103515245u + 12345u;
            b.append(char(x >> 16));
        }
        address += quint32(words);
    }
    if (layout.zeroBlock)
        appendWord(b, 0);
    return b;
}

QByteArray SimFirmwareImage::text(const SimImageSpec &layout)
{
    if (layout.damage == SimImageSpec::Empty)
        return QByteArray();
    QByteArray values = bytes(layout);
    // Damage sits in the first block's words, after header, size and address.
    const int inBlock = kHeaderBytes + 6 + 1;
    if (layout.damage == SimImageSpec::CutInBlock)
        values.truncate(std::min(values.size() - 1, inBlock));
    QByteArray out;
    if (layout.separators == SimImageSpec::Control)
        out.append('\x02');
    for (int i = 0; i < values.size(); ++i) {
        QByteArray token = QByteArray::number(quint8(values.at(i)), 16).rightJustified(2, '0');
        if (layout.separators == SimImageSpec::Mixed ? i % 3 == 0 : false)
            token = token.toUpper();
        if (i == inBlock && layout.damage == SimImageSpec::BadToken)
            token = "ZZ";
        if (i == inBlock && layout.damage == SimImageSpec::LongToken)
            token = "1FF";
        out.append(token);
        const bool last = i == values.size() - 1;
        if (!last || layout.separators != SimImageSpec::Spaces)
            out.append(separator(layout.separators, i, (i + 1) % 16 == 0 || last));
    }
    return out;
}

bool SimFirmwareImage::write(const QString &path, const SimImageSpec &layout)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text(layout));
    return file.commit();
}

QList<int> SimFirmwareImage::blocksForSize(int totalBytes, int maxBlockWords)
{
    QList<int> blocks;
    int left = std::max(32, totalBytes) - kHeaderBytes - 2; // the zero block size ends it
    while (left > 0) {
        // A block costs 6 bytes of size and address besides its words; never leave a stub under 8.
        int words = std::min(maxBlockWords, (left - 6) / 2);
        if (left - (6 + 2 * words) > 0 && left - (6 + 2 * words) < 8)
            words -= 4;
        blocks << words;
        left -= 6 + 2 * words;
    }
    return blocks;
}

QByteArray SimFirmwareImage::versionOf(const QByteArray &imageBytes)
{
    if (imageBytes.size() < kHeaderBytes)
        return QByteArray();
    QByteArray v = imageBytes.mid(kVersionAt, kVersionBytes);
    const int nul = v.indexOf('\0');
    if (nul >= 0)
        v.truncate(nul);
    for (char c : v)
        if (c < 0x20 || c > 0x7E)
            return QByteArray();
    return v;
}

SimFirmwareImage::Set SimFirmwareImage::writeSet(const QString &baseDir, const SimImageSpec &kernel,
                                                 const SimImageSpec &cpu1App, const SimImageSpec &cpu2App)
{
    Set set {baseDir + "/firmware/kernel_cpu01.txt", baseDir + "/firmware/kernel_cpu02.txt", baseDir + "/qfcpua.dll",
             baseDir + "/qfcpub.dll"};
    SimImageSpec k2 = kernel;
    k2.seed = kernel.seed + 100;
    write(set.cpu1Kernel, kernel);
    write(set.cpu2Kernel, k2);
    write(set.cpu1App, cpu1App);
    write(set.cpu2App, cpu2App);
    return set;
}
