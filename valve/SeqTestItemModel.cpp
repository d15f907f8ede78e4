#include "valve/SeqTestItemModel.h"

#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"

#include <algorithm>
#include <cmath>

namespace {

// A number field of at least width digits; a longer number is written whole.
QString scaledField(double scaled, int width)
{
    // Far beyond any valve's range, yet exact in a double and safe to round. Halves go away
    // from zero on both sides (Qt's own rounding takes -0.5 to 0).
    constexpr double kLimit = 1e15;
    const qint64 value = std::isfinite(scaled) ? std::llround(std::clamp(scaled, -kLimit, kLimit)) : 0;
    return ValveCommandText::number(value, ValveCommandText::fits(value, width) ? width : 0);
}

} // namespace

SeqTestItemModel::SeqTestItemModel(QObject *parent) : QObject(parent)
{
    connect(ValveSProvider::getInstance(), &ValveSProvider::signalEventWrittenCustomRequest, this,
            &SeqTestItemModel::onValveWrittenCustomRequest);
}

SeqTestItemModel::~SeqTestItemModel()
{
    ValveSProvider::getInstance()->releaseRequester(this);
}

QString SeqTestItemModel::positionCommand(double posPct)
{
    return QStringLiteral("R:") + scaledField(posPct * 1000.0, 6);
}

QString SeqTestItemModel::pressureCommand(double pressurePct)
{
    return QStringLiteral("S:") + scaledField(pressurePct * 10000.0, 8);
}

void SeqTestItemModel::markSent()
{
    ++mOutstanding;
    setSentCount(mSentCount + 1);
}

void SeqTestItemModel::resetCounters()
{
    mOutstanding = 0;
    setIsRunnig(false);
    setSentCount(0);
    setRcvCount(0);
}

void SeqTestItemModel::onCommandSetPositionPct(double posPct)
{
    mPositionPct = posPct;
    emit signalEventChangedPositionPct(mPositionPct);
    setCommand(positionCommand(posPct));
}

void SeqTestItemModel::onCommandSetPressurePct(double pressurePct)
{
    mPressurePct = pressurePct;
    emit signalEventChangedPressurePct(mPressurePct);
    setCommand(pressureCommand(pressurePct));
}

void SeqTestItemModel::onCommandSetCommand(QString cmd)
{
    setCommand(cmd);
}

void SeqTestItemModel::onCommandSetDelayMSec(int value)
{
    setDelayMSec(value);
}

void SeqTestItemModel::onValveWrittenCustomRequest(ValveResponseDto dto)
{
    if (dto.mRequester != this || mOutstanding == 0)
        return;
    --mOutstanding;
    if (dto.mIsSucc)
        setRcvCount(mRcvCount + 1);
}
