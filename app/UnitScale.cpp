#include "app/UnitScale.h"

#include "base/DisplayScale.h"
#include "base/PressureUnitTable.h"

#include <QtQml>

UnitScale::UnitScale(QObject *parent) : QObject(parent) { }

QVariantList UnitScale::convertFactor() const
{
    const PressureUnitTable &table = pressureUnitTable();
    QVariantList rows;
    for (int from = 0; from < PressureUnitTable::kUnitCount; ++from) {
        QVariantList row;
        for (int to = 0; to < PressureUnitTable::kUnitCount; ++to)
            row << table.factor[from][to];
        rows << QVariant(row);
    }
    return rows;
}

double UnitScale::convert(int from, double value, int to) const
{
    return from == to ? value : value * pressureUnitTable().factorAt(from, to);
}

QString UnitScale::unitName(int index) const
{
    return pressureUnitDisplayName(index);
}

int UnitScale::positionExponent(double posResolution) const
{
    return DisplayScale::positionExponent(posResolution);
}

int UnitScale::positionDecimals(double posResolution) const
{
    return DisplayScale::positionDecimals(posResolution);
}

double UnitScale::shownPosition(double raw, double posResolution) const
{
    return DisplayScale::shownPosition(raw, posResolution);
}

double UnitScale::rawPosition(double shown, double posResolution) const
{
    return DisplayScale::rawPosition(shown, posResolution);
}

double UnitScale::rawPressure(double shown, double convertedFullScale, double stdFullScale) const
{
    return DisplayScale::rawPressure(shown, convertedFullScale, stdFullScale);
}

void UnitScale::registerQmlType()
{
    qmlRegisterSingletonType<UnitScale>("UnitScale", 1, 0, "UnitScale",
                                        [](QQmlEngine *, QJSEngine *) -> QObject * { return new UnitScale; });
}
