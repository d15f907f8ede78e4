#include "fieldbus/InterfaceStatusDNetDlgModel.h"

#include "base/ConfigSProvider.h"
#include "command/DeviceNetCodec.h"
#include "command/ValveSProvider.h"
#include "fieldbus/DeviceNetCodes.h"

using Model = InterfaceStatusDNetDlgModel;
using namespace DeviceNetCodes;

namespace {
const QString kNotSupported = QStringLiteral("not supported");
} // namespace

Model::InterfaceStatusDNetDlgModel(QObject *parent) : DialogModelBase(parent)
{
    setStrStatus(QStringLiteral("Loading"));
    ValveSProvider *p = provider();
#define DEVNET_CONNECT(signal) \
    connect(p, &ValveSProvider::signalEventReaded##signal, this, &Model::onValveReaded##signal);
    DEVNET_CONNECT(InterfaceCfgDNetMAC)
    DEVNET_CONNECT(InterfaceCfgDNetBaudrate)
    DEVNET_CONNECT(InterfaceDNetFirmwareID)
    DEVNET_CONNECT(InterfaceDNetSerialNum)
    DEVNET_CONNECT(InterfaceCfgDNetPosUnit)
    DEVNET_CONNECT(InterfaceCfgDNetPosGain)
    DEVNET_CONNECT(InterfaceCfgDNetPressureUnit)
    DEVNET_CONNECT(InterfaceCfgDNetSensor01Gain)
    DEVNET_CONNECT(InterfaceCfgDNetSensor02Gain)
    DEVNET_CONNECT(InterfaceCfgDNetInputAss)
    DEVNET_CONNECT(InterfaceCfgDNetOutputAss)
    DEVNET_CONNECT(InterfaceCfgDNetDi)
    DEVNET_CONNECT(InterfaceCfgDNetDo)
    DEVNET_CONNECT(InterfaceStatusDNet)
    DEVNET_CONNECT(InterfaceCfgDNetDevStatus)
    DEVNET_CONNECT(InterfaceCfgDNetExStatus)
#undef DEVNET_CONNECT

    ConfigSProvider *config = ConfigSProvider::getInstance();
    config->loadInterfaceDNetAssembly();
    mInputAssemblyList.build(config->getInputAssemblies(), this);
    mOutputAssemblyList.build(config->getOutputAssemblies(), this);

    // The first scan rate counts from here: no cycle has ended before.
    mCycleClock.start();
    setStep(StepFirmwareID);
}

void Model::setBaudrate(const QString &value)
{
    mBaudrate = value;
    emit signalEventChangedBaudrate(mBaudrate);
}

void Model::setStep(int step)
{
    if (step > kLastStep) {
        mIsFirstPass = false;
        endCycle();
        return;
    }
    if (mIsFirstPass) {
        runStep(step, QStringLiteral("loading"), step * 100 / kLastStep);
        return;
    }
    // Entering the poll's first step again (a failed status read included) ends a cycle.
    if (step == kPollStep) {
        endCycle();
        return;
    }
    storeStep(step);
    restartStepTimer();
}

void Model::endCycle()
{
    storeStep(kPollStep);
    setStrStatus(QStringLiteral("scan-rate %1 ms").arg(mCycleClock.restart()));
    setProgress(100);
    restartStepTimer();
}

void Model::requestStep(int step)
{
    using Read = ValveSProvider::DeviceNetRead;
    static const Read reads[StepCount] = {Read::InterfaceDNetFirmwareID,         Read::InterfaceDNetSerialNum,
                                          Read::InterfaceConfigDNetPosUnit,      Read::InterfaceConfigDNetPosGain,
                                          Read::InterfaceConfigDNetPressureUnit, Read::InterfaceConfigDNetSensor01Gain,
                                          Read::InterfaceConfigDNetSensor02Gain, Read::InterfaceConfigDNetInputAss,
                                          Read::InterfaceConfigDNetOutputAss,    Read::InterfaceConfigDNetDi,
                                          Read::InterfaceConfigDNetDo,           Read::InterfaceStatusDNet,
                                          Read::InterfaceConfigDNetDevStatus,    Read::InterfaceConfigDNetExStatus,
                                          Read::InterfaceConfigDNetBaudrate,     Read::InterfaceConfigDNetMac};
    if (step >= 0 && step < StepCount)
        provider()->readDeviceNet(reads[step], requester(), 0);
}

void Model::showText(const ValveResponseDto &dto, int step, void (Model::*setter)(const QString &),
                     const QString &value)
{
    if (!takeAnsweredRead(dto, step))
        return;
    (this->*setter)(dto.mIsSucc ? value : kNotSupported);
    setStep(step + 1);
}

void Model::onValveReadedInterfaceDNetFirmwareID(ValveResponseInterfaceDNetFirmwareIDDto dto)
{
    showText(dto, StepFirmwareID, &Model::setFirmwareValue, dto.mValue);
}

void Model::onValveReadedInterfaceDNetSerialNum(ValveResponseInterfaceDNetSerialNumDto dto)
{
    showText(dto, StepSerialNum, &Model::setSerialNumValue, dto.mValue);
}

void Model::onValveReadedInterfaceCfgDNetPosUnit(ValveResponseSimpleValueDto dto)
{
    showText(dto, StepPosUnit, &Model::setPositionUnitValue, unitName(dto.mValue));
}

void Model::onValveReadedInterfaceCfgDNetPosGain(ValveResponseSimpleValueDto dto)
{
    showText(dto, StepPosGain, &Model::setPositionRangeValue, gainDisplayText(dto.mValue));
}

void Model::onValveReadedInterfaceCfgDNetPressureUnit(ValveResponseSimpleValueDto dto)
{
    showText(dto, StepPressureUnit, &Model::setPressureUnitValue, unitName(dto.mValue));
}

void Model::onValveReadedInterfaceCfgDNetSensor01Gain(ValveResponseSimpleValueDto dto)
{
    showText(dto, StepSensor01Gain, &Model::setSensor01RangeValue, gainDisplayText(dto.mValue));
}

void Model::onValveReadedInterfaceCfgDNetSensor02Gain(ValveResponseSimpleValueDto dto)
{
    showText(dto, StepSensor02Gain, &Model::setSensor02RangeValue, gainDisplayText(dto.mValue));
}

void Model::onValveReadedInterfaceCfgDNetInputAss(ValveResponseSimpleValueDto dto)
{
    if (!takeAnsweredRead(dto, StepInputAss))
        return;
    if (dto.mIsSucc)
        selectFromMask(mInputAssemblyList, dto.mValue);
    else
        setInputAssemblyValue(kNotSupported);
    setStep(StepInputAss + 1);
}

void Model::onValveReadedInterfaceCfgDNetOutputAss(ValveResponseSimpleValueDto dto)
{
    if (!takeAnsweredRead(dto, StepOutputAss))
        return;
    if (dto.mIsSucc)
        selectFromMask(mOutputAssemblyList, dto.mValue);
    else
        setOutputAssemblyValue(kNotSupported);
    setStep(StepOutputAss + 1);
}

void Model::onValveReadedInterfaceCfgDNetDi(ValveResponseInterfaceConfigDNetDiDto dto)
{
    if (!takeAnsweredRead(dto, StepDi))
        return;
    setEnableDI(dto.mIsSucc);
    if (dto.mIsSucc) {
        setDIActivation(dto.mActivation);
        setDIFunction(dto.mFunction);
        setDIPolarity(dto.mPolarity);
    }
    setStep(StepDi + 1);
}

void Model::onValveReadedInterfaceCfgDNetDo(ValveResponseInterfaceConfigDNetDoDto dto)
{
    if (!takeAnsweredRead(dto, StepDo))
        return;
    setEnableDO(dto.mIsSucc);
    if (dto.mIsSucc) {
        setDOActivation(dto.mActivation);
        setDOFunction(dto.mFunction);
        setDOPolarity(dto.mPolarity);
    }
    setStep(StepDo + 1);
}

void Model::onValveReadedInterfaceStatusDNet(ValveResponseInterfaceStatusDNetDto dto)
{
    if (!takeAnsweredRead(dto, StepStatus))
        return;
    if (dto.mIsSucc) {
        setStatusDI(dto.mDIStatus);
        setStatusDO(dto.mDOStatus);
    }
    setStep(StepStatus + 1);
}

void Model::onValveReadedInterfaceCfgDNetDevStatus(ValveResponseSimpleValueDto dto)
{
    if (!takeAnsweredRead(dto, StepDevStatus))
        return;
    setEnableDevStatus(dto.mIsSucc);
    setDevStatus(dto.mIsSucc ? deviceStatusName(dto.mValue) : kNotSupported);
    setStep(StepDevStatus + 1);
}

void Model::onValveReadedInterfaceCfgDNetExStatus(ValveResponseSimpleValueDto dto)
{
    if (!takeAnsweredRead(dto, StepExStatus))
        return;
    // A refusal clears every flag.
    const int bits = dto.mIsSucc ? exceptionStatus(dto.mValue) : 0;
    setEnableExStatus(dto.mIsSucc);
    setAlarmDevComm(bits & 0x01);
    setAlarmDevSpecific(bits & 0x02);
    setAlarmMenuSpecific(bits & 0x04);
    setWarningDevComm(bits & 0x10);
    setWarningDevSpecific(bits & 0x20);
    setWarningMenuSpecific(bits & 0x40);
    setExpandedMode(bits & 0x80);
    setStep(StepExStatus + 1);
}

void Model::onValveReadedInterfaceCfgDNetBaudrate(ValveResponseInterfaceConfigDNetBaudrateDto dto)
{
    if (!takeAnsweredRead(dto, StepBaudrate))
        return;
    // A code the module should not send leaves the shown rate as it was.
    const QString name = dto.mIsSucc ? baudrateName(dto.mBaudrate) : kNotSupported;
    if (!name.isEmpty())
        setBaudrate(name);
    setStep(StepBaudrate + 1);
}

void Model::onValveReadedInterfaceCfgDNetMAC(ValveResponseInterfaceConfigDNetMacDto dto)
{
    showText(dto, StepMac, &Model::setMacValue, macDisplayText(dto.mMacAddr));
}

void Model::selectFromMask(DevNetAssemblyList &list, const QString &maskText)
{
    // A mask that is no number selects nothing.
    const quint32 mask = DeviceNetCodec::hexValue(maskText);
    for (int seq = 1; seq <= list.count() && seq <= DevNetAssemblyList::kMaskBits; ++seq)
        list.change(seq, (mask & (quint32(1) << (seq - 1))) != 0);
    list.renumber();
}

int Model::onCommandGetInputAssemblyItemCount()
{
    return mInputAssemblyList.count();
}

InterfaceSetupDevNetAssemblyItemModel *Model::onCommandGetInputAssemblyItem(int seq)
{
    return mInputAssemblyList.at(seq);
}

void Model::onCommandSelectInputAssemblyItem(int seq, bool isSelect)
{
    if (mInputAssemblyList.change(seq, isSelect))
        mInputAssemblyList.renumber();
}

int Model::onCommandGetOutputAssemblyItemCount()
{
    return mOutputAssemblyList.count();
}

InterfaceSetupDevNetAssemblyItemModel *Model::onCommandGetOutputAssemblyItem(int seq)
{
    return mOutputAssemblyList.at(seq);
}

void Model::onCommandSelectOutputAssemblyItem(int seq, bool isSelect)
{
    if (mOutputAssemblyList.change(seq, isSelect))
        mOutputAssemblyList.renumber();
}
