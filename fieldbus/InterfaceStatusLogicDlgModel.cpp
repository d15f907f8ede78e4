#include "fieldbus/InterfaceStatusLogicDlgModel.h"

#include "command/ValveSProvider.h"

using Model = InterfaceStatusLogicDlgModel;

Model::InterfaceStatusLogicDlgModel(QObject *parent) : InterfaceStatusPairDlgModel(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigLogic, this, &Model::onValveReadedInterfaceConfigLogic);
    connect(p, &ValveSProvider::signalEventReadedInterfaceStatusLogic, this, &Model::onValveReadedInterfaceStatusLogic);
    start();
}

void Model::requestStep(int step)
{
    if (step == StepConfig)
        provider()->readInterfaceConfigLogic(requester(), 0);
    else if (step == StepStatus)
        provider()->readInterfaceStatusLogic(requester(), 0);
}

void Model::onValveReadedInterfaceConfigLogic(ValveResponseInterfaceConfigLogicDto dto)
{
    if (!takeReadReply(dto, StepConfig))
        return;
    setDIOpen(dto.mDIOpen);
    setDIClose(dto.mDIClose);
    setDOOpen(dto.mDOOpen);
    setDOClose(dto.mDOClose);
    setLearnRange(dto.mLearnRange);
    setStep(StepStatus);
}

void Model::onValveReadedInterfaceStatusLogic(ValveResponseInterfaceStatusLogicDto dto)
{
    if (!takeReadReply(dto, StepStatus))
        return;
    setStatusDIOpen(dto.mDIOpen);
    setStatusDIClose(dto.mDIClose);
    setStatusDICtrlModel(dto.mDIControlMode);
    setStatusDILearn(dto.mDILearn);
    setStatusDIZero(dto.mDIZero);
    setStatusDILocked(dto.mDILocked);
    setStatusDIHold(dto.mDIHold);
    setStatusDISetPointRange(dto.mDISetPointRange);
    setStatusDOOpen(dto.mDOOpen);
    setStatusDOClose(dto.mDOClose);
    setStatusDOAlarm(dto.mDOAlarm);
    setStatusDOReady(dto.mDOReady);
    setAnalogInputVoltage(double(dto.mAnalogInput) * 0.00001);
    setStep(StepPassDone);
}
