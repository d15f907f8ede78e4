#include "fieldbus/InterfaceSetupProfibusDlgModel.h"

#include "command/ValveSProvider.h"

#include <QDebug>

using Model = InterfaceSetupProfibusDlgModel;

Model::InterfaceSetupProfibusDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigEthCATDi, this,
            &Model::onValveReadedInterfaceConfigEthCATDi);
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigEthCATDo, this,
            &Model::onValveReadedInterfaceConfigEthCATDo);
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgFieldbusNodeAddr, this,
            &Model::onValveReadedInterfaceCfgFieldbusNodeAddr);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceConfigEthCATDi, this,
            &Model::onValveWrittenInterfaceConfigEthCATDi);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceConfigEthCATDo, this,
            &Model::onValveWrittenInterfaceConfigEthCATDo);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceCfgFieldbusNodeAddr, this,
            &Model::onValveWrittenInterfaceCfgFieldbusNodeAddr);
    setStep(kReadStep);
}

Model::~InterfaceSetupProfibusDlgModel()
{
    // The base releases the requester token afterwards; nothing of this model is asked again.
    provider()->releaseRequester(requester());
    provider()->reLoad();
}

void Model::onEditItem(bool isEdit)
{
    if (isEdit)
        setIsEdit(true);
}

void Model::setStep(int step)
{
    if (step >= kReadyStep) {
        finishSteps(kReadyStep);
        if (!mIsApplied)
            emit signalEventCompletedLoad();
        return;
    }
    const bool skip = (step == 0 && unchanged(DIFunction, DIInput)) || (step == 1 && unchanged(DOFunction, DOOutput)) ||
        (mIsApplied && step == 3 && unchanged(DIFunction, DIInput)) ||
        (mIsApplied && step == 4 && unchanged(DOFunction, DOOutput)) ||
        (mIsApplied && step == 5 && unchanged(NodeAddr, NodeAddr));
    if (skip) {
        storeStep(step);
        setStep(step + 1);
        return;
    }
    runStep(step, step < kReadStep ? QStringLiteral("writting") : QStringLiteral("loading"), step * 100 / kReadyStep);
}

bool Model::unchanged(int first, int last) const
{
    for (int v = first; v <= last; ++v)
        if (mWritten[v] != mRead[v] || isFlagged(v))
            return false;
    return true;
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case 0:
        p->setInterfaceConfigEthCATDi(mWritten[DIFunction], mWritten[DIMode], mWritten[DIInput], requester(), 0);
        break;
    case 1:
        p->setInterfaceConfigEthCATDo(mWritten[DOFunction], mWritten[DOMode], mWritten[DOOutput], requester(), 0);
        break;
    case 2: p->setInterfaceConfigFieldbusNodeAddr(mWritten[NodeAddr], requester(), 0); break;
    case 3: p->readInterfaceConfigEthCATDi(requester(), 0); break;
    case 4: p->readInterfaceConfigEthCATDo(requester(), 0); break;
    case 5: p->readInterfaceConfigFieldbusNodeAddr(requester(), 0); break;
    default: break;
    }
}

void Model::onCommandApply(int diFunction, int diMode, int diInput, int doFunction, int doMode, int doOutput,
                           int nodeAddr)
{
    const int values[kValues] = {diFunction, diMode, diInput, doFunction, doMode, doOutput, nodeAddr};
    // A code is one digit and the address three on the wire; anything wider would shift the command.
    for (int v = 0; v < kValues; ++v) {
        if (values[v] < 0 || values[v] > (v == NodeAddr ? 999 : 9)) {
            setErrMsg2(QStringLiteral("value out of range"));
            return;
        }
    }
    std::copy(values, values + kValues, mWritten);
    mIsApplied = true;
    setIsEdit(false);
    setErrMsg(QString());
    setErrMsg2(QString());
    forgetPendingReplies();
    setStep(0);
}

void Model::takeWrite(const ValveResponseDto &dto, int step)
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]").arg(QLatin1String(Q_FUNC_INFO));
    if (!takeWriteReply(dto, step))
        return;
    if (!dto.mIsSucc)
        setErrMsg2(dto.mErrMsg);
    setStep(step + 1);
}

void Model::takeRead(const ValveResponseDto &dto, int step, int first, const QList<int> &values)
{
    if (!takeReadReply(dto, step))
        return;
    for (int i = 0; i < values.size(); ++i) {
        if (mIsApplied)
            flagValue(first + i, values.at(i) != mWritten[first + i]);
        else
            showValue(first + i, values.at(i));
        mRead[first + i] = values.at(i);
    }
    setStep(step + 1);
}

void Model::showValue(int value, int read)
{
    switch (value) {
    case DIFunction: setDIFunction(read); break;
    case DIMode: setDIMode(read); break;
    case DIInput: setDIInput(read); break;
    case DOFunction: setDOFunction(read); break;
    case DOMode: setDOMode(read); break;
    case DOOutput: setDOOutput(read); break;
    case NodeAddr: setNodeAddr(read); break;
    default: break;
    }
}

void Model::flagValue(int value, bool differs)
{
    switch (value) {
    case DIFunction: setErrDIFunction(differs); break;
    case DIMode: setErrDIMode(differs); break;
    case DIInput: setErrDIInput(differs); break;
    case DOFunction: setErrDOFunction(differs); break;
    case DOMode: setErrDOMode(differs); break;
    case DOOutput: setErrDOOutput(differs); break;
    case NodeAddr: setErrNodeAddr(differs); break;
    default: break;
    }
}

bool Model::isFlagged(int value) const
{
    const bool flags[kValues] = {mErrDIFunction, mErrDIMode,   mErrDIInput, mErrDOFunction,
                                 mErrDOMode,     mErrDOOutput, mErrNodeAddr};
    return flags[value];
}

void Model::onValveReadedInterfaceConfigEthCATDi(ValveResponseInterfaceConfigEthCATDiDto dto)
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]Func = %2, Mode =%3, Input = %4")
                              .arg(QLatin1String(Q_FUNC_INFO))
                              .arg(dto.mFunction)
                              .arg(dto.mMode)
                              .arg(dto.mInput);
    takeRead(dto, 3, DIFunction, {dto.mFunction, dto.mMode, dto.mInput});
}

void Model::onValveReadedInterfaceConfigEthCATDo(ValveResponseInterfaceConfigEthCATDoDto dto)
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]Func = %2, Mode =%3, Input = %4")
                              .arg(QLatin1String(Q_FUNC_INFO))
                              .arg(dto.mFunction)
                              .arg(dto.mMode)
                              .arg(dto.mOutput);
    takeRead(dto, 4, DOFunction, {dto.mFunction, dto.mMode, dto.mOutput});
}

void Model::onValveReadedInterfaceCfgFieldbusNodeAddr(ValveResponseInterfaceConfigFieldbusNodeAddrDto dto)
{
    takeRead(dto, 5, NodeAddr, {dto.mNodeAddr});
}

void Model::onValveWrittenInterfaceConfigEthCATDi(ValveResponseDto dto)
{
    takeWrite(dto, 0);
}

void Model::onValveWrittenInterfaceConfigEthCATDo(ValveResponseDto dto)
{
    takeWrite(dto, 1);
}

void Model::onValveWrittenInterfaceCfgFieldbusNodeAddr(ValveResponseDto dto)
{
    takeWrite(dto, 2);
}
