#include "fieldbus/InterfaceSerialSetupDlgModel.h"

#include "command/ValveSProvider.h"

using Model = InterfaceSerialSetupDlgModel;

Model::InterfaceSerialSetupDlgModel(int initialInterface, int writeStep, int readStep, bool refusalGoesOn,
                                    QObject *parent)
    : DialogModelBase(parent), mWriteStep(writeStep), mReadStep(readStep), mRefusalGoesOn(refusalGoesOn)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedInterface, this, &Model::onValveChangedInterface);
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgRS232, this, &Model::onValveReadedInterfaceCfgRS232);
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgRS485, this, &Model::onValveReadedInterfaceCfgRS485);
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgRS232Range, this,
            &Model::onValveReadedInterfaceCfgRS232Range);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceCfgRS232, this, &Model::onValveWrittenInterfaceCfgRS232);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceCfgRS485, this, &Model::onValveWrittenInterfaceCfgRS485);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceCfgRS232Range, this,
            &Model::onValveWrittenInterfaceCfgRS232Range);
    mInterface = initialInterface;
    onValveChangedInterface();
    setStrStatus(QStringLiteral("Loading"));
}

void Model::onValveChangedInterface()
{
    setInterface(provider()->interface());
}

bool Model::takeApply(const int (&values)[kValues])
{
    // A code is one digit on the wire and the address three; a wider value would shift every
    // later field. The pressure range is the last field and keeps all its digits.
    bool fits = true;
    for (int v = 0; v < kValues; ++v)
        fits = fits && (v == PressureRange || (values[v] >= 0 && values[v] <= (v == DevAddr ? 999 : 9)));
    // A late reply to an earlier write must not pass for one of this Apply.
    if (!beginApply(fits))
        return false;
    std::copy(values, values + kValues, mWritten);
    mIsApplied = true;
    return true;
}

void Model::showSetupStep(int step, int firstReadStep, int readyStep)
{
    if (step >= readyStep) {
        if (!mIsApplied) {
            setIsEdit(false);
            emit signalEventCompletedLoad();
        }
        finishSteps(readyStep);
        return;
    }
    runStep(step, step < firstReadStep ? QStringLiteral("writting") : QStringLiteral("loading"),
            step * 100 / readyStep);
}

void Model::sendSerialStep(int k)
{
    ValveSProvider *p = provider();
    const int *w = mWritten;
    switch (k) {
    case 0:
        p->setInterfaceConfigRS232(w[Baudrate], w[Parity], w[DataLen], w[StopBit], w[CommandSet], w[SecondAnswer],
                                   w[DIOpenValve], w[DICloseValve], requester(), 0);
        break;
    case 1:
        p->setInterfaceConfigRS485(w[OperationMode], w[DuplexMode], w[DevAddr], w[Termination], requester(), 0);
        break;
    case 2: p->setInterfaceConfigRS232Range(w[PosRange], w[PressureRange], requester(), 0); break;
    case 3: p->readInterfaceCfgRS232(requester(), 0); break;
    case 4: p->readInterfaceCfgRS485(requester(), 0); break;
    case 5: p->readInterfaceCfgRS232Range(requester(), 0); break;
    default: break;
    }
}

bool Model::takeRead(const ValveResponseDto &dto, int step)
{
    if (!mRefusalGoesOn)
        return takeReadReply(dto, step);
    if (!takeAnsweredRead(dto, step))
        return false;
    if (dto.mIsSucc)
        return true;
    // The module does not have the item: what is shown stays, the load goes on.
    setStep(step + 1);
    return false;
}

void Model::takeValues(std::initializer_list<std::pair<Value, int>> read)
{
    for (const auto &value : read) {
        if (mIsApplied)
            flagValue(value.first, value.second != mWritten[value.first]);
        else
            showValue(value.first, value.second);
    }
}

bool Model::anyFlagged() const
{
    return mErrTerminationIdx || mErrPosRangeIdx || mErrPressureRange || mErrCommandSetIdx || mErrSecondAnswerIdx ||
        mErrDIOpenValveIdx || mErrDICloseValveIdx;
}

void Model::showValue(Value value, int read)
{
    switch (value) {
    case Termination: setTerminationIdx(read); break;
    case PosRange: setPosRangeIdx(read); break;
    case PressureRange: setPressureRange(read); break;
    case CommandSet: setCommandSetIdx(read); break;
    case SecondAnswer: setSecondAnswerIdx(read); break;
    case DIOpenValve: setDIOpenValveIdx(read); break;
    case DICloseValve: setDICloseValveIdx(read); break;
    default: showOwn(value, read); break;
    }
}

void Model::flagValue(Value value, bool differs)
{
    switch (value) {
    case Termination: setErrTerminationIdx(differs); break;
    case PosRange: setErrPosRangeIdx(differs); break;
    case PressureRange: setErrPressureRange(differs); break;
    case CommandSet: setErrCommandSetIdx(differs); break;
    case SecondAnswer: setErrSecondAnswerIdx(differs); break;
    case DIOpenValve: setErrDIOpenValveIdx(differs); break;
    case DICloseValve: setErrDICloseValveIdx(differs); break;
    default: flagOwn(value, differs); break;
    }
}

void Model::onValveWrittenInterfaceCfgRS232(ValveResponseDto dto)
{
    takeWrite(dto, mWriteStep);
}

void Model::onValveWrittenInterfaceCfgRS485(ValveResponseDto dto)
{
    takeWrite(dto, mWriteStep + 1);
}

void Model::onValveWrittenInterfaceCfgRS232Range(ValveResponseDto dto)
{
    takeWrite(dto, mWriteStep + 2);
}

void Model::onValveReadedInterfaceCfgRS232(ValveResponseInterfaceConfigRS232Dto dto)
{
    if (!takeRead(dto, mReadStep))
        return;
    takeValues({{Baudrate, dto.mBaudrate},
                {Parity, dto.mParity},
                {DataLen, dto.mDataLength},
                {StopBit, dto.mStopBit},
                {CommandSet, dto.mCommandSet},
                {SecondAnswer, dto.mSecondAnswer},
                {DIOpenValve, dto.mDIOpenValve},
                {DICloseValve, dto.mDICloseValve}});
    setStep(mReadStep + 1);
}

void Model::onValveReadedInterfaceCfgRS485(ValveResponseInterfaceConfigRS485Dto dto)
{
    if (!takeRead(dto, mReadStep + 1))
        return;
    takeValues({{OperationMode, dto.mOperationMode},
                {DuplexMode, dto.mDuplexMode},
                {DevAddr, dto.mDevAddr},
                {Termination, dto.mTermination}});
    setStep(mReadStep + 2);
}

void Model::onValveReadedInterfaceCfgRS232Range(ValveResponseInterfaceConfigRS232RangeDto dto)
{
    if (!takeRead(dto, mReadStep + 2))
        return;
    takeValues({{PosRange, dto.mPosRange}, {PressureRange, dto.mPressureRange}});
    // Every flag counts: a flagged value must not show while the dialog leaves edit mode.
    if (mIsApplied)
        setIsEdit(anyFlagged());
    setStep(mReadStep + 3);
}
