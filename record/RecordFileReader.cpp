#include "record/RecordFileReader.h"

#include "base/PressureUnitTable.h"
#include "base/TextLines.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

const QString RecordFileReader::kFileOpenFailed = QStringLiteral("File open failed!");
const QString RecordFileReader::kErrorResolution = QStringLiteral("file format error(resolution)");
const QString RecordFileReader::kErrorFullScale = QStringLiteral("file format error(full scale)");
const QString RecordFileReader::kErrorDisplayUnit = QStringLiteral("file format error(dp unit)");
const QString RecordFileReader::kErrorHeaderNotFound = QStringLiteral("file format error(can't found header)");
const QString RecordFileReader::kErrorPointData = QStringLiteral("file format error(point data)");

QString RecordFileReader::Result::pressureAxisTitle() const
{
    return QStringLiteral("Pressure(%1)").arg(pressureUnitName(displayUnit));
}

double RecordFileReader::Result::pressureAxisMax() const
{
    return fullScale * pressureUnitTable().factorAt(fullScaleUnit, displayUnit);
}

namespace {

// No record line comes near this; a longer one is judged by its first part only.
constexpr int kMaxLine = 1 << 20;

bool startsWith(const char *p, int len, const char *key)
{
    const int n = int(std::strlen(key));
    return len >= n && std::memcmp(p, key, size_t(n)) == 0;
}

// A number as text, or 0 when it is not one (finite values only).
double number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

double number(const char *b, const char *e)
{
    if (b < e && *b == '+') {
        ++b;
        if (b < e && *b == '-')
            return 0.0;
    }
    double v = 0.0;
    const auto r = std::from_chars(b, e, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v))
        return 0.0;
    return v;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The rows' own form, [-]digits[.digits], read at *c up to the next blank: a whole number of at most
// 18 digits converts to the nearest double, and one of at most 2^53 over a power of ten up to 10^22
// (both exact in a double) divides to the correctly rounded value, as from_chars gives. False
// (nothing moved) for any other form or size.
bool plainDecimal(const char **c, const char *end, double *value)
{
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *p = *c;
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    const char *const first = p;
    while (p < end && *p == '0')
        ++p;
    const char *const digitsFrom = p; // past the leading zeros
    quint64 mantissa = 0;
    while (p < end && unsigned(*p - '0') <= 9)
        mantissa = mantissa * 10 + unsigned(*p++ - '0');
    if (p == first)
        return false;
    int decimals = 0;
    if (p < end && *p == '.') {
        const char *const fraction = ++p;
        while (p < end && unsigned(*p - '0') <= 9)
            mantissa = mantissa * 10 + unsigned(*p++ - '0');
        decimals = int(p - fraction);
        if (decimals == 0)
            return false;
    }
    // digits past the leading zeros (the point not counted): at most 18 cannot overflow
    const qint64 digits = (p - digitsFrom) - (decimals > 0 ? 1 : 0);
    if (digits > 18 || decimals >= int(sizeof(kPowers) / sizeof(kPowers[0])) ||
        (decimals > 0 && mantissa > (quint64(1) << 53)))
        return false;
    if (p < end && !isBlank(*p))
        return false;
    const double v = double(mantissa) / kPowers[decimals];
    *value = negative ? -v : v;
    *c = p;
    return true;
}

class Parser
{
public:
    // Takes one line without its line end; false when reading stops (an error).
    bool line(const char *p, int len, bool overlong)
    {
        const qint64 no = mLineNo++;
        // Skipped in place, so the column titles stay the line after "Record data".
        if (TextLines::hasControl(p, len)) {
            ++mResult.skippedLines;
            return true;
        }
        // a data row starts with none of the keys' first letters: no need to try each key on it
        if (mFirstDataLine >= 0 && no >= mFirstDataLine && (len == 0 || !std::strchr("PSpR", p[0])))
            return row(p, len, overlong);
        if (startsWith(p, len, "Position resolution")) {
            mHasResolution = false;
            const QStringList parts = text(p, len).split(QLatin1Char(':'));
            if (overlong || parts.size() != 2)
                return fail(RecordFileReader::kErrorResolution);
            mResolution = number(parts.at(1));
            mHasResolution = true;
        } else if (startsWith(p, len, "Sensor full scale")) {
            mHasFullScale = false;
            const QStringList parts = text(p, len).split(QLatin1Char(':'));
            if (overlong || parts.size() != 2)
                return fail(RecordFileReader::kErrorFullScale);
            const QStringList pieces = parts.at(1).trimmed().split(QLatin1Char(' '));
            if (pieces.size() != 2)
                return fail(RecordFileReader::kErrorFullScale);
            // An unknown unit would index outside the conversion table.
            const int unit = pressureUnitIndex(pieces.at(1).trimmed());
            if (unit < 0)
                return fail(RecordFileReader::kErrorFullScale);
            mFullScale = number(pieces.at(0));
            mFullScaleUnit = unit;
            mHasFullScale = true;
        } else if (startsWith(p, len, "pressure display unit")) {
            mHasDisplayUnit = false;
            const QStringList parts = text(p, len).split(QLatin1Char(':'));
            if (overlong || parts.size() != 2)
                return fail(RecordFileReader::kErrorDisplayUnit);
            const int unit = pressureUnitIndex(parts.at(1).trimmed());
            if (unit < 0)
                return fail(RecordFileReader::kErrorDisplayUnit);
            mDisplayUnit = unit;
            mHasDisplayUnit = true;
        } else if (startsWith(p, len, "Record data")) {
            if (!(mHasResolution && mHasFullScale && mHasDisplayUnit))
                return fail(RecordFileReader::kErrorHeaderNotFound);
            mFirstDataLine = no + 2; // the column titles are skipped
            prepareChart();
        } else if (mFirstDataLine >= 0 && no >= mFirstDataLine) {
            return row(p, len, overlong);
        }
        return true;
    }

    // The file could not be read to its end.
    void readFailed()
    {
        if (mResult.error.isEmpty())
            mResult.error = RecordFileReader::kFileOpenFailed;
    }

    RecordFileReader::Result finish()
    {
        // A file that never reaches its data is no record, whatever else it holds.
        if (mResult.error.isEmpty() && !mResult.chartPrepared)
            mResult.error = RecordFileReader::kErrorHeaderNotFound;
        return std::move(mResult);
    }

private:
    static QString text(const char *p, int len) { return QString::fromUtf8(p, len); }

    bool fail(const QString &error)
    {
        mResult.error = error;
        return false;
    }

    void prepareChart()
    {
        mResult.chartPrepared = true;
        mResult.resolution = mResolution;
        mResult.fullScale = mFullScale;
        mResult.fullScaleUnit = mFullScaleUnit;
        mResult.displayUnit = mDisplayUnit;
        mResult.keys.clear();
        mResult.actualPositions.clear();
        mResult.targetPositions.clear();
        mResult.actualPressures.clear();
        mResult.targetPressures.clear();
    }

    bool row(const char *p, int len, bool overlong)
    {
        if (overlong)
            return fail(RecordFileReader::kErrorPointData);
        double values[5];
        int count = 0;
        const char *c = p;
        const char *const end = p + len;
        while (true) {
            while (c < end && (*c == ' ' || isBlank(*c)))
                ++c;
            if (c == end)
                break;
            if (count == 5)
                return fail(RecordFileReader::kErrorPointData);
            if (!plainDecimal(&c, end, &values[count])) {
                const char *b = c;
                while (c < end && !isBlank(*c))
                    ++c;
                values[count] = number(b, c);
            }
            ++count;
        }
        if (count != 5)
            return fail(RecordFileReader::kErrorPointData);

        const double t = values[0];
        if (!mHasOrigin) {
            mOrigin = t;
            mHasOrigin = true;
        }
        mResult.keys.append(t - mOrigin);
        mResult.actualPositions.append(values[1]);
        mResult.targetPositions.append(values[2]);
        mResult.actualPressures.append(values[3]);
        mResult.targetPressures.append(values[4]);
        return true;
    }

    RecordFileReader::Result mResult;
    qint64 mLineNo = 0;
    qint64 mFirstDataLine = -1;
    double mResolution = 0.0;
    double mFullScale = 0.0;
    int mFullScaleUnit = -1;
    int mDisplayUnit = -1;
    bool mHasResolution = false;
    bool mHasFullScale = false;
    bool mHasDisplayUnit = false;
    bool mHasOrigin = false;
    double mOrigin = 0.0;
};

// Cuts a byte stream into lines (LF, with a CR before it dropped) and feeds the parser.
class LineSplitter
{
public:
    explicit LineSplitter(Parser &parser) : mParser(parser) { }

    // False once the parser stopped.
    bool feed(const char *data, qint64 size)
    {
        const char *p = data;
        const char *const end = data + size;
        if (mAtStart && size > 0) {
            mAtStart = false;
            if (size >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
                p += 3;
        }
        while (p < end) {
            const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            if (!nl) {
                keep(p, end - p);
                return true;
            }
            bool ok;
            if (mCarry.isEmpty() && !mOverlong) {
                ok = pass(p, nl - p, false);
            } else {
                keep(p, nl - p);
                ok = pass(mCarry.constData(), mCarry.size(), mOverlong);
                mCarry.clear();
                mOverlong = false;
            }
            if (!ok)
                return false;
            p = nl + 1;
        }
        return true;
    }

    // The last line, when the file does not end with a line end.
    void finish()
    {
        if (!mCarry.isEmpty() || mOverlong)
            pass(mCarry.constData(), mCarry.size(), mOverlong);
    }

private:
    bool pass(const char *p, qint64 len, bool overlong)
    {
        if (len > 0 && p[len - 1] == '\r')
            --len;
        if (len > kMaxLine) {
            len = kMaxLine;
            overlong = true;
        }
        return mParser.line(p, int(len), overlong);
    }

    void keep(const char *p, qint64 len)
    {
        const qint64 room = kMaxLine + 1 - mCarry.size();
        if (len > room) {
            len = room;
            mOverlong = true;
        }
        mCarry.append(p, int(len));
    }

    Parser &mParser;
    QByteArray mCarry;
    bool mOverlong = false;
    bool mAtStart = true;
};

} // namespace

RecordFileReader::Result RecordFileReader::parse(const QByteArray &content)
{
    Parser parser;
    LineSplitter splitter(parser);
    if (splitter.feed(content.constData(), content.size()))
        splitter.finish();
    return parser.finish();
}

RecordFileReader::Result RecordFileReader::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Result result;
        result.error = kFileOpenFailed;
        return result;
    }
    Parser parser;
    LineSplitter splitter(parser);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    bool going = true;
    while (going) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            parser.readFailed();
        if (got <= 0) {
            if (got == 0)
                splitter.finish();
            break;
        }
        going = splitter.feed(buffer.constData(), got);
    }
    return parser.finish();
}
