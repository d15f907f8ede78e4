// Status lines parsed per second by the provider on one thread, beside the poll rate a
// 38400-baud line allows with the 10 ms monitoring cycle between polls. Run by hand:
// bench_statusparse [lines]
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerValveResponseMetaTypes();
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 200000;

    // Lines that change position, pressure and a flag each time, as a moving valve's do.
    QStringList lines;
    for (int i = 0; i < 64; ++i) {
        const QString digits = QString::number(i * 1000).rightJustified(6, QLatin1Char('0')) +
            QString::number(1000000 - i * 900).rightJustified(8, QLatin1Char('0')) + QStringLiteral("00050000") +
            QStringLiteral("1000") + QStringLiteral("01") + QLatin1Char(i % 2 ? '2' : '5') + QLatin1Char('0') +
            QString::number(i % 16, 16).toUpper() + QStringLiteral("0000") + QStringLiteral("00");
        lines << QStringLiteral("x:10") + digits;
    }

    ValveSProvider *p = ValveSProvider::getInstance();
    p->setLoadProgress(32);
    qint64 received = 0;
    QObject::connect(p, &ValveSProvider::signalEventReadedValveStatus, p,
                     [&received](ValveResponseValveStatusDto) { ++received; });

    ValveResponseDto reply;
    reply.mProvider = p;
    reply.mProcFunc = &ValveSProvider::staticProcReadValveStatus;
    reply.mRequester = p;
    reply.mRespPrefix = QStringLiteral("x:10");
    reply.mRespLen = 37;
    reply.mIsSucc = true;
    // Local times as the link stamps them, made outside the timed loop.
    QVector<QDateTime> times;
    const QDateTime t0 = QDateTime::currentDateTime();
    for (int i = 0; i < 1024; ++i)
        times << t0.addMSecs(i * 10);

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        reply.mResponse = lines.at(i % lines.size());
        reply.mTime = times.at(i % times.size());
        p->onResponseData(reply);
    }
    const double providerSec = timer.nsecsElapsed() / 1e9;

    timer.restart();
    ValveResponseValveStatusDto record;
    qint64 sink = 0;
    for (int i = 0; i < count; ++i) {
        const QString &line = lines.at(i % lines.size());
        if (ValveReplyParsers::isValveStatusLine(line))
            ValveReplyParsers::valveStatus(line.mid(4).trimmed(), record);
        sink += record.mCurrPosition;
    }
    const double parserSec = timer.nsecsElapsed() / 1e9;

    // 10 bits per character (7E1): "x:10" CR LF out, the reply line and CR LF back; then the
    // monitoring cycle before the next poll.
    constexpr double kBaud = 38400;
    constexpr int kBitsPerChar = 10;
    constexpr double kCycleMs = 10;
    const int requestChars = 4 + 2;
    const int replyChars = lines.first().length() + 2;
    const double lineMs = (requestChars + replyChars) * kBitsPerChar * 1000.0 / kBaud;
    const double pollsPerSec = 1000.0 / (lineMs + kCycleMs);
    const double providerRate = count / providerSec;

    QTextStream out(stdout);
    out << "status lines parsed by the provider: " << qRound64(providerRate) << " per second ("
        << QString::number(1e6 / providerRate, 'f', 2) << " us each, " << received << " published)\n";
    out << "pure parser alone:                   " << qRound64(count / parserSec) << " per second (checksum "
        << sink % 7 << ")\n";
    out << "bound: polls a 38400-baud line allows: " << QString::number(pollsPerSec, 'f', 2) << " per second = 1 / (("
        << requestChars << " + " << replyChars << ") characters x " << kBitsPerChar
        << " bits = " << QString::number(lineMs, 'f', 2) << " ms, + " << kCycleMs << " ms cycle)\n";
    out << "ratio of parsed lines to the bound: " << QString::number(providerRate / pollsPerSec, 'f', 0)
        << " (parser share of one poll's time: " << QString::number(100.0 * pollsPerSec / providerRate, 'f', 3)
        << " %)\n";
    return 0;
}
