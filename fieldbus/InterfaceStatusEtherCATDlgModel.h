#pragma once

#include "fieldbus/FieldbusSetupDlgModel.h"

#include <QElapsedTimer>

// Hand-laid tables: one row a line.
// clang-format off
#define FIELDBUS_STATUS_PROPERTIES(X) \
    FIELDBUS_DIDO_PROPERTIES(X) \
    X(int, StatusDI, statusDI, 0) \
    X(int, StatusDO, statusDO, 0) \
    X(bool, ErrStatusDI, errStatusDI, false) \
    X(bool, ErrStatusDO, errStatusDO, false)
// clang-format on

// Model of the EtherCAT (and, as InterfaceStatusProfibusDlgModel, the Profibus) status dialog:
// polls the DI configuration (step 0), the DO configuration (1) and the DI/DO state "i:40" (2)
// for as long as it lives. The first cycle shows "loading" at 0, 50 and 100 %; the end of
// every cycle, and a failed DI read after the first, shows "scan-rate %1 ms", the time since
// the previous such text (the first one measured from the model's creation).
class InterfaceStatusEtherCATDlgModel : public DialogModelBase
{
    Q_OBJECT
    FIELDBUS_STATUS_PROPERTIES(DLG_PROPERTY)

public:
    static constexpr int kSteps = 3;

    explicit InterfaceStatusEtherCATDlgModel(QObject *parent = nullptr);

    FIELDBUS_STATUS_PROPERTIES(DLG_GETTER)

    bool isFirstPass() const { return mIsFirstPass; }

signals:
    FIELDBUS_STATUS_PROPERTIES(DLG_SIGNAL)

public slots:
    void onValveReadedInterfaceConfigEthCATDi(ValveResponseInterfaceConfigEthCATDiDto dto);
    void onValveReadedInterfaceConfigEthCATDo(ValveResponseInterfaceConfigEthCATDoDto dto);
    void onValveReadedInterfaceStatusEtherCAT(ValveResponseInterfaceStatusEtherCATDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    FIELDBUS_STATUS_PROPERTIES(DLG_SETTER)
    FIELDBUS_STATUS_PROPERTIES(DLG_MEMBER)

    bool mIsFirstPass = true;
    QElapsedTimer mSinceScanText;
};

// The same dialog for a Profibus module, which answers the same requests.
class InterfaceStatusProfibusDlgModel : public InterfaceStatusEtherCATDlgModel
{
    Q_OBJECT
public:
    using InterfaceStatusEtherCATDlgModel::InterfaceStatusEtherCATDlgModel;
};
