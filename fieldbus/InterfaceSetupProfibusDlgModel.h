#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// Hand-laid tables: one row a line.
// clang-format off
#define PROFIBUS_SETUP_PROPERTIES(X) \
    X(int, DIFunction, diFunction, 0) \
    X(int, DIMode, diMode, 0) \
    X(int, DIInput, diInput, 0) \
    X(int, DOFunction, doFunction, 0) \
    X(int, DOMode, doMode, 0) \
    X(int, DOOutput, doOutput, 0) \
    X(int, NodeAddr, nodeAddr, 0) \
    X(int, BaudrateIdx, baudrateIdx, 0) \
    X(bool, ErrDIFunction, errDIFunction, false) \
    X(bool, ErrDIMode, errDIMode, false) \
    X(bool, ErrDIInput, errDIInput, false) \
    X(bool, ErrDOFunction, errDOFunction, false) \
    X(bool, ErrDOMode, errDOMode, false) \
    X(bool, ErrDOOutput, errDOOutput, false) \
    X(bool, ErrNodeAddr, errNodeAddr, false)
// clang-format on

// Model of the Profibus setup dialog: the module's DI and DO configuration and its node address.
//
// Steps 0..2 write DI, DO (each only when changed or flagged) and the node address (always),
// 3..5 read them back (after an Apply only what was written differently or is flagged), 6 is
// "ready". The load at construction runs 3..6 and ends in signalEventCompletedLoad; after an
// Apply the read-back sets the error flags and leaves the shown values alone. A value that
// does not fit its field on the wire stops the Apply with "value out of range".
class InterfaceSetupProfibusDlgModel : public DialogModelBase
{
    Q_OBJECT
    PROFIBUS_SETUP_PROPERTIES(DLG_PROPERTY)

public:
    static constexpr int kReadStep = 3;
    static constexpr int kReadyStep = 6;

    explicit InterfaceSetupProfibusDlgModel(QObject *parent = nullptr);
    ~InterfaceSetupProfibusDlgModel() override;

    PROFIBUS_SETUP_PROPERTIES(DLG_GETTER)

signals:
    PROFIBUS_SETUP_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();

public slots:
    void onCommandApply(int diFunction, int diMode, int diInput, int doFunction, int doMode, int doOutput,
                        int nodeAddr);
    void onEditItem(bool isEdit);

    void onValveReadedInterfaceConfigEthCATDi(ValveResponseInterfaceConfigEthCATDiDto dto);
    void onValveReadedInterfaceConfigEthCATDo(ValveResponseInterfaceConfigEthCATDoDto dto);
    void onValveReadedInterfaceCfgFieldbusNodeAddr(ValveResponseInterfaceConfigFieldbusNodeAddrDto dto);
    void onValveWrittenInterfaceConfigEthCATDi(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigEthCATDo(ValveResponseDto dto);
    void onValveWrittenInterfaceCfgFieldbusNodeAddr(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    PROFIBUS_SETUP_PROPERTIES(DLG_SETTER)

    enum Value { DIFunction, DIMode, DIInput, DOFunction, DOMode, DOOutput, NodeAddr, kValues };
    // Values first..last were written as read and none of them is flagged.
    bool unchanged(int first, int last) const;
    void takeWrite(const ValveResponseDto &dto, int step);
    void takeRead(const ValveResponseDto &dto, int step, int first, const QList<int> &values);
    void showValue(int value, int read);
    void flagValue(int value, bool differs);
    bool isFlagged(int value) const;

    PROFIBUS_SETUP_PROPERTIES(DLG_MEMBER)

    bool mIsApplied = false;
    int mWritten[kValues] = {};
    int mRead[kValues] = {};
};
