#pragma once

#include <QObject>
#include <QString>

// The program's three fonts, from the resources, and the font set-up the window's first text
// would otherwise wait for on the GUI thread: the font library's configuration, the three fonts'
// registration and the filled font database, some milliseconds that main starts on helper
// threads so that they run beside the rest of the start.
// The family names wait for that work; where nothing started it (tests, tools) the first name
// asked for does it.
class BundledFonts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString coding READ coding CONSTANT)
    Q_PROPERTY(QString regular READ regular CONSTANT)
    Q_PROPERTY(QString bold READ bold CONSTANT)

public:
    struct Families
    {
        QString coding;  // monospace
        QString regular; // interface
        QString bold;    // interface, bold (same family as regular)
    };

    // The font library's configuration; needs no application object, so main calls it first.
    static void loadConfigAhead();

    // Starts the fonts' work, which uses the application object, and waits for it when it goes, so
    // that the work never outlives that object. Made just after the application object.
    class Ahead
    {
    public:
        Ahead();
        ~Ahead();
        Q_DISABLE_COPY(Ahead)
    };

    // Waits for the fonts' work, starting it when nothing did. A font that cannot be loaded
    // has an empty name (the text then takes the default font), as a failed font loader had.
    static const Families &families();

    // The QML singleton "BundledFonts" 1.0.
    static void registerQmlType();

    QString coding() const { return families().coding; }
    QString regular() const { return families().regular; }
    QString bold() const { return families().bold; }
};
