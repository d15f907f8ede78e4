#pragma once

#include "fieldbus/InterfaceSerialSetupDlgModel.h"

// Hand-laid tables: one row a line.
// clang-format off
#define RS232_SETUP_DLG_PROPERTIES(X) \
    X(int, BaudrateIdx, baudrateIdx, 0) \
    X(int, ParityIdx, parityIdx, 0) \
    X(int, DataLenIdx, dataLenIdx, 0) \
    X(int, StopBitIdx, stopBitIdx, 0) \
    X(int, OperationModeIdx, operationModeIdx, 0) \
    X(int, DuplexModeIdx, duplexModeIdx, 0) \
    X(int, DevAddr, devAddr, 0) \
    X(bool, ErrBaudrateIdx, errBaudrateIdx, false) \
    X(bool, ErrParityIdx, errParityIdx, false) \
    X(bool, ErrDataLenIdx, errDataLenIdx, false) \
    X(bool, ErrStopBitIdx, errStopBitIdx, false) \
    X(bool, ErrOperationModeIdx, errOperationModeIdx, false) \
    X(bool, ErrDuplexModeIdx, errDuplexModeIdx, false) \
    X(bool, ErrDevAddr, errDevAddr, false)
// clang-format on

// Model of the RS232/RS485 setup dialog: the serial line, the RS485 mode, duplex, address and
// termination, the ranges, the command set and the digital inputs.
//
// Steps 0 to 2 write "s:20", "s:22" and "s:21", 3 to 5 read "i:20", "i:22" and "i:21", 6 is
// "ready". An RS232 module (interface 2 or 3) has no RS485 side: steps 1 and 4 are passed over.
// The load at construction runs the reads and announces signalEventCompletedLoad; an Apply runs
// every step. Closing the dialog reloads the provider's cache.
class InterfaceSetupRS232DlgModel : public InterfaceSerialSetupDlgModel
{
    Q_OBJECT
    RS232_SETUP_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step { StepWriteRS232 = 0, StepReadRS232 = 3, StepReady = 6 };

    explicit InterfaceSetupRS232DlgModel(QObject *parent = nullptr);
    ~InterfaceSetupRS232DlgModel() override;

    RS232_SETUP_DLG_PROPERTIES(DLG_GETTER)

signals:
    RS232_SETUP_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onCommandApply(int baudrateIdx, int parityIdx, int dataLenIdx, int stopBitIdx, int operationModeIdx,
                        int duplexModeIdx, int devAddr, int terminationIdx, int commandSetIdx, int secondAnswerIdx,
                        int diOpenValveIdx, int diCloseValveIdx, int posRangeIdx, int pressureRange);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;
    bool anyFlagged() const override;
    void showOwn(Value value, int read) override;
    void flagOwn(Value value, bool differs) override;

private:
    RS232_SETUP_DLG_PROPERTIES(DLG_SETTER)
    RS232_SETUP_DLG_PROPERTIES(DLG_MEMBER)
};
