#include "sensor/SensorSetupExDlgModel.h"

#include "base/NumberHelpers.h"
#include "command/ValveSProvider.h"
#include "sensor/SensorSetupExValues.h"

#include <QDebug>

#include <algorithm>

using namespace SensorSetupExValues;

// How the plan treats one valve item: its requests, the property a load fills and the flag
// its read-back sets.
struct SensorSetupExDlgModel::PlanItem
{
    enum class Kind { Selection, Index, Text, Scaled, Digital };

    Kind kind;
    double factor;
    int decimals;
    void (ValveSProvider::*read)(ValveRequester, int);
    void (ValveSProvider::*writeNumber)(int, ValveRequester, int);
    void (ValveSProvider::*writeText)(QString, ValveRequester, int);
    void (SensorSetupExDlgModel::*setNumber)(const int &);
    void (SensorSetupExDlgModel::*setText)(const QString &);
    bool (SensorSetupExDlgModel::*err)() const;
    void (SensorSetupExDlgModel::*setErr)(const bool &);
    QString SensorSetupExDlgModel::*fullScale; // a digital value's port full scale
};

// clang-format off
#define SSX_DESC_Selection(item, provider, factor, decimals, fullScale) \
    {PlanItem::Kind::Selection, factor, decimals, &ValveSProvider::read##provider, &ValveSProvider::set##provider, nullptr, \
     nullptr, nullptr, nullptr, nullptr, nullptr},
#define SSX_DESC_Index(item, provider, factor, decimals, fullScale) \
    {PlanItem::Kind::Index, factor, decimals, &ValveSProvider::read##provider, &ValveSProvider::set##provider, nullptr, \
     &SensorSetupExDlgModel::set##item, nullptr, &SensorSetupExDlgModel::err##item, \
     &SensorSetupExDlgModel::setErr##item, nullptr},
#define SSX_DESC_TEXTUAL(kind, item, provider, factor, decimals, fullScale) \
    {PlanItem::Kind::kind, factor, decimals, &ValveSProvider::read##provider, nullptr, &ValveSProvider::set##provider, nullptr, \
     &SensorSetupExDlgModel::set##item, &SensorSetupExDlgModel::err##item, &SensorSetupExDlgModel::setErr##item, \
     fullScale},
#define SSX_DESC_Text(item, provider, factor, decimals, fullScale) \
    SSX_DESC_TEXTUAL(Text, item, provider, factor, decimals, nullptr)
#define SSX_DESC_Scaled(item, provider, factor, decimals, fullScale) \
    SSX_DESC_TEXTUAL(Scaled, item, provider, factor, decimals, nullptr)
#define SSX_DESC_Digital(item, provider, factor, decimals, fullScale) \
    SSX_DESC_TEXTUAL(Digital, item, provider, factor, decimals, &SensorSetupExDlgModel::m##fullScale)
#define SSX_DESC(item, provider, kind, factor, decimals, fullScale) \
    SSX_DESC_##kind(item, provider, factor, decimals, fullScale)
// clang-format on

const SensorSetupExDlgModel::PlanItem &SensorSetupExDlgModel::planItem(int item)
{
    static const PlanItem kPlan[] = {SENSOR_SETUP_EX_PLAN(SSX_DESC)};
    static_assert(sizeof(kPlan) / sizeof(kPlan[0]) == ItemCount, "one row per plan item");
    return kPlan[item];
}

SensorSetupExDlgModel::SensorSetupExDlgModel(QObject *parent) : DialogModelBase(parent)
{
    setStrStatus(QStringLiteral("Loading"));
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedSensorVersion, this,
            &SensorSetupExDlgModel::onValveChangedSensorVersion);
#define SSX_CONNECT(item, provider, kind, factor, decimals, fullScale) \
    connect(p, &ValveSProvider::signalEventReaded##provider, this, &SensorSetupExDlgModel::onValveReaded##provider); \
    connect(p, &ValveSProvider::signalEventWritten##provider, this, &SensorSetupExDlgModel::onValveWritten##provider);
    SENSOR_SETUP_EX_PLAN(SSX_CONNECT)
#undef SSX_CONNECT
    onValveChangedSensorVersion();
    setStep(kReadStep, false);
}

SensorSetupExDlgModel::~SensorSetupExDlgModel()
{
    // No reply still travelling may reach this address; then the cache follows what was written.
    provider()->releaseRequester(this);
    provider()->reLoad();
}

QString SensorSetupExDlgModel::onCommandCheckScaleValue(QString value)
{
    return checkScaleValue(value);
}

QString SensorSetupExDlgModel::onCommandCheckDigitalValue(QString fullScale, QString inputDigiStr)
{
    return checkDigitalValue(fullScale, inputDigiStr);
}

#define SSX_EDIT_DEF(item, provider, kind, factor, decimals, fullScale) \
    void SensorSetupExDlgModel::onCommandSetEdit##item() \
    { \
        mEdited[Item##item] = true; \
    }
SENSOR_SETUP_EX_PLAN(SSX_EDIT_DEF)
#undef SSX_EDIT_DEF

// clang-format off
#define SSX_STAGE_ROW(type, field, part, kind, factor, decimals, X, P, p, E) \
    SSX_STAGE_##kind(Item##P##field, p##field, factor, p##FullScale)
#define SSX_STAGE_Selection(...)
#define SSX_STAGE_Index(item, value, factor, fullScale) mWriteNumber[item] = value;
#define SSX_STAGE_Text(item, value, factor, fullScale) mWriteText[item] = value;
#define SSX_STAGE_Scaled(item, value, factor, fullScale) mWriteText[item] = scaledWrite(value, factor);
#define SSX_STAGE_Digital(item, value, factor, fullScale) mWriteText[item] = digitalWrite(value, fullScale);
// clang-format on

void SensorSetupExDlgModel::onCommandApply(
    int s01AnalActive, int s01Selection, int s01SourceIdx, int s01UnitIdx, QString s01FullScale, QString s01DigiValue,
    int s01ZeroAdjEnable, QString s01ZeroAdjOffsetLimMin, QString s01ZeroAdjOffsetLimMax, QString s01ZeroAdjOffsetValue,
    QString s01ScaleOffset, QString s01Scale, int s01ScaleZeroPoint, QString s01FilterSec, int s01LogSensorLinearize,
    QString s01LogSensorVoltPerDecade, QString s01LogSensorVoltAtFullScale, int s02AnalActive, int s02Selection,
    int s02SourceIdx, int s02UnitIdx, QString s02FullScale, QString s02DigiValue, int s02ZeroAdjEnable,
    QString s02ZeroAdjOffsetLimMin, QString s02ZeroAdjOffsetLimMax, QString s02ZeroAdjOffsetValue,
    QString s02ScaleOffset, QString s02Scale, int s02ScaleZeroPoint, QString s02FilterSec, int s02LogSensorLinearize,
    QString s02LogSensorVoltPerDecade, QString s02LogSensorVoltAtFullScale, int crossoverModIdx, QString crossoverLow,
    QString crossoverHigh, QString crossoverDela)
{
    // A refused offset is announced again, so its field shows the offset the valve has.
    if (!offsetWithinLimits(ItemS01ZeroAdjOffsetValue, s01ZeroAdjOffsetValue, s01ZeroAdjOffsetLimMin,
                            s01ZeroAdjOffsetLimMax)) {
        emit signalEventChangedS01ZeroAdjOffsetValue(mS01ZeroAdjOffsetValue);
        return;
    }
    if (!offsetWithinLimits(ItemS02ZeroAdjOffsetValue, s02ZeroAdjOffsetValue, s02ZeroAdjOffsetLimMin,
                            s02ZeroAdjOffsetLimMax)) {
        emit signalEventChangedS02ZeroAdjOffsetValue(mS02ZeroAdjOffsetValue);
        return;
    }
    // A new run: a late reply of the interrupted one must not stand in for one of this run.
    provider()->releaseRequester(this);
    mIsApply = true;

    mWriteNumber[ItemSelection] = selectionBits(s01Selection, s02Selection);
    SENSOR_SETUP_EX_GROUPS(SSX_STAGE_ROW, unused)

    // Only what the user edited goes out; the flags of an earlier Apply are cleared, not replayed.
    clearFlags();
    setErrMsg2(QString());
    setStep(0, false);
}

bool SensorSetupExDlgModel::offsetWithinLimits(Item value, const QString &offset, const QString &min,
                                               const QString &max)
{
    // The value's item follows its two limits in the plan.
    const bool edited = mEdited[value] || mEdited[value - 1] || mEdited[value - 2];
    return !edited || checkRange(decimalTextValue(offset), decimalTextValue(min), decimalTextValue(max));
}

void SensorSetupExDlgModel::onValveChangedSensorVersion()
{
    setIsSensor02Support(provider()->sensorVersion() == 2);
}

// clang-format off
#define SSX_REPLY_DEF(item, provider, kind, factor, decimals, fullScale) \
    void SensorSetupExDlgModel::onValveReaded##provider(ValveResponseSimpleValueDto dto) \
    { \
        qDebug() << "[mivu_debug][" \
                 << "void SensorSetupExDlgModel::onValveReaded" #provider "(ValveResponseSimpleValueDto)" << "]" \
                 << dto.mResponse; \
        takeRead(Item##item, dto); \
    } \
    void SensorSetupExDlgModel::onValveWritten##provider(ValveResponseDto dto) \
    { \
        qDebug() << "[mivu_debug][" << "void SensorSetupExDlgModel::onValveWritten" #provider "(ValveResponseDto)" \
                 << "]"; \
        takeWrite(dto, Item##item); \
    }
SENSOR_SETUP_EX_PLAN(SSX_REPLY_DEF)
#undef SSX_REPLY_DEF
// clang-format on

void SensorSetupExDlgModel::setStep(int step, bool atOnce)
{
    if (step >= kReadyStep) {
        std::fill(std::begin(mEdited), std::end(mEdited), false);
        setIsEdit(anyFlagged());
        finishSteps(kReadyStep);
        // Announced once the model shows ready, so a receiver that applies at once is not undone.
        if (!mIsApply)
            emit signalEventCompletedLoad();
        return;
    }
    const QString status = step < kReadStep ? QStringLiteral("writting") : QStringLiteral("loading");
    const int progress = step * 100 / kReadyStep;
    if (!atOnce) {
        runStep(step, status, progress);
        return;
    }
    storeStep(step);
    setStrStatus(status);
    setProgress(progress);
    requestStep(step);
}

void SensorSetupExDlgModel::requestStep(int step)
{
    if (step >= kReadyStep)
        return;
    ValveSProvider *p = provider();
    if (step < kReadStep) {
        const int item = step;
        if (!mEdited[item]) {
            setStep(step + 1, true);
            return;
        }
        const PlanItem &d = planItem(item);
        if (d.writeNumber)
            (p->*d.writeNumber)(mWriteNumber[item], requester(), 0);
        else
            (p->*d.writeText)(mWriteText[item], requester(), 0);
        return;
    }
    const int item = step - kReadStep;
    // A load reads everything; an Apply reads back what it wrote.
    if (mIsApply && !mEdited[item]) {
        setStep(step + 1, true);
        return;
    }
    (p->*planItem(item).read)(requester(), 0);
}

void SensorSetupExDlgModel::takeRead(int item, const ValveResponseSimpleValueDto &dto)
{
    const int step = kReadStep + item;
    if (item == ItemSelection && isReplyTo(dto, step) && !dto.mIsSucc && !dto.mIsFail) {
        // No extended items on this valve: stop here and let the window offer the basic setup.
        setErrMsg(dto.mErrMsg);
        emit signalEventOccurErr();
        return;
    }
    if (!takeReadReply(dto, step))
        return;
    if (mIsApply)
        checkItem(item, dto.mValue);
    else
        loadItem(item, dto.mValue);
    setStep(step + 1, false);
}

void SensorSetupExDlgModel::loadItem(int item, const QString &r)
{
    using Kind = PlanItem::Kind;
    const PlanItem &d = planItem(item);
    switch (d.kind) {
    case Kind::Selection:
        setS01Selection(selectionOf(index(r), 1));
        setS02Selection(selectionOf(index(r), 2));
        break;
    case Kind::Index: (this->*d.setNumber)(index(r)); break;
    case Kind::Text: (this->*d.setText)(textLoad(r, d.decimals)); break;
    case Kind::Scaled: (this->*d.setText)(scaledLoad(r, d.factor, d.decimals)); break;
    case Kind::Digital: (this->*d.setText)(digitalLoad(r, this->*d.fullScale)); break;
    }
}

void SensorSetupExDlgModel::checkItem(int item, const QString &r)
{
    using Kind = PlanItem::Kind;
    const PlanItem &d = planItem(item);
    switch (d.kind) {
    case Kind::Selection: {
        const int differs = index(r) ^ mWriteNumber[item];
        setErrS01Selection((differs & 1) != 0);
        setErrS02Selection((differs & 2) != 0);
        break;
    }
    case Kind::Index: (this->*d.setErr)(index(r) != mWriteNumber[item]); break;
    case Kind::Text: (this->*d.setErr)(textDiffers(r, d.decimals, mWriteText[item])); break;
    case Kind::Scaled:
    case Kind::Digital: (this->*d.setErr)(integerDiffers(r, mWriteText[item])); break;
    }
}

bool SensorSetupExDlgModel::isFlagged(int item) const
{
    using Kind = PlanItem::Kind;
    const PlanItem &d = planItem(item);
    return d.kind == Kind::Selection ? mErrS01Selection || mErrS02Selection : (this->*d.err)();
}

bool SensorSetupExDlgModel::anyFlagged() const
{
    for (int item = 0; item < ItemCount; ++item)
        if (isFlagged(item))
            return true;
    return false;
}

void SensorSetupExDlgModel::clearFlags()
{
#define SSX_CLEAR_ERR(type, field, part, kind, factor, decimals, X, P, p, E) setErr##P##field(false);
    SENSOR_SETUP_EX_GROUPS(SSX_CLEAR_ERR, unused)
#undef SSX_CLEAR_ERR
}
