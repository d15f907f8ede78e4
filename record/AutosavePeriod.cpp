#include "record/AutosavePeriod.h"

#include "base/AppPaths.h"

#include <QDateTime>
#include <QLocale>

namespace AutosavePeriod {

QString folder()
{
    return AppPaths::path(QStringLiteral("autosave"));
}

bool isDue(qint64 periodStart, qint64 now)
{
    return now - periodStart >= kPeriodMs;
}

QString fileName(qint64 periodStart)
{
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(periodStart), QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
        QStringLiteral(".txt");
}

QString filePath(const QString &folder, qint64 periodStart)
{
    return folder + QLatin1Char('/') + fileName(periodStart);
}

} // namespace AutosavePeriod
