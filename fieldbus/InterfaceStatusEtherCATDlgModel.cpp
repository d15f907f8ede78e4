#include "fieldbus/InterfaceStatusEtherCATDlgModel.h"

#include "command/ValveSProvider.h"

using Model = InterfaceStatusEtherCATDlgModel;

Model::InterfaceStatusEtherCATDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigEthCATDi, this,
            &Model::onValveReadedInterfaceConfigEthCATDi);
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigEthCATDo, this,
            &Model::onValveReadedInterfaceConfigEthCATDo);
    connect(p, &ValveSProvider::signalEventReadedInterfaceStatusEtherCAT, this,
            &Model::onValveReadedInterfaceStatusEtherCAT);
    mSinceScanText.start();
    setStep(0);
}

void Model::setStep(int step)
{
    if (step >= kSteps) {
        mIsFirstPass = false;
        step = 0;
    } else if (mIsFirstPass) {
        runStep(step, QStringLiteral("loading"), step * 50);
        return;
    } else if (step != 0) {
        storeStep(step);
        restartStepTimer();
        return;
    }
    storeStep(0);
    setStrStatus(QStringLiteral("scan-rate %1 ms").arg(mSinceScanText.restart()));
    setProgress(100);
    restartStepTimer();
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case 0: p->readInterfaceConfigEthCATDi(requester(), 0); break;
    case 1: p->readInterfaceConfigEthCATDo(requester(), 0); break;
    case 2: p->readInterfaceStatusEtherCAT(requester(), 0); break;
    default: break;
    }
}

void Model::onValveReadedInterfaceConfigEthCATDi(ValveResponseInterfaceConfigEthCATDiDto dto)
{
    if (!takeReadReply(dto, 0))
        return;
    setDIFunction(dto.mFunction);
    setDIMode(dto.mMode);
    setDIInput(dto.mInput);
    setStep(1);
}

void Model::onValveReadedInterfaceConfigEthCATDo(ValveResponseInterfaceConfigEthCATDoDto dto)
{
    if (!takeReadReply(dto, 1))
        return;
    setDOFunction(dto.mFunction);
    setDOMode(dto.mMode);
    setDOOutput(dto.mOutput);
    setStep(2);
}

void Model::onValveReadedInterfaceStatusEtherCAT(ValveResponseInterfaceStatusEtherCATDto dto)
{
    if (!takeReadReply(dto, 2))
        return;
    setStatusDI(dto.mDIStatus);
    setStatusDO(dto.mDOStatus);
    setStep(3);
}
