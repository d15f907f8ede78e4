#pragma once

#include "fieldbus/FieldbusSetupDlgModel.h"
#include "fieldbus/InterfaceSetupEthCATItemModel.h"

#include <QList>

// Hand-laid tables: one row a line.
// clang-format off
#define ETHERCAT_SETUP_PROPERTIES(X) \
    X(int, DevID, devID, 0) \
    X(bool, ErrDevID, errDevID, false)
// clang-format on

// Model of the EtherCAT setup dialog: the module's DI and DO configuration, its device ID and
// its twelve process-data items (of a list of 100).
//
// Steps 0..1 write DI and DO, 2..13 item 0..11 (data type and range, each only when edited or
// flagged), 14..16 read DI, DO and the device ID, 17..28 read the items, 29 is "ready". The
// load at construction runs 14..29 and ends in signalEventCompletedLoad; after an Apply the
// read-back sets the error flags and only what was written or flagged is read. At the end of
// each run the edit state is what the error flags of that run say.
class InterfaceSetupEtherCATDlgModel : public FieldbusSetupDlgModel
{
    Q_OBJECT
    ETHERCAT_SETUP_PROPERTIES(DLG_PROPERTY)

public:
    static constexpr int kItems = 100;
    static constexpr int kPdoItems = 12;
    static constexpr int kItemWriteStep = 2;
    static constexpr int kReadStep = 14;
    static constexpr int kItemReadStep = 17;
    static constexpr int kReadyStep = 29;

    explicit InterfaceSetupEtherCATDlgModel(QObject *parent = nullptr);
    ~InterfaceSetupEtherCATDlgModel() override;

    ETHERCAT_SETUP_PROPERTIES(DLG_GETTER)

    Q_INVOKABLE InterfaceSetupEthCATItemModel *onCommandGetPDOItem(int idx);
    Q_INVOKABLE int onCommandGetPDOItemCount() const { return mItems.size(); }

    // Apply a process-data item's read-back (shown after a load, compared after an Apply).
    void setPDOItemDataType(int index, int dataType);
    void setPDOItemRange(int index, QString from, QString to);

signals:
    ETHERCAT_SETUP_PROPERTIES(DLG_SIGNAL)

public slots:
    void onCommandApply(int diFunction, int diMode, int diInput, int doFunction, int doMode, int doOutput, int devID);
    // Writes the device description to filePath (a file URL or a local path), whole.
    void onCommandExportXML(QString filePath);

    void onValveReadedInterfaceCfgEthCATDevID(ValveResponseInterfaceConfigEthCATDevIDDto dto);
    void onValveReadedInterfaceCfgEthCATPDODataType(ValveResponseInterfaceConfigEthCATPDODataTypeDto dto);
    void onValveReadedInterfaceCfgEthCATPDORange(ValveResponseInterfaceConfigEthCATPDORangeDto dto);
    void onValveWrittenInterfaceCfgEthCATPDODataType(ValveResponseDto dto);
    void onValveWrittenInterfaceCfgEthCATPDORange(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;
    // The device ID is only read: it is shown also in a verification.
    void showOwn(int read) override { setDevID(read); }
    void flagOwn(bool) override { }
    bool isOwnFlagged() const override { return mErrDevID; }

private:
    ETHERCAT_SETUP_PROPERTIES(DLG_SETTER)

    bool skips(int step) const;
    // The item index of the step (0 outside the item steps).
    int stepItem() const;
    // True when dto answers this step's request for its own item.
    bool isItemReply(const ValveResponseDto &dto) const;
    bool anyError() const;

    ETHERCAT_SETUP_PROPERTIES(DLG_MEMBER)

    QList<InterfaceSetupEthCATItemModel *> mItems;
    InterfaceSetupEthCATItemModel mDefaultItem;
};
