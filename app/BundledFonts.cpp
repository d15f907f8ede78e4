#include "app/BundledFonts.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFuture>
#include <QMutex>
#include <QStringList>
#include <QtConcurrent>
#include <QtQml>

#include <fontconfig/fontconfig.h>

namespace {

QMutex gStartMutex;
bool gConfigStarted = false;
bool gFontsStarted = false;
QFuture<void> gConfig;
QFuture<BundledFonts::Families> gFonts;

QString addFont(const char *file)
{
    const QString path = QString::fromLatin1(file);
    const int id = QFontDatabase::addApplicationFont(path);
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    if (family.isEmpty())
        qWarning() << "[BundledFonts] font not loaded:" << path;
    return family;
}

BundledFonts::Families loadFonts()
{
    // The library builds its configuration once and installs it atomically, so it is the same
    // whichever thread asks first; waiting here only keeps it from being built twice.
    gConfig.waitForFinished();
    BundledFonts::Families families {addFont(":/uiengine/font/DejaVuSansMono.ttf"),
                                     addFont(":/uiengine/font/DejaVuSans.ttf"),
                                     addFont(":/uiengine/font/DejaVuSans-Bold.ttf")};
    QFontDatabase().families(); // each added font emptied the database; the first text would refill it
    return families;
}

} // namespace

void BundledFonts::loadConfigAhead()
{
    QMutexLocker lock(&gStartMutex);
    if (!gConfigStarted)
        gConfig = QtConcurrent::run([] { FcInit(); });
    gConfigStarted = true;
}

void BundledFonts::loadAhead()
{
    loadConfigAhead();
    QMutexLocker lock(&gStartMutex);
    if (!gFontsStarted)
        gFonts = QtConcurrent::run(loadFonts);
    gFontsStarted = true;
}

BundledFonts::Ahead::Ahead()
{
    loadAhead();
}

BundledFonts::Ahead::~Ahead()
{
    gFonts.waitForFinished();
}

const BundledFonts::Families &BundledFonts::families()
{
    loadAhead();
    // A task the pool has not started yet runs here instead of being waited for.
    static const Families families = gFonts.result();
    return families;
}

void BundledFonts::registerQmlType()
{
    qmlRegisterSingletonType<BundledFonts>("BundledFonts", 1, 0, "BundledFonts",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * { return new BundledFonts; });
}
