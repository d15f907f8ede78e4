#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

#include <initializer_list>
#include <utility>

// Hand-laid tables: one row a line.
// clang-format off
#define SERIAL_SETUP_DLG_PROPERTIES(X) \
    X(int, Interface, interface, 0) \
    X(int, TerminationIdx, terminationIdx, 0) \
    X(int, PosRangeIdx, posRangeIdx, 0) \
    X(int, PressureRange, pressureRange, 0) \
    X(int, CommandSetIdx, commandSetIdx, 0) \
    X(int, SecondAnswerIdx, secondAnswerIdx, 0) \
    X(int, DIOpenValveIdx, diOpenValveIdx, 0) \
    X(int, DICloseValveIdx, diCloseValveIdx, 0) \
    X(bool, ErrTerminationIdx, errTerminationIdx, false) \
    X(bool, ErrPosRangeIdx, errPosRangeIdx, false) \
    X(bool, ErrPressureRange, errPressureRange, false) \
    X(bool, ErrCommandSetIdx, errCommandSetIdx, false) \
    X(bool, ErrSecondAnswerIdx, errSecondAnswerIdx, false) \
    X(bool, ErrDIOpenValveIdx, errDIOpenValveIdx, false) \
    X(bool, ErrDICloseValveIdx, errDICloseValveIdx, false)
// clang-format on

// What the RS232/RS485 and the Ethernet setup models share: the serial configuration written
// with "s:20" (serial layout), "s:22" and "s:21" in three write steps and read back with "i:20",
// "i:22" and "i:21" in three read steps. Before the first Apply a read shows its values; after
// it, it flags each value that differs from the one written and leaves the shown one alone.
// The line settings, the RS485 mode, duplex and address are the RS232/RS485 model's own; the
// Ethernet module takes them as 0.
class InterfaceSerialSetupDlgModel : public DialogModelBase
{
    Q_OBJECT
    SERIAL_SETUP_DLG_PROPERTIES(DLG_PROPERTY)

public:
    // The serial values, in no wire order; the first seven are the RS232/RS485 model's own.
    enum Value {
        Baudrate,
        Parity,
        DataLen,
        StopBit,
        OperationMode,
        DuplexMode,
        DevAddr,
        Termination,
        PosRange,
        PressureRange,
        CommandSet,
        SecondAnswer,
        DIOpenValve,
        DICloseValve,
        kValues
    };

    SERIAL_SETUP_DLG_PROPERTIES(DLG_GETTER)

signals:
    SERIAL_SETUP_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();

public slots:
    void onValveChangedInterface();
    void onValveReadedInterfaceCfgRS232(ValveResponseInterfaceConfigRS232Dto dto);
    void onValveReadedInterfaceCfgRS485(ValveResponseInterfaceConfigRS485Dto dto);
    void onValveReadedInterfaceCfgRS232Range(ValveResponseInterfaceConfigRS232RangeDto dto);
    void onValveWrittenInterfaceCfgRS232(ValveResponseDto dto);
    void onValveWrittenInterfaceCfgRS485(ValveResponseDto dto);
    void onValveWrittenInterfaceCfgRS232Range(ValveResponseDto dto);

protected:
    // The three serial writes are steps writeStep.., the three reads readStep..; a refused
    // read is asked again unless refusalGoesOn (the Ethernet module's attributes and reads).
    InterfaceSerialSetupDlgModel(int initialInterface, int writeStep, int readStep, bool refusalGoesOn,
                                 QObject *parent);

    bool isApplied() const { return mIsApplied; }
    // Takes an Apply: false (mErrMsg2 "value out of range", nothing stored or sent) when a
    // value does not fit its field on the wire; otherwise stores it, clears edit mode and the
    // error texts and forgets what earlier requests may still answer.
    bool takeApply(const int (&values)[kValues]);
    // Shows a step of a plan that writes up to firstReadStep, reads up to readyStep and then is
    // "ready" (the end of a load announced, edit mode left); progress step x 100 / readyStep.
    void showSetupStep(int step, int firstReadStep, int readyStep);
    // Sends serial step k: 0 to 2 the writes, 3 to 5 the reads.
    void sendSerialStep(int k);
    // A read reply at step: true for a good one; a failed exchange (and, unless refusalGoesOn,
    // a refusal) enters the step again; a refusal that goes on keeps the values and moves on.
    bool takeRead(const ValveResponseDto &dto, int step);
    // A good read of these values: shown before the first Apply, compared after it.
    void takeValues(std::initializer_list<std::pair<Value, int>> read);
    // Whether any read-back flag of the model is set.
    virtual bool anyFlagged() const;
    // The model's own values (those before Termination).
    virtual void showOwn(Value value, int read) = 0;
    virtual void flagOwn(Value value, bool differs) = 0;

private:
    SERIAL_SETUP_DLG_PROPERTIES(DLG_SETTER)
    SERIAL_SETUP_DLG_PROPERTIES(DLG_MEMBER)

    void showValue(Value value, int read);
    void flagValue(Value value, bool differs);

    const int mWriteStep;
    const int mReadStep;
    const bool mRefusalGoesOn;
    bool mIsApplied = false;
    int mWritten[kValues] = {};
};
