#include "fieldbus/InterfaceSetupProfibusDlgModel.h"

#include "command/ValveSProvider.h"

#include <QDebug>

using Model = InterfaceSetupProfibusDlgModel;

Model::InterfaceSetupProfibusDlgModel(QObject *parent) : FieldbusSetupDlgModel(kReadStep, parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgFieldbusNodeAddr, this,
            &Model::onValveReadedInterfaceCfgFieldbusNodeAddr);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceCfgFieldbusNodeAddr, this,
            &Model::onValveWrittenInterfaceCfgFieldbusNodeAddr);
    setStep(kReadStep);
}

Model::~InterfaceSetupProfibusDlgModel()
{
    // The token goes first, so nothing of this model is asked again by the reload.
    provider()->releaseRequester(requester());
    provider()->reLoad();
}

void Model::setStep(int step)
{
    if (step >= kReadyStep) {
        finishSteps(kReadyStep);
        if (!isApplied())
            emit signalEventCompletedLoad();
        return;
    }
    const bool skip = (step == 0 && unchanged(DIFunction, DIInput)) || (step == 1 && unchanged(DOFunction, DOOutput)) ||
        (isApplied() && step == 3 && unchanged(DIFunction, DIInput)) ||
        (isApplied() && step == 4 && unchanged(DOFunction, DOOutput)) ||
        (isApplied() && step == 5 && unchanged(Own, Own));
    if (skip) {
        storeStep(step);
        setStep(step + 1);
        return;
    }
    runStep(step, step < kReadStep ? QStringLiteral("writting") : QStringLiteral("loading"), step * 100 / kReadyStep);
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case 0:
    case 1: sendDiDoWrite(step); break;
    case 2: p->setInterfaceConfigFieldbusNodeAddr(written(Own), requester(), 0); break;
    case 3: p->readInterfaceConfigEthCATDi(requester(), 0); break;
    case 4: p->readInterfaceConfigEthCATDo(requester(), 0); break;
    case 5: p->readInterfaceConfigFieldbusNodeAddr(requester(), 0); break;
    default: break;
    }
}

void Model::onCommandApply(int diFunction, int diMode, int diInput, int doFunction, int doMode, int doOutput,
                           int nodeAddr)
{
    if (!checkRange(nodeAddr, 0, kMaxNodeAddr)) {
        // Announced again, so the field shows the address the valve has.
        emit signalEventChangedNodeAddr(mNodeAddr);
        return;
    }
    if (takeApply({diFunction, diMode, diInput, doFunction, doMode, doOutput, nodeAddr}, 999))
        setStep(0);
}

void Model::onValveReadedInterfaceCfgFieldbusNodeAddr(ValveResponseInterfaceConfigFieldbusNodeAddrDto dto)
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]").arg(QLatin1String(Q_FUNC_INFO));
    takeRead(dto, 5, Own, {dto.mNodeAddr});
}

void Model::onValveWrittenInterfaceCfgFieldbusNodeAddr(ValveResponseDto dto)
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]").arg(QLatin1String(Q_FUNC_INFO));
    takeWrite(dto, 2);
}
