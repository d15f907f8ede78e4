#include "sim/ValveSimConfig.h"
#include "sim/ValveSimModel.h"

// The simulated valve's calibrations:
//   "G:" + code   ADC gain or zero calibration: no code (older firmware), or a channel code
//                 01..03 (gain) or 11..13 (zero); any other code is refused.
//   "Z:"          with the sensor zero adjustment enabled, zeroes both sensor offsets (the stored
//                 "i:60" / "i:61" values and the live "x:06" ones); with it off it is the ADC zero
//                 calibration and leaves the offsets alone.
void installSimCalibrationCommands(ValveSimModel &model)
{
    model.addHandler("G:", [](SimValveState &, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        static const QByteArray kCodes[] = {"", "01", "02", "03", "11", "12", "13"};
        for (const QByteArray &code : kCodes) {
            if (cmd.mid(2) == code)
                return cmd;
        }
        return "E:000002";
    });
    model.addHandler("Z:", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        if (s.config.zeroEnable) {
            for (int i = 0; i < 2; ++i) {
                s.config.sensorOffset[i] = 0;
                s.config.liveOffset[i] = 0;
            }
        }
        return line.trimmed();
    });
}
