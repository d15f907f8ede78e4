#include "fieldbus/InterfaceSetupDevNetDlgModel.h"

#include "base/AppPaths.h"
#include "base/ConfigSProvider.h"
#include "base/LocalSettingSProvider.h"
#include "base/PressureUnitTable.h"
#include "command/DeviceNetCodec.h"
#include "command/ValveSProvider.h"
#include "fieldbus/DeviceNetCodes.h"
#include "fieldbus/DeviceNetEds.h"

#include <QDebug>

#include <algorithm>

using Model = InterfaceSetupDevNetDlgModel;
using namespace DeviceNetCodes;

namespace {

const char *const kApplySignature = "void InterfaceSetupDevNetDlgModel::onCommandApply(int, int, int, double, int, "
                                    "double, double, int, int, int, int, int, int)";

// The first revision on which the user chooses the dummy members: "00G" in base 36.
const int kNewDevNetValveRev = QStringLiteral("00G").toInt(nullptr, 36);

// The dialog's pressure-unit index in the shared unit order; Torr for counts, percent and the rest.
int sharedPressureUnit(int unitIdx)
{
    static const int units[] = {7, 4, 5, 1, 2, 0, 6}; // psi Torr mTorr bar mbar Pa atm
    return unitIdx >= 2 && unitIdx <= 8 ? units[unitIdx - 2] : 4;
}

void logSelect(const char *signature)
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]").arg(QLatin1String(signature));
}

} // namespace

Model::InterfaceSetupDevNetDlgModel(QObject *parent) : DialogModelBase(parent)
{
    setStrStatus(QStringLiteral("Loading"));
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgDNetMAC, this, &Model::onValveReadedInterfaceCfgDNetMAC);
    connect(p, &ValveSProvider::signalEventReadedValveParam, this, &Model::onValveReadedValveParam);
#define DEVNET_CONNECT_READ(item) \
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgDNet##item, this, \
            &Model::onValveReadedInterfaceCfgDNet##item);
#define DEVNET_CONNECT_WRITE(item) \
    connect(p, &ValveSProvider::signalEventWrittenInterfaceConfigDNet##item, this, \
            &Model::onValveWrittenInterfaceConfigDNet##item);
#define DEVNET_ATTRIBUTES(X) \
    X(Baudrate) \
    X(PosUnit) X(PosGain) X(PressureUnit) X(Sensor01Gain) X(Sensor02Gain) X(InputAss) X(OutputAss) X(Di) X(Do)
    DEVNET_ATTRIBUTES(DEVNET_CONNECT_READ)
    DEVNET_CONNECT_WRITE(MacAddr)
    DEVNET_ATTRIBUTES(DEVNET_CONNECT_WRITE)
#undef DEVNET_ATTRIBUTES
#undef DEVNET_CONNECT_READ
#undef DEVNET_CONNECT_WRITE

    ConfigSProvider *config = ConfigSProvider::getInstance();
    config->loadInterfaceDNetAssembly();
    mInputAssemblyList.build(config->getInputAssemblies(), this);
    mInputAssemblyList.appendDummy(this);
    mOutputAssemblyList.build(config->getOutputAssemblies(), this);
    mOutputAssemblyList.appendDummy(this);

    setStep(StepValveType);
}

Model::~InterfaceSetupDevNetDlgModel()
{
    // First retire this model's requests, so nothing of its plan is taken for the reload's.
    forgetPendingReplies();
    provider()->reLoad();
}

void Model::setStep(int step, bool atOnce)
{
    if (step >= StepReady) {
        if (!mIsApply) {
            setIsEdit(false);
            emit signalEventCompletedLoad();
        }
        finishSteps(StepReady);
        return;
    }
    runStep(step, step < StepValveType ? QStringLiteral("writting") : QStringLiteral("loading"), step * 100 / StepReady,
            atOnce);
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    if (step < StepValveType) {
        if (needsWrite(step))
            sendWrite(step);
        else
            setStep(step + 1, true);
        return;
    }
    switch (step) {
    case StepValveType:
        if (mValveType != 0)
            setStep(step + 1, true);
        else
            p->readValveParam(1, requester(), 0);
        return;
    case StepRevision1:
    case StepRevision2:
    case StepRevision3: p->readValveParam(9 + step - StepRevision1, requester(), 0); return;
    default: break;
    }
    const int item = step - StepRead;
    if (item < 0 || item >= ItemCount)
        return;
    if (!mIsApply || needsWrite(item)) {
        sendRead(item);
        return;
    }
    itemReadDone(item, true);
}

bool Model::needsWrite(int item) const
{
    // A field disabled because the module refused its read is neither written nor read back.
    if (!isItemEnabled(item))
        return false;
    if (anyErrFlag(item))
        return true;
    switch (item) {
    case ItemMac: return mWrite.mac != mRead.mac;
    case ItemBaudrate: return mWrite.baudrate != mRead.baudrate;
    case ItemDi: return !std::equal(mWrite.di, mWrite.di + 3, mRead.di);
    case ItemDo: return !std::equal(mWrite.dout, mWrite.dout + 3, mRead.dout);
    default: return text(mWrite, item) != text(mRead, item);
    }
}

bool Model::isItemEnabled(int item) const
{
    switch (item) {
    case ItemMac: return mEnableMacAddr;
    case ItemBaudrate: return mEnableBaudrateIdx;
    case ItemPosUnit: return mEnablePositionUnitIdx;
    case ItemPosGain: return mEnablePositionRange;
    case ItemPressureUnit: return mEnablePressureUnitIdx;
    case ItemSensor01Gain: return mEnableSensor01Range;
    case ItemSensor02Gain: return mEnableSensor02Range;
    case ItemInputAss: return mEnableInAssTableIdx;
    case ItemOutputAss: return mEnableOutAssTableIdx;
    case ItemDi: return mEnableDIActivation;
    case ItemDo: return mEnableDOActivation;
    default: return false;
    }
}

bool Model::anyErrFlag(int item) const
{
    switch (item) {
    case ItemMac: return mErrMacAddr;
    case ItemBaudrate: return mErrBaudrateIdx;
    case ItemPosUnit: return mErrPositionUnitIdx;
    case ItemPosGain: return mErrPositionRange;
    case ItemPressureUnit: return mErrPressureUnitIdx;
    case ItemSensor01Gain: return mErrSensor01Range;
    case ItemSensor02Gain: return mErrSensor02Range;
    case ItemInputAss: return mErrInAssTableIdx;
    case ItemOutputAss: return mErrOutAssTableIdx;
    case ItemDi: return mErrDIActivation || mErrDIFunction || mErrDIPolarity;
    case ItemDo: return mErrDOActivation || mErrDOFunction || mErrDOPolarity;
    default: return false;
    }
}

bool Model::anyErrFlag() const
{
#define DEVNET_ANY_ERR(X, type, name, getter, init) mErr##name ||
    return DEVNET_SETUP_ITEMS(DEVNET_ANY_ERR, _) false;
#undef DEVNET_ANY_ERR
}

void Model::setItemErr(int item, bool value)
{
    switch (item) {
    case ItemMac: setErrMacAddr(value); break;
    case ItemBaudrate: setErrBaudrateIdx(value); break;
    case ItemPosUnit: setErrPositionUnitIdx(value); break;
    case ItemPosGain: setErrPositionRange(value); break;
    case ItemPressureUnit: setErrPressureUnitIdx(value); break;
    case ItemSensor01Gain: setErrSensor01Range(value); break;
    case ItemSensor02Gain: setErrSensor02Range(value); break;
    case ItemInputAss: setErrInAssTableIdx(value); break;
    case ItemOutputAss: setErrOutAssTableIdx(value); break;
    case ItemDi:
        setErrDIActivation(value);
        setErrDIFunction(value);
        setErrDIPolarity(value);
        break;
    case ItemDo:
        setErrDOActivation(value);
        setErrDOFunction(value);
        setErrDOPolarity(value);
        break;
    default: break;
    }
}

void Model::setItemEnable(int item, bool value)
{
    switch (item) {
    case ItemMac: setEnableMacAddr(value); break;
    case ItemBaudrate: setEnableBaudrateIdx(value); break;
    case ItemPosUnit: setEnablePositionUnitIdx(value); break;
    case ItemPosGain: setEnablePositionRange(value); break;
    case ItemPressureUnit: setEnablePressureUnitIdx(value); break;
    case ItemSensor01Gain: setEnableSensor01Range(value); break;
    case ItemSensor02Gain: setEnableSensor02Range(value); break;
    case ItemInputAss: setEnableInAssTableIdx(value); break;
    case ItemOutputAss: setEnableOutAssTableIdx(value); break;
    case ItemDi:
        setEnableDIActivation(value);
        setEnableDIFunction(value);
        setEnableDIPolarity(value);
        break;
    case ItemDo:
        setEnableDOActivation(value);
        setEnableDOFunction(value);
        setEnableDOPolarity(value);
        break;
    default: break;
    }
}

void Model::sendWrite(int item)
{
    ValveSProvider *p = provider();
    void *r = requester();
    switch (item) {
    case ItemMac: p->setInterfaceConfigDNetMacAddress(macWriteText(mWrite.mac), r, 0); break;
    case ItemBaudrate: p->setInterfaceConfigDNetBaudrate(baudrateWriteText(mWrite.baudrate), r, 0); break;
    case ItemPosUnit: p->setInterfaceConfigDNetPosUnit(text(mWrite, item), r, 0); break;
    case ItemPosGain: p->setInterfaceConfigDNetPosGain(text(mWrite, item), r, 0); break;
    case ItemPressureUnit: p->setInterfaceConfigDNetPressureUnit(text(mWrite, item), r, 0); break;
    case ItemSensor01Gain: p->setInterfaceConfigDNetSensor01Gain(text(mWrite, item), r, 0); break;
    case ItemSensor02Gain: p->setInterfaceConfigDNetSensor02Gain(text(mWrite, item), r, 0); break;
    case ItemInputAss: p->setInterfaceConfigDNetInputAss(text(mWrite, item), r, 0); break;
    case ItemOutputAss: p->setInterfaceConfigDNetOutputAss(text(mWrite, item), r, 0); break;
    case ItemDi: p->setInterfaceConfigDNetDi(mWrite.di[0], mWrite.di[1], mWrite.di[2], r, 0); break;
    case ItemDo: p->setInterfaceConfigDNetDo(mWrite.dout[0], mWrite.dout[1], mWrite.dout[2], r, 0); break;
    default: break;
    }
}

void Model::sendRead(int item)
{
    using Read = ValveSProvider::DeviceNetRead;
    static const Read reads[ItemCount] = {Read::InterfaceConfigDNetMac,
                                          Read::InterfaceConfigDNetBaudrate,
                                          Read::InterfaceConfigDNetPosUnit,
                                          Read::InterfaceConfigDNetPosGain,
                                          Read::InterfaceConfigDNetPressureUnit,
                                          Read::InterfaceConfigDNetSensor01Gain,
                                          Read::InterfaceConfigDNetSensor02Gain,
                                          Read::InterfaceConfigDNetInputAss,
                                          Read::InterfaceConfigDNetOutputAss,
                                          Read::InterfaceConfigDNetDi,
                                          Read::InterfaceConfigDNetDo};
    if (item >= 0 && item < ItemCount)
        provider()->readDeviceNet(reads[item], requester(), 0);
}

bool Model::takeItemRead(const ValveResponseDto &dto, int item)
{
    if (!takeAnsweredRead(dto, StepRead + item))
        return false;
    setItemEnable(item, dto.mIsSucc);
    if (!dto.mIsSucc) {
        // The module does not have this attribute: the field is disabled; after an Apply the
        // item could not be verified.
        if (mIsApply)
            setItemErr(item, true);
        itemReadDone(item, false);
        return false;
    }
    return true;
}

void Model::itemReadDone(int item, bool atOnce)
{
    // Edit mode stays on after an Apply while anything did not come back as written.
    if (mIsApply && item == ItemDo)
        setIsEdit(anyErrFlag());
    setStep(StepRead + item + 1, atOnce);
}

void Model::takeItemWrite(const ValveResponseDto &dto, int item)
{
    if (!takeWriteReply(dto, item))
        return;
    if (!dto.mIsSucc)
        setErrMsg2(dto.mErrMsg);
    setStep(item + 1);
}

#define DEVNET_WRITE_SLOT(name, item) \
    void Model::onValveWrittenInterfaceConfigDNet##name(ValveResponseDto dto) \
    { \
        takeItemWrite(dto, item); \
    }
DEVNET_WRITE_SLOT(MacAddr, ItemMac)
DEVNET_WRITE_SLOT(Baudrate, ItemBaudrate)
DEVNET_WRITE_SLOT(PosUnit, ItemPosUnit)
DEVNET_WRITE_SLOT(PosGain, ItemPosGain)
DEVNET_WRITE_SLOT(PressureUnit, ItemPressureUnit)
DEVNET_WRITE_SLOT(Sensor01Gain, ItemSensor01Gain)
DEVNET_WRITE_SLOT(Sensor02Gain, ItemSensor02Gain)
DEVNET_WRITE_SLOT(InputAss, ItemInputAss)
DEVNET_WRITE_SLOT(OutputAss, ItemOutputAss)
DEVNET_WRITE_SLOT(Di, ItemDi)
DEVNET_WRITE_SLOT(Do, ItemDo)
#undef DEVNET_WRITE_SLOT

void Model::onValveReadedValveParam(ValveResponseValveParamDto dto)
{
    const int step = this->step();
    if (step < StepValveType || step > StepRevision3 || !takeReadReply(dto, step))
        return;
    qDebug() << "["
             << "void InterfaceSetupDevNetDlgModel::onValveReadedValveParam(ValveResponseValveParamDto)"
             << "] readed param = " << dto.mValue << ", step = " << step;
    // Type and revision parts are hexadecimal; a part that is no number reads 0.
    const int value = int(DeviceNetCodec::hexValue(dto.mValue));
    if (step == StepValveType) {
        mValveType = value;
    } else {
        mRevision[step - StepRevision1] = value;
        if (step == StepRevision3) {
            setNewDevNetValveRev(kNewDevNetValveRev);
            setValveID(mRevision[0] * 1296 + mRevision[1] * 36 + mRevision[2]);
            enableDummies();
        }
    }
    setStep(step + 1);
}

void Model::enableDummies()
{
    for (DevNetAssemblyList *list : {&mInputAssemblyList, &mOutputAssemblyList}) {
        // A dummy beyond the mask's 32 rows stays disabled.
        if (AssemblyItem *dummy = list->last(); dummy && DevNetAssemblyList::inMask(list->count()))
            dummy->setEnable(!isOlderValve());
    }
}

void Model::onValveReadedInterfaceCfgDNetMAC(ValveResponseInterfaceConfigDNetMacDto dto)
{
    if (!takeItemRead(dto, ItemMac))
        return;
    mRead.mac = dto.mMacAddr;
    if (mIsApply)
        setErrMacAddr(dto.mMacAddr != mWrite.mac);
    else
        setMacAddr(macDisplayText(dto.mMacAddr));
    itemReadDone(ItemMac, false);
}

void Model::onValveReadedInterfaceCfgDNetBaudrate(ValveResponseInterfaceConfigDNetBaudrateDto dto)
{
    if (!takeItemRead(dto, ItemBaudrate))
        return;
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]res = %2, write = %3, baudrate = %4")
                              .arg(QLatin1String(Q_FUNC_INFO), dto.mResponse)
                              .arg(mWrite.baudrate)
                              .arg(dto.mBaudrate);
    mRead.baudrate = dto.mBaudrate;
    if (mIsApply)
        setErrBaudrateIdx(dto.mBaudrate != mWrite.baudrate);
    else
        setBaudrateIdx(dto.mBaudrate);
    itemReadDone(ItemBaudrate, false);
}

bool Model::keepText(int item, const ValveResponseSimpleValueDto &dto)
{
    const QString value = dto.mValue.toLower();
    text(mRead, item) = value;
    if (mIsApply)
        setItemErr(item, value != text(mWrite, item));
    return !mIsApply;
}

void Model::onValveReadedInterfaceCfgDNetPosUnit(ValveResponseSimpleValueDto dto)
{
    if (!takeItemRead(dto, ItemPosUnit))
        return;
    if (keepText(ItemPosUnit, dto))
        setPositionUnitIdx(positionUnitFromCode(dto.mValue));
    itemReadDone(ItemPosUnit, false);
}

void Model::onValveReadedInterfaceCfgDNetPosGain(ValveResponseSimpleValueDto dto)
{
    if (!takeItemRead(dto, ItemPosGain))
        return;
    if (keepText(ItemPosGain, dto))
        setPositionRange(rangeFromGainText(dto.mValue));
    itemReadDone(ItemPosGain, false);
}

void Model::onValveReadedInterfaceCfgDNetPressureUnit(ValveResponseSimpleValueDto dto)
{
    if (!takeItemRead(dto, ItemPressureUnit))
        return;
    if (keepText(ItemPressureUnit, dto))
        setPressureUnitIdx(pressureUnitFromCode(dto.mValue));
    itemReadDone(ItemPressureUnit, false);
}

void Model::onValveReadedInterfaceCfgDNetSensor01Gain(ValveResponseSimpleValueDto dto)
{
    if (!takeItemRead(dto, ItemSensor01Gain))
        return;
    if (keepText(ItemSensor01Gain, dto))
        setSensor01Range(rangeFromGainText(dto.mValue));
    itemReadDone(ItemSensor01Gain, false);
}

void Model::onValveReadedInterfaceCfgDNetSensor02Gain(ValveResponseSimpleValueDto dto)
{
    if (!takeItemRead(dto, ItemSensor02Gain))
        return;
    if (keepText(ItemSensor02Gain, dto))
        setSensor02Range(rangeFromGainText(dto.mValue));
    itemReadDone(ItemSensor02Gain, false);
}

void Model::onValveReadedInterfaceCfgDNetInputAss(ValveResponseSimpleValueDto dto)
{
    if (!takeItemRead(dto, ItemInputAss))
        return;
    qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "]read in ass = " << dto.mValue.toLower();
    if (keepText(ItemInputAss, dto))
        selectFromMask(mInputAssemblyList, dto.mValue);
    itemReadDone(ItemInputAss, false);
}

void Model::onValveReadedInterfaceCfgDNetOutputAss(ValveResponseSimpleValueDto dto)
{
    if (!takeItemRead(dto, ItemOutputAss))
        return;
    if (keepText(ItemOutputAss, dto))
        selectFromMask(mOutputAssemblyList, dto.mValue);
    itemReadDone(ItemOutputAss, false);
}

void Model::onValveReadedInterfaceCfgDNetDi(ValveResponseInterfaceConfigDNetDiDto dto)
{
    if (!takeItemRead(dto, ItemDi))
        return;
    mRead.di[0] = dto.mActivation;
    mRead.di[1] = dto.mFunction;
    mRead.di[2] = dto.mPolarity;
    if (mIsApply) {
        setErrDIActivation(dto.mActivation != mWrite.di[0]);
        setErrDIFunction(dto.mFunction != mWrite.di[1]);
        setErrDIPolarity(dto.mPolarity != mWrite.di[2]);
    } else {
        setDIActivation(dto.mActivation);
        setDIFunction(dto.mFunction);
        setDIPolarity(dto.mPolarity);
    }
    itemReadDone(ItemDi, false);
}

void Model::onValveReadedInterfaceCfgDNetDo(ValveResponseInterfaceConfigDNetDoDto dto)
{
    if (!takeItemRead(dto, ItemDo))
        return;
    mRead.dout[0] = dto.mActivation;
    mRead.dout[1] = dto.mFunction;
    mRead.dout[2] = dto.mPolarity;
    if (mIsApply) {
        setErrDOActivation(dto.mActivation != mWrite.dout[0]);
        setErrDOFunction(dto.mFunction != mWrite.dout[1]);
        setErrDOPolarity(dto.mPolarity != mWrite.dout[2]);
    } else {
        setDOActivation(dto.mActivation);
        setDOFunction(dto.mFunction);
        setDOPolarity(dto.mPolarity);
    }
    itemReadDone(ItemDo, false);
}

void Model::selectFromMask(DevNetAssemblyList &list, const QString &maskText)
{
    // A mask that is no number selects nothing.
    const quint32 mask = DeviceNetCodec::hexValue(maskText);
    for (int seq = 1; seq <= list.count() && seq <= DevNetAssemblyList::kMaskBits; ++seq) {
        const bool bit = (mask & (quint32(1) << (seq - 1))) != 0;
        if (&list == &mInputAssemblyList)
            onCommandSelectInputAssemblyItem(seq, bit, true);
        else
            onCommandSelectOutputAssemblyItem(seq, bit, true);
    }
}

void Model::select(DevNetAssemblyList &list, int seq, bool isSelect, bool isInternal, const char *signature)
{
    if (!list.change(seq, isSelect))
        return;
    logSelect(signature);
    if (isOlderValve() && !isInternal) {
        // An older valve needs an even byte count: the dummy makes up an odd one.
        AssemblyItem *dummy = list.last();
        if (DevNetAssemblyList::inMask(list.count()))
            DevNetAssemblyList::setSelected(dummy, list.count() >= 2 && list.selectedBytes(true) % 2 == 1);
    }
    list.renumber();
}

bool Model::onCommandIsSelEvenBytes()
{
    return mInputAssemblyList.selectedBytes(isOlderValve()) % 2 == 0;
}

bool Model::onCommandGetIsSelDummy()
{
    const AssemblyItem *in = mInputAssemblyList.last();
    const AssemblyItem *out = mOutputAssemblyList.last();
    return (in && in->isSelected()) || (out && out->isSelected());
}

int Model::onCommandGetInputAssemblyItemCount()
{
    return mInputAssemblyList.count();
}

InterfaceSetupDevNetAssemblyItemModel *Model::onCommandGetInputAssemblyItem(int seq)
{
    return mInputAssemblyList.at(seq);
}

void Model::onCommandSelectInputAssemblyItem(int seq, bool isSelect, bool isInternal)
{
    select(mInputAssemblyList, seq, isSelect, isInternal, Q_FUNC_INFO);
}

void Model::onCommandSelectInputAssemblyItem(int seq, bool isSelect)
{
    onCommandSelectInputAssemblyItem(seq, isSelect, false);
}

int Model::onCommandGetOutputAssemblyItemCount()
{
    return mOutputAssemblyList.count();
}

InterfaceSetupDevNetAssemblyItemModel *Model::onCommandGetOutputAssemblyItem(int seq)
{
    return mOutputAssemblyList.at(seq);
}

void Model::onCommandSelectOutputAssemblyItem(int seq, bool isSelect, bool isInternal)
{
    select(mOutputAssemblyList, seq, isSelect, isInternal, Q_FUNC_INFO);
}

void Model::onCommandSelectOutputAssemblyItem(int seq, bool isSelect)
{
    onCommandSelectOutputAssemblyItem(seq, isSelect, false);
}

void Model::onCommandApply(int mac, int baudrateIdx, int posUnitIdx, double posRange, int pressureUnitIdx,
                           double s01Range, double s02Range, int diActivation, int diFunction, int diPolarity,
                           int doActivation, int doFunction, int doPolarity)
{
    const int digits[] = {diActivation, diFunction, diPolarity, doActivation, doFunction, doPolarity};
    if (!macFits(mac) || !baudrateFits(baudrateIdx) || !std::all_of(digits, digits + 6, digitFits)) {
        // A value wider than its field would shift or cut what the module reads: nothing goes out.
        setErrMsg2(QStringLiteral("value out of range"));
        return;
    }
    mIsApply = true;
    mWrite.mac = mac;
    mWrite.baudrate = baudrateIdx;
    text(mWrite, ItemPosUnit) = positionUnitCode(posUnitIdx);
    text(mWrite, ItemPosGain) = gainTextFromRange(posRange);
    text(mWrite, ItemPressureUnit) = pressureUnitCode(pressureUnitIdx);
    text(mWrite, ItemSensor01Gain) = gainTextFromRange(s01Range);
    text(mWrite, ItemSensor02Gain) = gainTextFromRange(s02Range);
    text(mWrite, ItemInputAss) = mInputAssemblyList.maskText();
    text(mWrite, ItemOutputAss) = mOutputAssemblyList.maskText();
    std::copy(digits, digits + 3, mWrite.di);
    std::copy(digits + 3, digits + 6, mWrite.dout);
    qDebug() << "[mivu_debug][" << kApplySignature << "]"
             << "mWriteBaudrateIdx = " << mWrite.baudrate;
    setIsEdit(false);
    setErrMsg(QString());
    setErrMsg2(QString());
    // A reply to the plan this Apply interrupts must not stand in for one of the new plan.
    forgetPendingReplies();
    setStep(0);
}

double Model::fullScale(int sensor, int unitIdx) const
{
    const ValveSProvider *p = ValveSProvider::getInstance();
    const int from = sensor == 1 ? p->s01Unit() : p->s02Unit();
    const double scale = sensor == 1 ? p->s01FullScale() : p->s02FullScale();
    return scale * pressureUnitTable().factorAt(from, sharedPressureUnit(unitIdx));
}

int Model::fixedN(int sensor, int unitIdx) const
{
    if (unitIdx < 2 || unitIdx > 8)
        return 3;
    const ValveSProvider *p = ValveSProvider::getInstance();
    const int from = sensor == 1 ? p->s01Unit() : p->s02Unit();
    const int precision = sensor == 1 ? p->s01FullScalePrec() : p->s02FullScalePrec();
    return std::clamp(precision - pressureUnitTable().exponentAt(from, sharedPressureUnit(unitIdx)), 0, 6);
}

double Model::onCommandGetS01FullScale(int unitIdx)
{
    return fullScale(1, unitIdx);
}

double Model::onCommandGetS02FullScale(int unitIdx)
{
    // A valve with one sensor input.
    if (provider()->sensorVersion() == 1)
        return 0.0;
    return fullScale(2, unitIdx);
}

int Model::onCommandGetSensorRange01FixedN(int unitIdx)
{
    return fixedN(1, unitIdx);
}

int Model::onCommandGetSensorRange02FixedN(int unitIdx)
{
    return fixedN(2, unitIdx);
}

void Model::onCommandExportEDS(QString filePath)
{
    exportEds(filePath, QDateTime::currentDateTime());
}

bool Model::exportEds(const QString &filePathOrUrl, const QDateTime &now)
{
    DeviceNetEds::Inputs inputs;
    inputs.valveType = mValveType;
    inputs.vendorCode = QString::number(LocalSettingSProvider::getInstance()->getDNetVendorCode());
    inputs.inputBytes = mInputAssemblyList.selectedBytes();
    inputs.inputMembers = mInputAssemblyList.memberText();
    inputs.outputBytes = mOutputAssemblyList.selectedBytes();
    inputs.outputMembers = mOutputAssemblyList.memberText();
    const QString templatePath = AppPaths::readPath(QStringLiteral("ref_sample/eds_sample.txt"));
    switch (DeviceNetEds::exportFile(templatePath, AppPaths::localPathFromUrl(filePathOrUrl), inputs, now)) {
    case DeviceNetEds::Result::Written: return true;
    case DeviceNetEds::Result::OutputFailed: setErrMsg2(QStringLiteral("export failed(1)")); return false;
    case DeviceNetEds::Result::TemplateMissing: setErrMsg2(QStringLiteral("export failed(2)")); return false;
    }
    return false;
}
