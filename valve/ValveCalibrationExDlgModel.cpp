#include "valve/ValveCalibrationExDlgModel.h"

#include "command/ValveSProvider.h"

namespace {

struct Channel
{
    const char *button;
    const char *gain;
    const char *zero;
};

const Channel kChannels[] = {
    {"Sensor 01", "01", "11"},
    {"Sensor 02", "02", "12"},
    {"Analog input", "03", "13"},
};

const Channel *channelOf(const QString &btnName)
{
    for (const Channel &c : kChannels) {
        if (btnName == QLatin1String(c.button))
            return &c;
    }
    return nullptr;
}

} // namespace

ValveCalibrationExDlgModel::ValveCalibrationExDlgModel(QObject *parent) : DialogModelBase(parent)
{
    connect(provider(), &ValveSProvider::signalEventWrittenAdcGainZero, this,
            &ValveCalibrationExDlgModel::onValveWrittenAdcGainZero);
    setStep(StepIdle);
}

QString ValveCalibrationExDlgModel::gainCode(const QString &btnName)
{
    const Channel *c = channelOf(btnName);
    return c ? QLatin1String(c->gain) : QString();
}

QString ValveCalibrationExDlgModel::zeroCode(const QString &btnName)
{
    const Channel *c = channelOf(btnName);
    return c ? QLatin1String(c->zero) : QString();
}

void ValveCalibrationExDlgModel::onCommandGainCalibration(QString btnName)
{
    calibrate(gainCode(btnName));
}

void ValveCalibrationExDlgModel::onCommandZeroCalibration(QString btnName)
{
    calibrate(zeroCode(btnName));
}

void ValveCalibrationExDlgModel::calibrate(const QString &code)
{
    // A bare "G:" is the older firmware's gain calibration: a button text outside the table sends nothing.
    if (code.isEmpty())
        return;
    mCode = code;
    setStep(StepCalibrate);
}

void ValveCalibrationExDlgModel::setStep(int step)
{
    if (step == StepCalibrate)
        runStep(step, QStringLiteral("writting"), 50);
    else
        finishSteps(step);
}

void ValveCalibrationExDlgModel::requestStep(int step)
{
    if (step == StepCalibrate)
        provider()->setAdcGainZero(mCode, requester(), 0);
}

void ValveCalibrationExDlgModel::onValveWrittenAdcGainZero(ValveResponseDto dto)
{
    if (!takeWriteReply(dto, StepCalibrate))
        return;
    setErrMsg(dto.mErrMsg);
    emit signalEventResult(dto.mIsSucc, dto.mErrMsg);
    setStep(StepIdle);
}
