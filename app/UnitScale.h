#pragma once

#include <QObject>
#include <QVariantList>

// The native unit table and display scaling for QML (singleton "UnitScale"): the QML side holds
// no copy of a factor, a unit name or a scaling rule.
class UnitScale : public QObject
{
    Q_OBJECT
    // factor[from][to], units in the order Pa, bar, mbar, ubar, Torr, mTorr, atm, psi, psf.
    Q_PROPERTY(QVariantList convertFactor READ convertFactor CONSTANT)
public:
    explicit UnitScale(QObject *parent = nullptr);

    QVariantList convertFactor() const;

    // value in unit from as a value in unit to; an index outside the table converts 1:1.
    Q_INVOKABLE double convert(int from, double value, int to) const;
    Q_INVOKABLE QString unitName(int index) const;
    Q_INVOKABLE int positionExponent(double posResolution) const;
    Q_INVOKABLE int positionDecimals(double posResolution) const;
    Q_INVOKABLE double shownPosition(double raw, double posResolution) const;
    Q_INVOKABLE double rawPosition(double shown, double posResolution) const;
    Q_INVOKABLE double rawPressure(double shown, double convertedFullScale, double stdFullScale) const;

    static void registerQmlType();
};
