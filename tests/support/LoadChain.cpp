#include "support/LoadChain.h"

#include <QSignalSpy>

namespace LoadChain {

const QByteArrayList &lines()
{
    static const QByteArrayList chain = {"i:83",    "i:82",    "i:80",    "j:00",    "i:01",    "i:60",    "i:61",
                                         "j:07",    "i:02A04", "i:02A05", "i:02A00", "i:02A01", "i:02A02", "i:02B04",
                                         "i:02B05", "i:02B01", "i:02B02", "i:02B03", "i:02C04", "i:02C05", "i:02C01",
                                         "i:02C02", "i:02C03", "i:02Z00", "j:01",    "j:02",    "j:03",    "j:04",
                                         "j:05",    "j:06",    "i:69"};
    return chain;
}

QStringList commands()
{
    QStringList out;
    for (const QByteArray &l : lines())
        out << QString::fromLatin1(l);
    return out;
}

QList<int> fullProgress()
{
    QList<int> values;
    for (int i = 1; i <= 32; ++i)
        values << i;
    return values << 32;
}

QList<int> progress(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}

} // namespace LoadChain
