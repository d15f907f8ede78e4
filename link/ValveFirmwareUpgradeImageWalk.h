#pragma once

#include <QtGlobal>

// The way through an application image, byte by byte: a 22-byte header, then blocks of a
// word count, a 4-byte address and that many 16-bit words, until a word count of 0. Says after
// each byte what the sender does next; the header, counts and address are never interpreted.
class ValveFirmwareUpgradeImageWalk
{
public:
    static constexpr int kHeaderBytes = 22;
    // The valve's checksum is compared after every this many words of a block that do not end it.
    static constexpr int kCheckWords = 128;

    enum Event {
        None, // inside the header, a word count, an address or a word
        HeaderEnd, // checkpoint after the header
        Word, // a word that is no checkpoint: progress
        WordCheck, // the 128th, 256th ... word of a block that goes on: progress, then a checkpoint
        BlockEnd, // the block's last word: progress, a checkpoint, progress again
        End // a word count of 0: the image is complete
    };

    Event feed(quint8 byte);

    // The next byte would begin a word count: an image may end here.
    bool atBlockStart() const { return mPart == Count && mPartBytes == 0; }
    bool finished() const { return mPart == Done; }
    int blockWords() const { return mBlockWords; }

private:
    enum Part { Header, Count, Address, Words, Done };

    Part mPart = Header;
    int mPartBytes = 0;
    int mBlockWords = 0;
    int mWordsDone = 0;
    quint8 mLowByte = 0;
};
