#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The valve's ordering code: the twelve lists the identification dialog chooses from, and the
// serial-number text built from them.
//
// Without dashes, by position: 0 model, 1 type, 2 sealing, 3-5 flange size, 6 method of
// contract, 7 body material, 8-9 interface, 10 power option, 11 sensors, 12 "R", 13-15 the
// three versions, 16-19 the product number, 20-25 its extension. The dashed form groups it as
// the valve ID is shown: M-T-S-FFF-C-B-II-P-Q-RVVV-NNNN[-EEEEEE].
namespace ValveIdentificationCodes {

// The lists, in the order of the valve parameters 0 to 11 they are written to.
enum List {
    ValveModel,
    ValveType,
    SealingType,
    FlangeSize,
    MethodOfContract,
    BodyMaterial,
    CommInterface,
    PowerOption,
    QuantityOfSensors,
    Version01,
    Version02,
    Version03,
    ListCount
};

// A list's entries as shown: "code : label", "Unknown" first in the eight catalogue lists;
// the sensor list "0" to "2", each version list the 36 codes "0" to "9" and "A" to "Z". The
// index of an entry is the value the valve keeps. Empty for a list that does not exist.
const QStringList &entries(int list);
// How many leading characters of an entry are its code (0 for a list that does not exist).
int codeWidth(int list);
// The code of an entry; empty for an index outside the list.
QString code(int list, int index);

struct Selection
{
    QList<int> indexes; // one per list
    QString productNumber;
    QString productNumberEx; // "0000" when the text carries none
};

// Reads a serial number, typed or as the valve keeps it; dashes and blanks are ignored. False
// when it is shorter than 20 characters, has no "R" at position 12, holds a code that no entry
// of its list has ("Unknown" never matches, in any letter case), or a product number or
// extension with a character other than 0-9 and A-F. The extension is read only from a text
// longer than 23 characters.
bool parse(const QString &text, Selection *selection);

// The dashed serial number of the chosen entries and the product-number texts; the extension
// only when withEx.
QString build(const QList<int> &indexes, const QString &productNumber, const QString &productNumberEx, bool withEx);

} // namespace ValveIdentificationCodes
