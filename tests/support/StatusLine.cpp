#include "support/StatusLine.h"

#include "sim/ValveSimModel.h"

QString StatusLine::text() const
{
    ValveSimModel valve;
    SimValveState &s = valve.state();
    s.position = position;
    s.pressure = pressure;
    s.targetPosition = target;
    s.targetPressure = target;
    s.valveSpeed = speed;
    s.statusDigit26 = digit26;
    s.access = access;
    s.mode = mode;
    s.pressureCtrlMode = pressureCtrlMode;
    for (int i = 0; i < 5; ++i)
        s.flags[i] = flags[i];
    s.statusDigit35 = digit35;
    s.statusDigit36 = digit36;
    return QString::fromLatin1(valve.statusLine());
}

QString StatusLine::withDigits(const QString &digits) const
{
    // "x:10", position 6, pressure 8, target 8, speed 4, digit 26: the access digit is the 32nd.
    return text().left(31) + digits;
}
