#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

#include <QList>

// Hand-laid tables: one row a line.
// clang-format off
#define FIELDBUS_DIDO_PROPERTIES(X) \
    X(int, DIFunction, diFunction, 0) \
    X(int, DIMode, diMode, 0) \
    X(int, DIInput, diInput, 0) \
    X(int, DOFunction, doFunction, 0) \
    X(int, DOMode, doMode, 0) \
    X(int, DOOutput, doOutput, 0) \
    X(bool, ErrDIFunction, errDIFunction, false) \
    X(bool, ErrDIMode, errDIMode, false) \
    X(bool, ErrDIInput, errDIInput, false) \
    X(bool, ErrDOFunction, errDOFunction, false) \
    X(bool, ErrDOMode, errDOMode, false) \
    X(bool, ErrDOOutput, errDOOutput, false)
// clang-format on

// What the EtherCAT and Profibus setup models share: the DI and DO configuration, written
// in steps 0 and 1 and read at the model's DI read step and the step after it, and a seventh
// value of the model's own. After an Apply a read-back sets the error flags and leaves the
// shown values alone; before it, it shows them.
class FieldbusSetupDlgModel : public DialogModelBase
{
    Q_OBJECT
    FIELDBUS_DIDO_PROPERTIES(DLG_PROPERTY)

public:
    FIELDBUS_DIDO_PROPERTIES(DLG_GETTER)

signals:
    FIELDBUS_DIDO_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();

public slots:
    void onEditItem(bool isEdit);
    void onValveReadedInterfaceConfigEthCATDi(ValveResponseInterfaceConfigEthCATDiDto dto);
    void onValveReadedInterfaceConfigEthCATDo(ValveResponseInterfaceConfigEthCATDoDto dto);
    void onValveWrittenInterfaceConfigEthCATDi(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigEthCATDo(ValveResponseDto dto);

protected:
    enum Value { DIFunction, DIMode, DIInput, DOFunction, DOMode, DOOutput, Own, kValues };

    FieldbusSetupDlgModel(int diReadStep, QObject *parent);

    // Values first..last were written as read and none of them is flagged.
    bool unchanged(int first, int last) const;
    bool anyValueFlagged() const;
    // Stores an Apply's values; false (and "value out of range", nothing stored) when a DI/DO
    // code is not one digit or the own value is above ownMax.
    bool takeApply(const QList<int> &values, int ownMax);
    void sendDiDoWrite(int step);
    void takeRead(const ValveResponseDto &dto, int step, int first, const QList<int> &values);
    bool isApplied() const { return mIsApplied; }
    int written(int value) const { return mWritten[value]; }
    void rememberRead(int value, int read) { mRead[value] = read; }

    // The model's own value.
    virtual void showOwn(int read) = 0;
    virtual void flagOwn(bool differs) = 0;
    virtual bool isOwnFlagged() const = 0;

private:
    FIELDBUS_DIDO_PROPERTIES(DLG_SETTER)
    void showValue(int value, int read);
    void flagValue(int value, bool differs);
    bool isFlagged(int value) const;

    FIELDBUS_DIDO_PROPERTIES(DLG_MEMBER)

    const int mDiReadStep;
    bool mIsApplied = false;
    int mWritten[kValues] = {};
    int mRead[kValues] = {};
};
