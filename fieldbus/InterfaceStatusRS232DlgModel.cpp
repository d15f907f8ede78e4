#include "fieldbus/InterfaceStatusRS232DlgModel.h"

#include "command/ValveSProvider.h"

using Model = InterfaceStatusRS232DlgModel;

Model::InterfaceStatusRS232DlgModel(QObject *parent) : InterfaceStatusPairDlgModel(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgRS232, this, &Model::onValveReadedInterfaceCfgRS232);
    connect(p, &ValveSProvider::signalEventReadedInterfaceStatusRS232, this, &Model::onValveReadedInterfaceStatusRS232);
    start();
}

void Model::requestStep(int step)
{
    if (step == StepConfig)
        provider()->readInterfaceCfgRS232(requester(), 0);
    else if (step == StepStatus)
        provider()->readInterfaceStatusRS232(requester(), 0);
}

void Model::onValveReadedInterfaceCfgRS232(ValveResponseInterfaceConfigRS232Dto dto)
{
    if (!takeReadReply(dto, StepConfig))
        return;
    setDIOpenValveIdx(dto.mDIOpenValve);
    setDICloseValveIdx(dto.mDICloseValve);
    setStep(StepStatus);
}

void Model::onValveReadedInterfaceStatusRS232(ValveResponseInterfaceStatusRS232Dto dto)
{
    if (!takeReadReply(dto, StepStatus))
        return;
    setStatusDIOpen(dto.mDIOpen);
    setStatusDIClose(dto.mDIClose);
    setStatusDOOpen(dto.mDOOpen);
    setStatusDOClose(dto.mDOClose);
    setStep(StepPassDone);
}
