#include "valve/ValveIdentificationCodes.h"

namespace ValveIdentificationCodes {

namespace {

const QString kUnknown = QStringLiteral("Unknown");

struct Layout
{
    int pos;
    int width;
};

// Where each list's code stands in the text without dashes.
constexpr Layout kLayout[ListCount] = {{0, 1}, {1, 1},  {2, 1},  {3, 3},  {6, 1},  {7, 1},
                                       {8, 2}, {10, 1}, {11, 1}, {13, 1}, {14, 1}, {15, 1}};
constexpr int kMarkPos = 12;
constexpr int kProductNumberPos = 16;
constexpr int kProductNumberExPos = 20;
constexpr int kMinLength = 20;
// A text of this length or less carries no extension.
constexpr int kNoExLength = 23;

QStringList catalogue(std::initializer_list<const char *> labels)
{
    QStringList list {kUnknown};
    for (const char *label : labels)
        list << QString::fromLatin1(label);
    return list;
}

QStringList versionCodes()
{
    QStringList list;
    for (char c = '0'; c <= '9'; ++c)
        list << QString(QLatin1Char(c));
    for (char c = 'A'; c <= 'Z'; ++c)
        list << QString(QLatin1Char(c));
    return list;
}

const QList<QStringList> &allEntries()
{
    static const QList<QStringList> lists = {
        catalogue({"P : pendulum valve", "B : butterfly valve", "G : gate valve with control",
                   "R : rotary throttle valve", "X : custom design"}),
        catalogue({"C : control valve", "I : control and isolation valve", "S : control valve with soft pump"}),
        catalogue({"F : FKM", "E : EPDM", "K : FFKM", "M : metal seal"}),
        catalogue({"040 : DN 40", "050 : DN 50", "063 : DN 63", "080 : DN 80", "100 : DN 100", "160 : DN 160",
                   "200 : DN 200", "250 : DN 250", "320 : DN 320", "400 : DN 400"}),
        catalogue({"F : ISO-F flange", "K : ISO-K flange", "C : CF flange", "J : JIS flange", "A : ASA flange"}),
        catalogue({"A : aluminium", "H : hard-anodised aluminium", "N : nickel-coated aluminium", "S : stainless steel",
                   "T : titanium"}),
        catalogue({"LG : logic I/O", "L4 : logic 4-20 mA", "R2 : RS232", "RA : RS232 with analog output", "R4 : RS485",
                   "RB : RS485 with analog output", "RH : RS485 HV", "EN : Ethernet",
                   "EA : Ethernet with analog output", "DN : DeviceNet", "PB : Profibus", "EC : EtherCAT",
                   "CL : CC-Link"}),
        catalogue({"A : 24 V DC", "B : 24 V DC, power-fail option", "C : 48 V DC", "D : 48 V DC, power-fail option",
                   "E : 100-240 V AC", "F : 100-240 V AC, power-fail option"}),
        {QStringLiteral("0 : no sensor"), QStringLiteral("1 : one sensor"), QStringLiteral("2 : two sensors")},
        versionCodes(),
        versionCodes(),
        versionCodes(),
    };
    return lists;
}

bool isListed(int list)
{
    return list >= 0 && list < ListCount;
}

// The entry whose code this is; "Unknown" stands for no code and is never found.
int indexOfCode(int list, const QString &code)
{
    const QStringList &all = entries(list);
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).compare(kUnknown, Qt::CaseInsensitive) != 0 && all.at(i).left(code.size()) == code)
            return i;
    }
    return -1;
}

bool isHexText(const QString &text)
{
    for (QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

} // namespace

const QStringList &entries(int list)
{
    static const QStringList none;
    return isListed(list) ? allEntries().at(list) : none;
}

int codeWidth(int list)
{
    return isListed(list) ? kLayout[list].width : 0;
}

QString code(int list, int index)
{
    return entries(list).value(index).left(codeWidth(list));
}

bool parse(const QString &text, Selection *selection)
{
    QString plain = text;
    plain.remove(QLatin1Char('-'));
    plain.remove(QLatin1Char(' '));
    if (plain.size() < kMinLength || plain.at(kMarkPos) != QLatin1Char('R'))
        return false;
    Selection found;
    for (int list = 0; list < ListCount; ++list) {
        const int index = indexOfCode(list, plain.mid(kLayout[list].pos, kLayout[list].width));
        if (index < 0)
            return false;
        found.indexes << index;
    }
    found.productNumber = plain.mid(kProductNumberPos, 4);
    found.productNumberEx = plain.size() > kNoExLength ? plain.mid(kProductNumberExPos, 6) : QStringLiteral("0000");
    // Every character of both numbers: a stray one would be read as some other number.
    if (!isHexText(found.productNumber) || !isHexText(found.productNumberEx))
        return false;
    *selection = found;
    return true;
}

QString build(const QList<int> &indexes, const QString &productNumber, const QString &productNumberEx, bool withEx)
{
    QString text;
    for (int list = 0; list < ListCount; ++list) {
        // The versions follow the "R" without dashes between them.
        if (list == Version01)
            text += QStringLiteral("-R");
        else if (list > 0 && list < Version01)
            text += QLatin1Char('-');
        text += code(list, indexes.value(list, -1));
    }
    text += QLatin1Char('-') + productNumber;
    if (withEx)
        text += QLatin1Char('-') + productNumberEx;
    return text;
}

} // namespace ValveIdentificationCodes
