#pragma once

// The simulated valve's two processors in their serial boot loaders, byte by byte, with no
// port, thread or clock: ValveSimulator feeds it every received byte (under its lock) and sends
// what it answers, paced like a line. Strictly in lock step: every byte it sends waits for the
// worker's ACK before the next one goes out.
//
// Per processor: the boot loader echoes the auto-baud byte 0x41, then takes the kernel byte by
// byte, echoing each; the kernel starts after the kernel's zero block size (test kernels use the
// application image layout). The kernel echoes 0x41, checks and ACKs every command packet,
// answers an erase with a reply packet, and after a program or verify stream a status reply of
// four words (status, 0, 0, flash error). During a stream it sends its checksum (of every byte
// since the stream began) after the header, after every 128th word that does not end a block
// and at every block end. CPU1's reset hands the line to CPU2's boot loader; after CPU2's reset
// the valve waits for its reset button.
//
// Knobs:
//   setFault(fault)      one named fault (SimBootFault) at a worker step (ValveFirmwareUpgradeDef):
//     NoLockAnswer       the auto-baud lock of `step` (2/7: boot loader, 3/8: kernel) is not echoed
//     NoKernelEcho       kernel byte number `count` (from 0) of `step` (2/7) is not echoed
//     WrongKernelEcho    that kernel byte is echoed with its lowest bit flipped
//     NoPacketAck        the command packet of `step` gets no ACK
//     BadReplyChecksum   the reply packet of `step` (an erase or a status reply) has a wrong checksum
//     WrongReplyCommand  the reply packet of `step` carries the next command word
//     HeaderChecksum, Word128Checksum, BlockEndChecksum
//                        that checkpoint of `step`'s stream sends a wrong checksum
//     StatusError        the status reply of `step` carries `status` and `flash`
//     StopMidStream      after `count` bytes of `step`'s stream (kernel or image) it stops reading
//                        and answering until the next reset
//     RebootOld          at the start of `step` it leaves the boot loader and answers command lines
//                        again, with its old firmware
//     BadFlash           programming in `step` stores one byte wrong, so the verify answers 0x3000
// Read-outs: active(), waitingForReset(), updateComplete(), kernel(cpu), flash(cpu), bytesIn(),
// bytesOut(), checkpoints(), protocolErrors() (bytes it did not expect, such as a missing ACK).

#include "link/ValveFirmwareUpgradeImageWalk.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

enum class SimBootFault {
    None,
    NoLockAnswer,
    NoKernelEcho,
    WrongKernelEcho,
    NoPacketAck,
    BadReplyChecksum,
    WrongReplyCommand,
    HeaderChecksum,
    Word128Checksum,
    BlockEndChecksum,
    StatusError,
    StopMidStream,
    RebootOld,
    BadFlash
};

struct SimBootFaultSpec
{
    SimBootFault kind = SimBootFault::None;
    int step = 0;
    int count = 0;
    quint16 status = 0;
    quint16 flash = 0;
};

class SimBootLoader
{
public:
    // What one received byte makes the valve do.
    struct Output
    {
        QByteArray bytes; // to send, in order (an ACK and the first byte of a reply go together)
        bool locked = false; // a boot loader locked onto the line with this byte
    };

    SimBootLoader() = default;

    // The reset button with the boot switch up: CPU1's boot loader waits for the lock. What was
    // flashed stays; counters, kernels and the step start again.
    void enter();
    // The reset button with the switch down (or a reboot): normal operation.
    void leave();

    Output feed(quint8 byte);

    void setFault(const SimBootFaultSpec &fault) { mFault = fault; }

    bool active() const { return mStage != Stage::Off; }
    bool waitingForReset() const { return mStage == Stage::WaitReset; }
    // Both processors were programmed, verified and reset.
    bool updateComplete() const { return mComplete; }
    // The worker step (ValveFirmwareUpgradeDef) that the valve is in, as far as it can tell.
    int step() const { return mStep; }
    int cpu() const { return mCpu; }
    QByteArray kernel(int cpu) const { return mKernel[cpu == 2 ? 1 : 0]; }
    QByteArray flash(int cpu) const { return mFlash[cpu == 2 ? 1 : 0]; }
    qint64 bytesIn() const { return mBytesIn; }
    qint64 bytesOut() const { return mBytesOut; }
    int checkpoints() const { return mCheckpoints; }
    QStringList protocolErrors() const { return mErrors; }

private:
    SimBootLoader(const SimBootFaultSpec &fault, const QByteArray (&flash)[2]);

    enum class Stage { Off, BootLock, BootKernel, KernelIdle, Packet, Stream, Sending, WaitReset, Dead };

    Output feedPacket(quint8 byte);
    Output feedStream(quint8 byte);
    Output feedSending(quint8 byte);
    Output startSending(const QByteArray &bytes, bool packetAck, Stage after, const QByteArray &lead = QByteArray());
    Output takeCommand(quint16 command, const QByteArray &data);
    Output checkpoint(SimBootFault fault);
    QByteArray replyPacket(quint16 command, const QList<quint16> &words);
    bool faultHere(SimBootFault kind) const;
    void beginStep(int step);
    int kernelStep() const { return mCpu == 1 ? 2 : 7; }
    void error(const QString &text);
    Output send(Output out);

    Stage mStage = Stage::Off;
    int mCpu = 1;
    int mStep = 0;
    SimBootFaultSpec mFault;
    bool mComplete = false;

    QByteArray mKernel[2];
    QByteArray mFlash[2];
    bool mVerified[2] = {false, false};
    ValveFirmwareUpgradeImageWalk mLayout; // where a kernel or stream is in the image layout
    int mStreamBytes = 0;

    // A command packet coming in.
    QByteArray mPacket;
    // A stream after a program or verify command.
    quint16 mStreamCommand = 0;
    quint16 mStreamSum = 0;
    QByteArray mStream;
    // Bytes going out one at a time, each waiting for its ACK.
    QByteArray mPending;
    bool mPacketAck = false;
    bool mPacketAckSeen = false;
    Stage mAfter = Stage::KernelIdle;
    bool mResetAfter = false;

    qint64 mBytesIn = 0;
    qint64 mBytesOut = 0;
    int mCheckpoints = 0;
    QStringList mErrors;
};
