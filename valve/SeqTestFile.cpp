#include "valve/SeqTestFile.h"

#include "base/FileWriterEx.h"
#include "base/QmlEnumDef.h"
#include "base/TextLines.h"

#include <QStringList>

#include <cmath>

namespace {

int decimalOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// The number after the command's two-character head, divided; anything else reads as 0.
double percentOf(const QString &command, double divisor)
{
    bool ok = false;
    const double value = command.mid(2).toDouble(&ok);
    return ok && std::isfinite(value) ? value / divisor : 0.0;
}

} // namespace

SeqTestFile::Content SeqTestFile::parse(const QByteArray &bytes)
{
    const QStringList lines = TextLines::split(bytes);
    Content content;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &text = lines.at(i);
        if (TextLines::hasControl(text)) {
            ++content.skippedLines;
            continue;
        }
        if (i == 0)
            content.targetCycles = decimalOrZero(text);
        if (i == 0 || text.isEmpty())
            continue;
        const QStringList fields = text.split(QLatin1Char(';'));
        if (fields.size() < 2)
            continue;
        Line line;
        line.command = fields.at(0);
        line.delayMSec = decimalOrZero(fields.at(1));
        line.itemType = fields.size() >= 3 ? decimalOrZero(fields.at(2)) : int(QmlEnumDef::SEQ_TYPE_CUSTOM);
        if (line.itemType == QmlEnumDef::SEQ_TYPE_POSITION)
            line.percent = percentOf(line.command, 1000.0);
        else if (line.itemType == QmlEnumDef::SEQ_TYPE_PRESSURE)
            line.percent = percentOf(line.command, 10000.0);
        content.steps << line;
    }
    return content;
}

QByteArray SeqTestFile::format(qlonglong targetCycles, const QList<Line> &steps)
{
    QString text = QString::number(targetCycles) + QLatin1Char('\n');
    for (const Line &line : steps) {
        if (line.command.isEmpty())
            continue;
        text += QStringLiteral("%1;%2;%3\n")
                    .arg(line.command, QString::number(line.delayMSec), QString::number(line.itemType));
    }
    return text.toUtf8();
}

bool SeqTestFile::save(const QString &path, const QByteArray &bytes, QString *error)
{
    return FileWriterEx::saveWhole(path, bytes, error) == FileWriterEx::SaveResult::Saved;
}
