#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"

// Pressure-controller writes with rules of their own; the reads, the fifteen parameters and
// the fallbacks of the load come from the tables (ValvePressureCtrlItems.h, ValveLoadChain.h).

void ValveSProvider::setSelectControlMode(int value, ValveRequester requester, int tag)
{
    sendWrite(QStringLiteral("s:02Z00") + QString::number(value), &ValveSProvider::staticProcWrittenSelectControlMode,
              true, requester, tag);
}

void ValveSProvider::setPressureCtrlConfig(int controlMode, int gainFactorIdx, int sensorDelayIdx, int rampTimeIdx,
                                           ValveRequester requester, int tag)
{
    using ValveCommandText::indexChar;
    // Each field is one character; a value outside 0..35 would not be one.
    const bool fit = controlMode >= 0 && controlMode <= 9 && gainFactorIdx >= 0 && gainFactorIdx <= 35 &&
        sensorDelayIdx >= 0 && sensorDelayIdx <= 35 && rampTimeIdx >= 0 && rampTimeIdx <= 35;
    const QString command = QStringLiteral("s:02") + QString::number(controlMode) + indexChar(gainFactorIdx) +
        indexChar(sensorDelayIdx) + indexChar(rampTimeIdx) + QStringLiteral("0000");
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenPressureCtrlConfig, true, requester, tag);
}
