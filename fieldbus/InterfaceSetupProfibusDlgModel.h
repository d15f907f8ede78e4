#pragma once

#include "fieldbus/FieldbusSetupDlgModel.h"

// Hand-laid tables: one row a line.
// clang-format off
#define PROFIBUS_SETUP_PROPERTIES(X) \
    X(int, NodeAddr, nodeAddr, 0) \
    X(int, BaudrateIdx, baudrateIdx, 0) \
    X(bool, ErrNodeAddr, errNodeAddr, false)
// clang-format on

// Model of the Profibus setup dialog: the module's DI and DO configuration and its node address.
//
// Steps 0..2 write DI, DO (each only when changed or flagged) and the node address (always),
// 3..5 read them back (after an Apply only what was written differently or is flagged), 6 is
// "ready". The load at construction runs 3..6 and ends in signalEventCompletedLoad. A node
// address outside 0..125, or a value that does not fit its field on the wire, stops the Apply
// with "value out of range".
class InterfaceSetupProfibusDlgModel : public FieldbusSetupDlgModel
{
    Q_OBJECT
    PROFIBUS_SETUP_PROPERTIES(DLG_PROPERTY)

public:
    static constexpr int kReadStep = 3;
    static constexpr int kReadyStep = 6;
    static constexpr int kMaxNodeAddr = 125;

    explicit InterfaceSetupProfibusDlgModel(QObject *parent = nullptr);
    ~InterfaceSetupProfibusDlgModel() override;

    PROFIBUS_SETUP_PROPERTIES(DLG_GETTER)

signals:
    PROFIBUS_SETUP_PROPERTIES(DLG_SIGNAL)

public slots:
    void onCommandApply(int diFunction, int diMode, int diInput, int doFunction, int doMode, int doOutput,
                        int nodeAddr);
    void onValveReadedInterfaceCfgFieldbusNodeAddr(ValveResponseInterfaceConfigFieldbusNodeAddrDto dto);
    void onValveWrittenInterfaceCfgFieldbusNodeAddr(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;
    void showOwn(int read) override { setNodeAddr(read); }
    void flagOwn(bool differs) override { setErrNodeAddr(differs); }
    bool isOwnFlagged() const override { return mErrNodeAddr; }

private:
    PROFIBUS_SETUP_PROPERTIES(DLG_SETTER)
    PROFIBUS_SETUP_PROPERTIES(DLG_MEMBER)
};
