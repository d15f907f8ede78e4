// The simulated valve's boot mode: the switch, the reset button and the byte pump between the
// pty and SimBootLoader.
#include "sim/SimFirmwareImage.h"
#include "sim/ValveSimulator.h"

#include <termios.h>

#include <chrono>
#include <thread>

namespace {

constexpr int kBootBaud = 19200;

void sleepUntilMonoUs(qint64 us)
{
    // steady_clock is CLOCK_MONOTONIC here, the clock of monoUs().
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::microseconds(us)));
}

int baudOf(speed_t code)
{
    switch (code) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

} // namespace

ValveSimulator::LineSettings ValveSimulator::lineSettings() const
{
    LineSettings line;
    termios tio;
    if (mSlave < 0 || tcgetattr(mSlave, &tio) != 0)
        return line;
    line.baud = baudOf(cfgetispeed(&tio));
    const tcflag_t size = tio.c_cflag & CSIZE;
    line.dataBits = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
    line.stopBits = (tio.c_cflag & CSTOPB) ? 2 : 1;
    line.parity = (tio.c_cflag & PARENB) != 0;
    return line;
}

void ValveSimulator::setBootSwitch(bool up)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mBootSwitchUp = up;
}

void ValveSimulator::pressResetButton()
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mBootSwitchUp) {
        mBoot.enter();
        mLockSettings.clear();
        return;
    }
    // A complete update runs the new firmware: the version is the one in CPU1's image header.
    if (mBoot.updateComplete()) {
        const QByteArray version = SimFirmwareImage::versionOf(mBoot.flash(1));
        if (!version.isEmpty())
            mModel.state().firmwareVersion = version;
    }
    mBoot.leave();
}

bool ValveSimulator::inBootLoader() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mBoot.active();
}

void ValveSimulator::withBootLoader(const std::function<void(SimBootLoader &)> &fn)
{
    std::lock_guard<std::mutex> lock(mMutex);
    fn(mBoot);
}

QList<ValveSimulator::LineSettings> ValveSimulator::bootLockSettings() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mLockSettings;
}

QByteArray ValveSimulator::feedBootLoader(const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        SimBootLoader::Output out;
        int baud;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (!mBoot.active())
                return bytes.mid(i); // it rebooted: the rest is for the command-line reader
            // A boot loader locks at 19200 baud only; at any other rate a byte is noise to it.
            const LineSettings line = lineSettings();
            if (line.baud != kBootBaud)
                continue;
            out = mBoot.feed(quint8(bytes.at(i)));
            if (out.locked)
                mLockSettings << line;
            baud = mBaud;
        }
        if (baud <= 0) {
            writeAll(out.bytes); // unpaced: an ACK and the first reply byte leave in one chunk
            continue;
        }
        // One line, one byte at a time: each byte either way takes 10 bit times (8N1).
        const qint64 charNs = qint64(1.0e10 / baud);
        mLineFreeNs = std::max(mLineFreeNs, monoUs() * 1000) + charNs;
        for (char c : out.bytes) {
            mLineFreeNs += charNs;
            sleepUntilMonoUs(mLineFreeNs / 1000);
            writeAll(QByteArray(1, c));
        }
    }
    return QByteArray();
}
