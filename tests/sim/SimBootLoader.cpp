#include "sim/SimBootLoader.h"

#include "link/ValveFirmwareUpgradeDef.h"
#include "link/ValveFirmwareUpgradePacket.h"

using Def = ValveFirmwareUpgradeDef;
using Packet = ValveFirmwareUpgradePacket;
using Walk = ValveFirmwareUpgradeImageWalk;

namespace {

void appendWord(QByteArray &b, quint16 word)
{
    b.append(char(word & 0xFF));
    b.append(char(word >> 8));
}

quint16 wordAt(const QByteArray &b, int i)
{
    return quint16(quint8(b.at(i)) | (quint8(b.at(i + 1)) << 8));
}

QString hex(int value)
{
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

void SimBootLoader::enter()
{
    *this = SimBootLoader {mFault, mFlash};
}

SimBootLoader::SimBootLoader(const SimBootFaultSpec &fault, const QByteArray (&flash)[2]) : mFault(fault)
{
    // Flash outlives a reset; everything else starts again from CPU1's boot loader.
    mFlash[0] = flash[0];
    mFlash[1] = flash[1];
    mStage = Stage::BootLock;
    mStep = Def::CPU1_DN_KERNEL;
}

void SimBootLoader::leave()
{
    mStage = Stage::Off;
}

void SimBootLoader::error(const QString &text)
{
    mErrors << QStringLiteral("CPU%1 step %2: %3").arg(mCpu).arg(mStep).arg(text);
}

bool SimBootLoader::faultHere(SimBootFault kind) const
{
    return mFault.kind == kind && mFault.step == mStep;
}

void SimBootLoader::beginStep(int step)
{
    mStep = step;
    if (faultHere(SimBootFault::RebootOld))
        leave();
}

SimBootLoader::Output SimBootLoader::send(Output out)
{
    mBytesOut += out.bytes.size();
    return out;
}

SimBootLoader::Output SimBootLoader::feed(quint8 byte)
{
    ++mBytesIn;
    switch (mStage) {
    case Stage::Off:
    case Stage::WaitReset:
    case Stage::Dead: return {};
    case Stage::BootLock:
        beginStep(kernelStep());
        if (!active())
            return {};
        if (byte != Packet::kAutoBaud) {
            error(QStringLiteral("%1 before the lock").arg(hex(byte)));
            return {};
        }
        if (faultHere(SimBootFault::NoLockAnswer))
            return {};
        mStage = Stage::BootKernel;
        mLayout = Walk();
        mStreamBytes = 0;
        mKernel[mCpu - 1].clear();
        return send({QByteArray(1, char(Packet::kAutoBaud)), true});
    case Stage::BootKernel: {
        if (faultHere(SimBootFault::StopMidStream) && mStreamBytes >= mFault.count) {
            mStage = Stage::Dead;
            return {};
        }
        const int index = mStreamBytes++;
        mKernel[mCpu - 1].append(char(byte));
        if (mLayout.feed(byte) == Walk::End)
            mStage = Stage::KernelIdle; // the kernel runs
        quint8 echo = byte;
        if (index == mFault.count && faultHere(SimBootFault::NoKernelEcho))
            return {};
        if (index == mFault.count && faultHere(SimBootFault::WrongKernelEcho))
            echo ^= 0x01;
        return send({QByteArray(1, char(echo))});
    }
    case Stage::KernelIdle:
        if (byte == Packet::kAutoBaud) {
            beginStep(mCpu == 1 ? Def::CPU1_ERASE : Def::CPU2_ERASE);
            if (!active() || faultHere(SimBootFault::NoLockAnswer))
                return {};
            return send({QByteArray(1, char(Packet::kAutoBaud))});
        }
        if (byte != 0xE4) {
            error(QStringLiteral("%1 where a packet should begin").arg(hex(byte)));
            return {};
        }
        mPacket = QByteArray(1, char(byte));
        mStage = Stage::Packet;
        return {};
    case Stage::Packet: return feedPacket(byte);
    case Stage::Stream: return feedStream(byte);
    case Stage::Sending: return feedSending(byte);
    }
    return {};
}

SimBootLoader::Output SimBootLoader::feedPacket(quint8 byte)
{
    mPacket.append(char(byte));
    if (mPacket.size() == 2 && byte != 0x1B) {
        error(QStringLiteral("a packet header E4 %1").arg(hex(byte)));
        mStage = Stage::KernelIdle;
        return {};
    }
    if (mPacket.size() < 6)
        return {};
    const int length = wordAt(mPacket, 2);
    if (length > 64) {
        error(QStringLiteral("a packet length of %1").arg(length));
        mStage = Stage::KernelIdle;
        return {};
    }
    if (mPacket.size() < 10 + length)
        return {};
    mStage = Stage::KernelIdle;
    const QByteArray body = mPacket.mid(4, 2 + length);
    // A damaged packet gets no ACK: the sender's ACK read runs out.
    if (wordAt(mPacket, 6 + length) != Packet::checksum(body) || wordAt(mPacket, 8 + length) != Packet::kFooter) {
        error(QStringLiteral("a damaged packet %1").arg(QString::fromLatin1(mPacket.toHex(' '))));
        return {};
    }
    return takeCommand(wordAt(mPacket, 4), body.mid(2));
}

SimBootLoader::Output SimBootLoader::takeCommand(quint16 command, const QByteArray &data)
{
    const bool one = mCpu == 1;
    int step = 0;
    if (command == (one ? Packet::EraseCpu1 : Packet::EraseCpu2) && data == Packet::eraseData())
        step = one ? Def::CPU1_ERASE : Def::CPU2_ERASE;
    else if (command == (one ? Packet::ProgramCpu1 : Packet::ProgramCpu2) && data.isEmpty())
        step = one ? Def::CPU1_DN_APP : Def::CPU2_DN_APP;
    else if (command == (one ? Packet::VerifyCpu1 : Packet::VerifyCpu2) && data.isEmpty())
        step = one ? Def::CPU1_VERIFY : Def::CPU2_VERIFY;
    else if (command == (one ? Packet::ResetCpu1 : Packet::ResetCpu2) && data.isEmpty())
        step = one ? Def::CPU1_RESET : Def::CPU2_RESET;
    if (step == 0) {
        error(QStringLiteral("command %1 is not this kernel's").arg(hex(command)));
        return {};
    }
    beginStep(step);
    if (!active() || faultHere(SimBootFault::NoPacketAck))
        return {};
    const QByteArray ack(1, char(Packet::kAck));
    switch (step) {
    case Def::CPU1_ERASE:
    case Def::CPU2_ERASE:
        mFlash[mCpu - 1].clear();
        mVerified[mCpu - 1] = false;
        // A quick valve: the reply's first byte follows the ACK at once.
        return startSending(replyPacket(command, {Packet::kStatusSuccess, 0}), true, Stage::KernelIdle, ack);
    case Def::CPU1_RESET:
        mCpu = 2;
        mStage = Stage::BootLock;
        return send({ack});
    case Def::CPU2_RESET:
        mStage = Stage::WaitReset;
        mComplete = mVerified[0] && mVerified[1];
        return send({ack});
    default:
        mStreamCommand = command;
        mStreamSum = 0;
        mStream.clear();
        mLayout = Walk();
        mStreamBytes = 0;
        mStage = Stage::Stream;
        return send({ack});
    }
}

QByteArray SimBootLoader::replyPacket(quint16 command, const QList<quint16> &words)
{
    if (faultHere(SimBootFault::WrongReplyCommand))
        command = quint16(command + 0x0100);
    QByteArray body;
    appendWord(body, command);
    for (quint16 w : words)
        appendWord(body, w);
    quint16 sum = Packet::checksum(body);
    if (faultHere(SimBootFault::BadReplyChecksum))
        sum = quint16(sum + 1);
    QByteArray packet;
    appendWord(packet, Packet::kHeader);
    appendWord(packet, quint16(2 * words.size()));
    packet.append(body);
    appendWord(packet, sum);
    appendWord(packet, Packet::kFooter);
    return packet;
}

SimBootLoader::Output SimBootLoader::startSending(const QByteArray &bytes, bool packetAck, Stage after,
                                                  const QByteArray &lead)
{
    mPending = bytes;
    mPacketAck = packetAck;
    mAfter = after;
    mStage = Stage::Sending;
    return send({lead + mPending.left(1)});
}

SimBootLoader::Output SimBootLoader::feedSending(quint8 byte)
{
    if (byte != Packet::kAck) {
        error(QStringLiteral("%1 where an ACK was due").arg(hex(byte)));
        return {};
    }
    if (!mPending.isEmpty()) {
        mPending.remove(0, 1);
        if (!mPending.isEmpty())
            return send({mPending.left(1)});
        if (mPacketAck)
            return {}; // one more ACK for the whole packet
    }
    mStage = mAfter;
    return {};
}

SimBootLoader::Output SimBootLoader::checkpoint(SimBootFault fault)
{
    ++mCheckpoints;
    quint16 sum = mStreamSum;
    if (faultHere(fault))
        sum = quint16(sum + 1);
    QByteArray bytes;
    appendWord(bytes, sum);
    return startSending(bytes, false, Stage::Stream);
}

SimBootLoader::Output SimBootLoader::feedStream(quint8 byte)
{
    if (faultHere(SimBootFault::StopMidStream) && mStreamBytes >= mFault.count) {
        mStage = Stage::Dead;
        return {};
    }
    ++mStreamBytes;
    mStreamSum = quint16(mStreamSum + byte);
    mStream.append(char(byte));
    switch (mLayout.feed(byte)) {
    case Walk::None:
    case Walk::Word: return {};
    case Walk::HeaderEnd: return checkpoint(SimBootFault::HeaderChecksum);
    case Walk::WordCheck: return checkpoint(SimBootFault::Word128Checksum);
    case Walk::BlockEnd: return checkpoint(SimBootFault::BlockEndChecksum);
    case Walk::End: break;
    }
    const int cpu = mCpu - 1;
    quint16 status = Packet::kStatusSuccess;
    quint16 flash = 0;
    const bool program = mStreamCommand == Packet::ProgramCpu1 || mStreamCommand == Packet::ProgramCpu2;
    if (program) {
        mFlash[cpu] = mStream;
        if (faultHere(SimBootFault::BadFlash))
            mFlash[cpu][mFlash[cpu].size() / 2] = char(mFlash[cpu].at(mFlash[cpu].size() / 2) ^ 0x01);
        mVerified[cpu] = false;
    } else if (mStream != mFlash[cpu]) {
        status = 0x3000;
    } else {
        mVerified[cpu] = true;
    }
    if (faultHere(SimBootFault::StatusError)) {
        status = mFault.status;
        flash = mFault.flash;
    }
    return startSending(replyPacket(mStreamCommand, {status, 0, 0, flash}), true, Stage::KernelIdle);
}
