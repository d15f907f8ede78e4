#include "base/DisplayScale.h"

#include <algorithm>
#include <cmath>

namespace DisplayScale {

namespace {

// Halves round up, as the QML side always rounded them (-2.5 gives -2).
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

} // namespace

int positionExponent(double posResolution)
{
    if (!(posResolution > 0))
        return 0;
    return std::max(0, int(std::lround(std::log10(kPosStdResolution / posResolution))));
}

int positionDecimals(double posResolution)
{
    return std::max(0, positionExponent(posResolution) - 1);
}

double shownPosition(double raw, double posResolution)
{
    return raw / std::pow(10.0, positionExponent(posResolution));
}

double rawPosition(double shown, double posResolution)
{
    return roundHalfUp(shown * std::pow(10.0, positionExponent(posResolution)));
}

double rawPressure(double shown, double convertedFullScale, double stdFullScale)
{
    if (convertedFullScale == 0)
        return 0;
    return roundHalfUp(shown / convertedFullScale * stdFullScale);
}

} // namespace DisplayScale
