#include "app/BundledFonts.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFuture>
#include <QStringList>
#include <QtConcurrent>
#include <QtQml>

#include <fontconfig/fontconfig.h>

namespace {

QString addFont(const char *file)
{
    const QString path = QString::fromLatin1(file);
    const int id = QFontDatabase::addApplicationFont(path);
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    if (family.isEmpty())
        qWarning() << "[BundledFonts] font not loaded:" << path;
    return family;
}

// Each starts its work once, at the first call from any thread.
QFuture<void> configWork()
{
    static const QFuture<void> work = QtConcurrent::run([] { FcInit(); });
    return work;
}

BundledFonts::Families loadFonts()
{
    // The library builds its configuration once and installs it atomically, so it is the same
    // whichever thread asks first; waiting here only keeps it from being built twice.
    configWork().waitForFinished();
    BundledFonts::Families families {addFont(":/uiengine/font/DejaVuSansMono.ttf"),
                                     addFont(":/uiengine/font/DejaVuSans.ttf"),
                                     addFont(":/uiengine/font/DejaVuSans-Bold.ttf")};
    QFontDatabase().families(); // each added font emptied the database; the first text would refill it
    return families;
}

QFuture<BundledFonts::Families> fontsWork()
{
    static const QFuture<BundledFonts::Families> work = [] {
        configWork(); // loadFonts waits for it
        return QtConcurrent::run(loadFonts);
    }();
    return work;
}

} // namespace

void BundledFonts::loadConfigAhead()
{
    configWork();
}

BundledFonts::Ahead::Ahead()
{
    fontsWork();
}

BundledFonts::Ahead::~Ahead()
{
    fontsWork().waitForFinished();
}

const BundledFonts::Families &BundledFonts::families()
{
    // A task the pool has not started yet runs here instead of being waited for.
    static const Families families = fontsWork().result();
    return families;
}

void BundledFonts::registerQmlType()
{
    qmlRegisterSingletonType<BundledFonts>("BundledFonts", 1, 0, "BundledFonts",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * { return new BundledFonts; });
}
