#pragma once

#include "command/ValveResponseRecords.h"
#include "fieldbus/InterfaceStatusPairDlgModel.h"

// Hand-laid tables: one row a line.
// clang-format off
#define RS232_STATUS_DLG_PROPERTIES(X) \
    X(int, DIOpenValveIdx, diOpenValveIdx, 0) \
    X(int, DICloseValveIdx, diCloseValveIdx, 0) \
    X(int, StatusDIOpen, statusDIOpen, 0) \
    X(int, StatusDIClose, statusDIClose, 0) \
    X(int, StatusDOOpen, statusDOOpen, 0) \
    X(int, StatusDOClose, statusDOClose, 0) \
    X(bool, ErrDIOpenValveIdx, errDIOpenValveIdx, false) \
    X(bool, ErrDICloseValveIdx, errDICloseValveIdx, false) \
    X(bool, ErrStatusDIOpen, errStatusDIOpen, false) \
    X(bool, ErrStatusDIClose, errStatusDIClose, false) \
    X(bool, ErrStatusDOOpen, errStatusDOOpen, false) \
    X(bool, ErrStatusDOClose, errStatusDOClose, false)
// clang-format on

// Model of the status dialog of the RS232, RS485 and Ethernet modules: reads the serial
// configuration ("i:20", for the two digital inputs) and the states of the inputs and outputs
// ("i:40") in turn for as long as the dialog is open. The error flags are part of the dialog's
// interface; nothing sets them.
class InterfaceStatusRS232DlgModel : public InterfaceStatusPairDlgModel
{
    Q_OBJECT
    RS232_STATUS_DLG_PROPERTIES(DLG_PROPERTY)

public:
    explicit InterfaceStatusRS232DlgModel(QObject *parent = nullptr);

    RS232_STATUS_DLG_PROPERTIES(DLG_GETTER)

signals:
    RS232_STATUS_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onValveReadedInterfaceCfgRS232(ValveResponseInterfaceConfigRS232Dto dto);
    void onValveReadedInterfaceStatusRS232(ValveResponseInterfaceStatusRS232Dto dto);

protected:
    void requestStep(int step) override;

private:
    RS232_STATUS_DLG_PROPERTIES(DLG_SETTER)
    RS232_STATUS_DLG_PROPERTIES(DLG_MEMBER)
};
