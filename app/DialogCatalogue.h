#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The dialog catalogue (its rows in app/DialogCatalogue.cpp): every dialog with its model, the
// opener that shows it and how. The registration, the window's routing, the entries' enabled
// state and the tests' registrations all read it.
namespace DialogCatalogue {

enum Flag {
    Popup = 0x01, // opened with open() inside the window's content, not as a window
    NoValveInfo = 0x02, // not given the connection text and valve ID
    Kept = 0x04, // created once with the window and only shown and hidden
    Single = 0x08, // at most one open at a time; opening it again shows the open one
    GivenInterface = 0x10, // given the valve's interface type as userInterface
    NoFile = 0x20, // registered model, but no QML file: never opened
};

enum class Firmware {
    AnyFirmware,
    From01E0, // the last four characters of the version, read as hex, above 0x01DF
    Before01E0, // every other version, an unreadable one included
};

// Interface types a row serves, as bits of ValveEnumDef's interface values.
using InterfaceSet = quint32;

struct Row
{
    QString file;
    QString model; // empty when the dialog has no model of its own
    QString opener;
    int flags;
    QString fallback;
    Firmware firmware;
    InterfaceSet interfaces;

    bool built() const { return !(flags & NoFile); }
    bool serves(const QString &firmwareVersion, int interfaceType) const;
};

const std::vector<Row> &rows();

// The row of that file; null when the catalogue has none.
const Row *find(const QString &file);

// What the opener shows for a valve with that firmware version and interface type: the first row
// of the opener that serves both; null when the opener shows nothing.
const Row *route(const QString &opener, const QString &firmwareVersion, int interfaceType);

// The firmware-version rule: true where the extended dialog variants apply.
bool isFrom01E0(const QString &firmwareVersion);

// Every opener of the catalogue, in row order, each once.
QStringList openers();

// Registers each dialog's model for QML in a module named after it, version 1.0.
void registerModels();

} // namespace DialogCatalogue
