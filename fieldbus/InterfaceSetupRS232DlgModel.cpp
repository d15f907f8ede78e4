#include "fieldbus/InterfaceSetupRS232DlgModel.h"

#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"

using Model = InterfaceSetupRS232DlgModel;

Model::InterfaceSetupRS232DlgModel(QObject *parent)
    : InterfaceSerialSetupDlgModel(ValveEnumDef::INTERFACE_RS232_WITH_ANALOGOUTPUT, StepWriteRS232, StepReadRS232,
                                   false, parent)
{
    setStep(StepReadRS232);
}

Model::~InterfaceSetupRS232DlgModel()
{
    // The token goes first, so nothing of this model is asked again by the reload.
    provider()->releaseRequester(requester());
    provider()->reLoad();
}

void Model::setStep(int step)
{
    const bool rs232Only =
        interface() == ValveEnumDef::INTERFACE_RS232 || interface() == ValveEnumDef::INTERFACE_RS232_WITH_ANALOGOUTPUT;
    // An RS232 module has no RS485 side: neither "s:22" nor "i:22" goes out.
    if (rs232Only && (step == 1 || step == 4)) {
        setStep(step + 1);
        return;
    }
    showSetupStep(step, StepReadRS232, StepReady);
}

void Model::requestStep(int step)
{
    sendSerialStep(step);
}

void Model::onCommandApply(int baudrateIdx, int parityIdx, int dataLenIdx, int stopBitIdx, int operationModeIdx,
                           int duplexModeIdx, int devAddr, int terminationIdx, int commandSetIdx, int secondAnswerIdx,
                           int diOpenValveIdx, int diCloseValveIdx, int posRangeIdx, int pressureRange)
{
    const int values[kValues] = {baudrateIdx,   parityIdx,       dataLenIdx,     stopBitIdx,     operationModeIdx,
                                 duplexModeIdx, devAddr,         terminationIdx, posRangeIdx,    pressureRange,
                                 commandSetIdx, secondAnswerIdx, diOpenValveIdx, diCloseValveIdx};
    if (takeApply(values))
        setStep(StepWriteRS232);
}

bool Model::anyFlagged() const
{
    return InterfaceSerialSetupDlgModel::anyFlagged() || mErrBaudrateIdx || mErrParityIdx || mErrDataLenIdx ||
        mErrStopBitIdx || mErrOperationModeIdx || mErrDuplexModeIdx || mErrDevAddr;
}

void Model::showOwn(Value value, int read)
{
    switch (value) {
    case Baudrate: setBaudrateIdx(read); break;
    case Parity: setParityIdx(read); break;
    case DataLen: setDataLenIdx(read); break;
    case StopBit: setStopBitIdx(read); break;
    case OperationMode: setOperationModeIdx(read); break;
    case DuplexMode: setDuplexModeIdx(read); break;
    case DevAddr: setDevAddr(read); break;
    default: break;
    }
}

void Model::flagOwn(Value value, bool differs)
{
    switch (value) {
    case Baudrate: setErrBaudrateIdx(differs); break;
    case Parity: setErrParityIdx(differs); break;
    case DataLen: setErrDataLenIdx(differs); break;
    case StopBit: setErrStopBitIdx(differs); break;
    case OperationMode: setErrOperationModeIdx(differs); break;
    case DuplexMode: setErrDuplexModeIdx(differs); break;
    case DevAddr: setErrDevAddr(differs); break;
    default: break;
    }
}
