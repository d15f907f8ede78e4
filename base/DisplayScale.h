#pragma once

// How the window shows the valve's position and pressure numbers, for the panels and the set
// points alike (the QML side reaches these through the singleton UnitScale).
namespace DisplayScale {

// The valve's position numbers run from 0 to this whatever the display resolution.
constexpr double kPosStdResolution = 100000;

// Powers of ten between a raw position and the shown one: round(log10(100000 / resolution)),
// never below 0; 0 for a resolution that is not positive.
int positionExponent(double posResolution);
// Decimals of a shown position: one less than the exponent, never below 0.
int positionDecimals(double posResolution);
double shownPosition(double raw, double posResolution);
// Rounded to a whole raw number.
double rawPosition(double shown, double posResolution);

// The valve's pressure number of a value in the display unit: shown / convertedFullScale of
// stdFullScale, rounded; 0 while the converted full scale is 0.
double rawPressure(double shown, double convertedFullScale, double stdFullScale);

} // namespace DisplayScale
