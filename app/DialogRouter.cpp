#include "app/DialogRouter.h"

#include "app/DialogCatalogue.h"

#include <QtQml>

namespace {

QVariantMap describe(const DialogCatalogue::Row *row)
{
    using namespace DialogCatalogue;
    const int flags = row ? row->flags : 0;
    return {{QStringLiteral("dialog"), row ? row->file : QString()},
            {QStringLiteral("fallback"), row ? row->fallback : QString()},
            {QStringLiteral("built"), row && row->built()},
            {QStringLiteral("popup"), bool(flags & Popup)},
            {QStringLiteral("valveInfo"), row && !(flags & NoValveInfo)},
            {QStringLiteral("kept"), bool(flags & Kept)},
            {QStringLiteral("single"), bool(flags & Single)},
            {QStringLiteral("givenInterface"), bool(flags & GivenInterface)}};
}

} // namespace

DialogRouter::DialogRouter(QObject *parent) : QObject(parent) { }

QVariantMap DialogRouter::route(const QString &opener, const QString &firmwareVersion, int interfaceType) const
{
    return describe(DialogCatalogue::route(opener, firmwareVersion, interfaceType));
}

QVariantMap DialogRouter::dialog(const QString &file) const
{
    return describe(DialogCatalogue::find(file));
}

QStringList DialogRouter::unavailableEntries(const QString &firmwareVersion, int interfaceType) const
{
    QStringList list;
    for (const QString &opener : DialogCatalogue::openers()) {
        const DialogCatalogue::Row *row = DialogCatalogue::route(opener, firmwareVersion, interfaceType);
        if (!row || !row->built())
            list << opener;
    }
    return list;
}

void DialogRouter::registerQmlType()
{
    qmlRegisterSingletonType<DialogRouter>("DialogRouter", 1, 0, "DialogRouter",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * { return new DialogRouter; });
}
