#pragma once

#include "command/ValveResponseRecords.h"
#include "fieldbus/InterfaceStatusPairDlgModel.h"

// Hand-laid tables: one row a line.
// clang-format off
#define LOGIC_STATUS_DLG_STATES(X) \
    X(int, StatusDIOpen, statusDIOpen, 0) \
    X(int, StatusDIClose, statusDIClose, 0) \
    X(int, StatusDICtrlModel, statusDICtrlModel, 0) \
    X(int, StatusDILearn, statusDILearn, 0) \
    X(int, StatusDIZero, statusDIZero, 0) \
    X(int, StatusDILocked, statusDILocked, 0) \
    X(int, StatusDIHold, statusDIHold, 0) \
    X(int, StatusDISetPointRange, statusDISetPointRange, 0) \
    X(int, StatusDOOpen, statusDOOpen, 0) \
    X(int, StatusDOClose, statusDOClose, 0) \
    X(int, StatusDOAlarm, statusDOAlarm, 0) \
    X(int, StatusDOReady, statusDOReady, 0)
// The error flags are part of the dialog's interface; nothing sets them.
#define LOGIC_STATUS_DLG_FLAGS(X) \
    X(bool, ErrDIOpen, errDIOpen, false) X(bool, ErrDIClose, errDIClose, false) \
    X(bool, ErrDOOpen, errDOOpen, false) X(bool, ErrDOClose, errDOClose, false) \
    X(bool, ErrLearnRange, errLearnRange, false) X(bool, ErrStatusDIOpen, errStatusDIOpen, false) \
    X(bool, ErrStatusDIClose, errStatusDIClose, false) X(bool, ErrStatusDICtrlModel, errStatusDICtrlModel, false) \
    X(bool, ErrStatusDILearn, errStatusDILearn, false) X(bool, ErrStatusDIZero, errStatusDIZero, false) \
    X(bool, ErrStatusDILocked, errStatusDILocked, false) X(bool, ErrStatusDIHold, errStatusDIHold, false) \
    X(bool, ErrStatusDISetPointRange, errStatusDISetPointRange, false) \
    X(bool, ErrStatusDOOpen, errStatusDOOpen, false) X(bool, ErrStatusDOClose, errStatusDOClose, false) \
    X(bool, ErrStatusDOAlarm, errStatusDOAlarm, false) X(bool, ErrStatusDOReady, errStatusDOReady, false) \
    X(bool, ErrAnalogInputVoltage, errAnalogInputVoltage, false)
#define LOGIC_STATUS_DLG_PROPERTIES(X) \
    X(int, DIOpen, diOpen, 0) \
    X(int, DIClose, diClose, 0) \
    X(int, DOOpen, doOpen, 0) \
    X(int, DOClose, doClose, 0) \
    X(int, LearnRange, learnRange, 0) \
    LOGIC_STATUS_DLG_STATES(X) \
    X(double, AnalogInputVoltage, analogInputVoltage, 0.0) \
    LOGIC_STATUS_DLG_FLAGS(X)
// clang-format on

// Model of the logic I/O status dialog: reads the logic configuration ("i:20") and the live
// states ("x:02") in turn for as long as the dialog is open.
class InterfaceStatusLogicDlgModel : public InterfaceStatusPairDlgModel
{
    Q_OBJECT
    LOGIC_STATUS_DLG_PROPERTIES(DLG_PROPERTY)

public:
    explicit InterfaceStatusLogicDlgModel(QObject *parent = nullptr);

    LOGIC_STATUS_DLG_PROPERTIES(DLG_GETTER)

signals:
    LOGIC_STATUS_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onValveReadedInterfaceConfigLogic(ValveResponseInterfaceConfigLogicDto dto);
    void onValveReadedInterfaceStatusLogic(ValveResponseInterfaceStatusLogicDto dto);

protected:
    void requestStep(int step) override;

private:
    LOGIC_STATUS_DLG_PROPERTIES(DLG_SETTER)
    LOGIC_STATUS_DLG_PROPERTIES(DLG_MEMBER)
};
