#include "record/RecordFileWriter.h"

#include "base/FileWriterEx.h"
#include "base/PressureUnitTable.h"

#include <QBuffer>
#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Rows are formatted into a buffer of this size and written in chunks, so memory
// stays flat however long the record is.
constexpr int kChunkBytes = 1 << 22;

QString controllerMode(int ctrlAlgo)
{
    switch (ctrlAlgo) {
    case 0: return QStringLiteral("Adaptive");
    case 1: return QStringLiteral("Fixed");
    default: return QStringLiteral("etc");
    }
}

QString rampModeText(int mode)
{
    return mode == 0 ? QStringLiteral("constant time") : QStringLiteral("constant slope");
}

QStringList controllerLines(const RecordHeader &h)
{
    if (h.ctrlAlgo == 0) {
        return {QStringLiteral("Adaptive Gain Factor  : ") + h.adaptive.gainFactor,
                QStringLiteral("Adaptive Delta Factor : ") + h.adaptive.deltaFactor,
                QStringLiteral("Adaptive Sensor Delay : ") + h.adaptive.sensorDelay,
                QStringLiteral("Adaptive Ramp Time    : ") + h.adaptive.rampTime,
                QStringLiteral("Adaptive Ramp Mode    : ") + rampModeText(h.adaptive.rampMode)};
    }
    if (h.ctrlAlgo == 1 || h.ctrlAlgo == 2) {
        const RecordFixedParams &p = h.ctrlAlgo == 1 ? h.fixed1 : h.fixed2;
        return {QStringLiteral("Fixed P Gain          : ") + p.pGain,
                QStringLiteral("Fixed I Gain          : ") + p.iGain,
                QStringLiteral("Fixed Ramp Time       : ") + p.rampTime,
                QStringLiteral("Fixed Ramp Mode       : ") + rampModeText(p.rampMode),
                QStringLiteral("Fixed Direction       : ") +
                    (p.direction == 0 ? QStringLiteral("downstream") : QStringLiteral("upstream"))};
    }
    const QString unknown = QStringLiteral("Unknow");
    return {unknown, unknown, unknown, unknown, unknown};
}

QByteArray headerBytes(const RecordHeader &h)
{
    const QLocale c = QLocale::c();
    QStringList lines;
    lines << QStringLiteral("RAVELTO - TIRB(%1)").arg(h.version)
          << QStringLiteral("save datetime : ") + c.toString(h.saveTime, QStringLiteral("yyyy/MM/dd hh:mm:ss"))
          << QStringLiteral(" ") << QString(45, QLatin1Char('-')) << QStringLiteral(" ")
          << QStringLiteral("Pressure ctrl mode    : ") + controllerMode(h.ctrlAlgo) << controllerLines(h)
          << QStringLiteral("Position resolution   : ") + QString::number(h.posResolution)
          << QStringLiteral("Sensor offset         : %1 mv").arg(h.sensorOffset / 100.0, 10, 'f', 2)
          << QStringLiteral("Sensor full scale     : ") + QString::number(h.fullScale, 'g', 6) + QLatin1Char(' ') +
            pressureUnitName(h.fullScaleUnit)
          << QStringLiteral("pressure display unit : ") + pressureUnitName(h.pressureDpUnit) << QStringLiteral(" ")
          << QStringLiteral("Record data :")
          << QStringLiteral("timestamp(second)         actual_position    target_position    "
                            "actual_pressure    target_pressure");
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Right-aligns text of length len in width with fill in front.
char *padded(char *out, const char *text, int len, int width, char fill)
{
    for (int i = len; i < width; ++i)
        *out++ = fill;
    std::memcpy(out, text, size_t(len));
    return out + len;
}

// Fixed-point with the given decimals, right-aligned in width with blanks.
char *putFixed(char *out, double value, int decimals, int width)
{
    char text[1100]; // room for any finite double at any precision this file uses
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) {
        const QByteArray alt = QByteArray::number(value, 'f', decimals).left(int(sizeof text));
        return padded(out, alt.constData(), alt.size(), width, ' ');
    }
    return padded(out, text, int(r.ptr - text), width, ' ');
}

// "ssssssssssssssssss.mmm": whole seconds zero-padded to 18 (the sign, if any, first), then ms.
char *putElapsed(char *out, qint64 elapsed)
{
    const bool negative = elapsed < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(elapsed) : quint64(elapsed);
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, magnitude / 1000);
    if (negative)
        *out++ = '-';
    out = padded(out, digits, int(r.ptr - digits), negative ? 17 : 18, '0');
    const unsigned ms = unsigned(magnitude % 1000);
    *out++ = '.';
    *out++ = char('0' + ms / 100);
    *out++ = char('0' + ms / 10 % 10);
    *out++ = char('0' + ms % 10);
    return out;
}

char *putGap(char *out)
{
    std::memcpy(out, "    ", 4);
    return out + 4;
}

bool writeAll(QIODevice &device, const char *data, qint64 size)
{
    return device.write(data, size) == size;
}

} // namespace

int RecordFileWriter::decadeOf(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return -14;
    return int(std::round(std::log10(x)));
}

bool RecordFileWriter::write(QIODevice &device, const RecordData &data)
{
    const RecordHeader &h = data.header;
    const RecordColumns &col = data.columns;

    const QByteArray header = headerBytes(h);
    if (!writeAll(device, header.constData(), header.size()))
        return false;

    const double unitFactor = pressureUnitTable().factorAt(h.fullScaleUnit, h.pressureDpUnit);
    const double fullScaleShown = unitFactor * h.fullScale;
    const int dStd = decadeOf(double(h.stdFullScale));
    const int dFs = decadeOf(fullScaleShown);
    const int dPos = decadeOf(double(h.posResolution));
    const double posScale = std::pow(10.0, dPos - 5);
    const double convertFactor = h.stdFullScale != 0 ? h.fullScale / double(h.stdFullScale) : 0.0;
    const int posDecimals = 4 - dPos < 0 ? 6 : 4 - dPos;
    const int pressDecimals = std::max(0, dStd - dFs);

    // A row never exceeds this: the time field plus four numbers of at most 1100 chars each.
    constexpr int kMaxRow = 32 + 4 * (4 + 1100) + 1;
    QByteArray chunk;
    chunk.resize(kChunkBytes + kMaxRow);
    char *const begin = chunk.data();
    char *out = begin;

    // Only complete samples: a hand-built record may have columns of unequal length.
    const int n = std::min({col.time.size(), col.currPosition.size(), col.targetPosition.size(),
                            col.currPressure.size(), col.targetPressure.size()});
    const qint64 t0 = n > 0 ? col.time.at(0) : 0;
    for (int i = 0; i < n; ++i) {
        // Wrapping difference: garbage times must not be undefined behaviour.
        const qint64 elapsed = qint64(quint64(col.time.at(i)) - quint64(t0));
        out = putElapsed(out, elapsed);
        out = putGap(out);
        out = putFixed(out, double(col.currPosition.at(i)) * posScale, posDecimals, 15);
        out = putGap(out);
        out = putFixed(out, double(col.targetPosition.at(i)) * posScale, posDecimals, 15);
        out = putGap(out);
        out = putFixed(out, double(col.currPressure.at(i)) * convertFactor * unitFactor, pressDecimals, 15);
        out = putGap(out);
        out = putFixed(out, double(col.targetPressure.at(i)) * convertFactor * unitFactor, pressDecimals, 15);
        *out++ = '\n';
        if (out - begin >= kChunkBytes) {
            if (!writeAll(device, begin, out - begin))
                return false;
            out = begin;
        }
    }
    return out == begin || writeAll(device, begin, out - begin);
}

QByteArray RecordFileWriter::format(const RecordData &data)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer, data);
    return bytes;
}

bool RecordFileWriter::save(const QString &path, const RecordData &data, QString *errorText)
{
    QString error;
    const auto body = [&data](QIODevice &device) { return write(device, data); };
    if (FileWriterEx::saveWhole(path, body, &error) == FileWriterEx::SaveResult::Saved)
        return true;
    qDebug() << "[RecordFileWriter::save] file name =" << path << ",occured exception, file name = " << error;
    if (errorText)
        *errorText = error;
    return false;
}

QString RecordFileWriter::defaultFilePath(const QString &baseDir, const QDateTime &now)
{
    return baseDir + QLatin1Char('/') + QLocale::c().toString(now, QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
        QStringLiteral(".txt");
}
