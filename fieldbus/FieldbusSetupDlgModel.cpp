#include "fieldbus/FieldbusSetupDlgModel.h"

#include "command/ValveSProvider.h"

#include <QDebug>

using Model = FieldbusSetupDlgModel;

Model::FieldbusSetupDlgModel(int diReadStep, QObject *parent) : DialogModelBase(parent), mDiReadStep(diReadStep)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigEthCATDi, this,
            &Model::onValveReadedInterfaceConfigEthCATDi);
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigEthCATDo, this,
            &Model::onValveReadedInterfaceConfigEthCATDo);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceConfigEthCATDi, this,
            &Model::onValveWrittenInterfaceConfigEthCATDi);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceConfigEthCATDo, this,
            &Model::onValveWrittenInterfaceConfigEthCATDo);
}

void Model::onEditItem(bool isEdit)
{
    if (isEdit)
        setIsEdit(true);
}

bool Model::unchanged(int first, int last) const
{
    for (int v = first; v <= last; ++v)
        if (mWritten[v] != mRead[v] || isFlagged(v))
            return false;
    return true;
}

bool Model::anyValueFlagged() const
{
    for (int v = 0; v < kValues; ++v)
        if (isFlagged(v))
            return true;
    return false;
}

bool Model::takeApply(const QList<int> &values, int ownMax)
{
    // A code is one digit on the wire; anything wider would shift the command.
    bool fits = true;
    for (int v = 0; v < kValues; ++v)
        fits = fits && values.value(v) >= 0 && values.value(v) <= (v == Own ? ownMax : 9);
    if (!beginApply(fits))
        return false;
    for (int v = 0; v < kValues; ++v)
        mWritten[v] = values.at(v);
    mIsApplied = true;
    return true;
}

void Model::sendDiDoWrite(int step)
{
    if (step == 0)
        provider()->setInterfaceConfigEthCATDi(mWritten[DIFunction], mWritten[DIMode], mWritten[DIInput], requester(),
                                               0);
    else
        provider()->setInterfaceConfigEthCATDo(mWritten[DOFunction], mWritten[DOMode], mWritten[DOOutput], requester(),
                                               0);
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
    default: showOwn(read); break;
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
    default: flagOwn(differs); break;
    }
}

bool Model::isFlagged(int value) const
{
    const bool flags[kValues - 1] = {mErrDIFunction, mErrDIMode, mErrDIInput, mErrDOFunction, mErrDOMode, mErrDOOutput};
    return value < Own ? flags[value] : isOwnFlagged();
}

void Model::onValveReadedInterfaceConfigEthCATDi(ValveResponseInterfaceConfigEthCATDiDto dto)
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]Func = %2, Mode =%3, Input = %4")
                              .arg(QLatin1String(Q_FUNC_INFO))
                              .arg(dto.mFunction)
                              .arg(dto.mMode)
                              .arg(dto.mInput);
    takeRead(dto, mDiReadStep, DIFunction, {dto.mFunction, dto.mMode, dto.mInput});
}

void Model::onValveReadedInterfaceConfigEthCATDo(ValveResponseInterfaceConfigEthCATDoDto dto)
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]Func = %2, Mode =%3, Input = %4")
                              .arg(QLatin1String(Q_FUNC_INFO))
                              .arg(dto.mFunction)
                              .arg(dto.mMode)
                              .arg(dto.mOutput);
    takeRead(dto, mDiReadStep + 1, DOFunction, {dto.mFunction, dto.mMode, dto.mOutput});
}

void Model::onValveWrittenInterfaceConfigEthCATDi(ValveResponseDto dto)
{
    takeWrite(dto, 0);
}

void Model::onValveWrittenInterfaceConfigEthCATDo(ValveResponseDto dto)
{
    takeWrite(dto, 1);
}
