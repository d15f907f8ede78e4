#pragma once

// Firmware images made for tests and for trying an update by hand, in the boot loader's text
// format: byte values as hexadecimal tokens between separators. Nothing here comes from a real
// valve; kernels use the application image layout, so the simulated boot loader knows where a
// kernel ends (at its zero block size).
//
// Knobs (SimImageSpec):
//   blockWords     the words of each block, in order (127, 128, 129 ... to reach the checkpoints)
//   zeroBlock      end with a block size of 0 (a real image does; without it the file just ends)
//   separators     Spaces, Commas, Tabs, CrLf (one token a line), Control (STX, ETX and other
//                  control characters), Mixed (all of them, and both letter cases)
//   damage         CutInBlock (the file ends inside the first block), BadToken ("ZZ" in a block),
//                  LongToken ("1FF" in a block), Empty (a file of no bytes)
//   version        up to 15 characters in the header, taken by the simulated valve as its new
//                  firmware version once the image runs
//   seed           the data pattern

#include <QByteArray>
#include <QList>
#include <QString>

struct SimImageSpec
{
    enum Separators { Spaces, Commas, Tabs, CrLf, Control, Mixed };
    enum Damage { Intact, CutInBlock, BadToken, LongToken, Empty };

    QList<int> blockWords {128};
    bool zeroBlock = true;
    Separators separators = Spaces;
    Damage damage = Intact;
    QByteArray version;
    quint32 seed = 1;
};

class SimFirmwareImage
{
public:
    // The byte values the image stands for (of an intact image; damage changes only the text).
    static QByteArray bytes(const SimImageSpec &layout);
    static QByteArray text(const SimImageSpec &layout);
    static bool write(const QString &path, const SimImageSpec &layout);

    // Blocks of up to maxBlockWords words that make an image of exactly totalBytes bytes
    // (header, block sizes, addresses, words and the zero block size; at least 32).
    static QList<int> blocksForSize(int totalBytes, int maxBlockWords = 1024);

    // The version text in an image's header, empty when it holds none.
    static QByteArray versionOf(const QByteArray &imageBytes);

    // The four images of an update below baseDir, where the program looks for them:
    // firmware/kernel_cpu01.txt, firmware/kernel_cpu02.txt, qfcpua.dll and qfcpub.dll.
    struct Set
    {
        QString cpu1Kernel, cpu2Kernel, cpu1App, cpu2App;
    };
    static Set writeSet(const QString &baseDir, const SimImageSpec &kernel, const SimImageSpec &cpu1App,
                        const SimImageSpec &cpu2App);
};
