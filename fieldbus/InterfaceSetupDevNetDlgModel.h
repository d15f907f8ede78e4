#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"
#include "fieldbus/DevNetAssemblyList.h"

#include <QDateTime>

// Hand-laid tables: one row a line.
// clang-format off

// The sixteen settings the dialog shows, each with a read-back error flag and an enable flag:
//   R(X, type, Name, getter, initial)
#define DEVNET_SETUP_ITEMS(R, X) \
    R(X, QString, MacAddr, macAddr, QStringLiteral("00(unknow)")) \
    R(X, int, BaudrateIdx, baudrateIdx, 0) \
    R(X, int, DataTypeIdx, dataTypeIdx, 0) \
    R(X, int, PositionUnitIdx, positionUnitIdx, 0) \
    R(X, double, PositionRange, positionRange, 0.0) \
    R(X, int, PressureUnitIdx, pressureUnitIdx, 0) \
    R(X, double, Sensor01Range, sensor01Range, 0.0) \
    R(X, double, Sensor02Range, sensor02Range, 0.0) \
    R(X, int, InAssTableIdx, inAssTableIdx, 0) \
    R(X, int, OutAssTableIdx, outAssTableIdx, 0) \
    R(X, int, DIActivation, diActivation, 0) \
    R(X, int, DIFunction, diFunction, 0) \
    R(X, int, DIPolarity, diPolarity, 0) \
    R(X, int, DOActivation, doActivation, 0) \
    R(X, int, DOFunction, doFunction, 0) \
    R(X, int, DOPolarity, doPolarity, 0)

#define DEVNET_SETUP_VALUE_ROW(X, type, name, getter, init) X(type, name, getter, init)
#define DEVNET_SETUP_ERR_ROW(X, type, name, getter, init) X(bool, Err##name, err##name, false)
#define DEVNET_SETUP_ENABLE_ROW(X, type, name, getter, init) X(bool, Enable##name, enable##name, true)

#define DEVNET_SETUP_DLG_PROPERTIES(X) \
    X(int, NewDevNetValveRev, newDevNetValveRev, 0) \
    X(int, ValveID, valveID, 0) \
    DEVNET_SETUP_ITEMS(DEVNET_SETUP_VALUE_ROW, X) \
    DEVNET_SETUP_ITEMS(DEVNET_SETUP_ERR_ROW, X) \
    DEVNET_SETUP_ITEMS(DEVNET_SETUP_ENABLE_ROW, X)
// clang-format on

// Model of the DeviceNet setup: MAC ID, baud rate, the units and gains of position and
// pressure, the members of the input and output assemblies and the digital input and output
// of the valve's DeviceNet module.
//
// Steps 0..10 write the eleven module items, 11 reads the valve type (once), 12..14 the three
// parts of the valve's revision, 15..25 read the eleven items, 26 is "ready". The load at
// construction starts at step 11. An Apply writes only the items that differ from what was
// last read or were flagged, and reads back exactly those; a read-back that differs, or that
// the module refuses, raises the item's error flag and keeps the dialog in edit mode, while
// the shown values stay those of the load. An item the module refuses to read is disabled, is
// no longer written by an Apply, and the plan goes on. On valves older than revision "00G" the
// dummy member keeps the input and output byte counts even. Destroying the model asks the
// provider to reload.
class InterfaceSetupDevNetDlgModel : public DialogModelBase
{
    Q_OBJECT
    DEVNET_SETUP_DLG_PROPERTIES(DLG_PROPERTY)

public:
    using AssemblyItem = InterfaceSetupDevNetAssemblyItemModel;

    enum Item {
        ItemMac,
        ItemBaudrate,
        ItemPosUnit,
        ItemPosGain,
        ItemPressureUnit,
        ItemSensor01Gain,
        ItemSensor02Gain,
        ItemInputAss,
        ItemOutputAss,
        ItemDi,
        ItemDo,
        ItemCount
    };
    enum Step { StepValveType = ItemCount, StepRevision1, StepRevision2, StepRevision3, StepRead, StepReady = 26 };

    explicit InterfaceSetupDevNetDlgModel(QObject *parent = nullptr);
    ~InterfaceSetupDevNetDlgModel() override;

    DEVNET_SETUP_DLG_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    bool isApplied() const { return mIsApply; }
    int valveType() const { return mValveType; }

    // Writes the EDS file as onCommandExportEDS does, dated now; false when it failed (the
    // reason is in mErrMsg2).
    bool exportEds(const QString &filePathOrUrl, const QDateTime &now);

signals:
    DEVNET_SETUP_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();

public slots:
    void onValveReadedValveParam(ValveResponseValveParamDto dto);
    void onValveReadedInterfaceCfgDNetMAC(ValveResponseInterfaceConfigDNetMacDto dto);
    void onValveReadedInterfaceCfgDNetBaudrate(ValveResponseInterfaceConfigDNetBaudrateDto dto);
    void onValveReadedInterfaceCfgDNetPosUnit(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetPosGain(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetPressureUnit(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetSensor01Gain(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetSensor02Gain(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetInputAss(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetOutputAss(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetDi(ValveResponseInterfaceConfigDNetDiDto dto);
    void onValveReadedInterfaceCfgDNetDo(ValveResponseInterfaceConfigDNetDoDto dto);

    bool onCommandIsSelEvenBytes();
    bool onCommandGetIsSelDummy();
    int onCommandGetInputAssemblyItemCount();
    InterfaceSetupDevNetAssemblyItemModel *onCommandGetInputAssemblyItem(int seq);
    void onCommandSelectInputAssemblyItem(int seq, bool isSelect, bool isInternal);
    void onCommandSelectInputAssemblyItem(int seq, bool isSelect);
    int onCommandGetOutputAssemblyItemCount();
    InterfaceSetupDevNetAssemblyItemModel *onCommandGetOutputAssemblyItem(int seq);
    void onCommandSelectOutputAssemblyItem(int seq, bool isSelect, bool isInternal);
    void onCommandSelectOutputAssemblyItem(int seq, bool isSelect);

    void onCommandApply(int mac, int baudrateIdx, int posUnitIdx, double posRange, int pressureUnitIdx, double s01Range,
                        double s02Range, int diActivation, int diFunction, int diPolarity, int doActivation,
                        int doFunction, int doPolarity);
    double onCommandGetS01FullScale(int unitIdx);
    double onCommandGetS02FullScale(int unitIdx);
    int onCommandGetSensorRange01FixedN(int unitIdx);
    int onCommandGetSensorRange02FixedN(int unitIdx);
    void onCommandExportEDS(QString filePath);

    void onValveWrittenInterfaceConfigDNetMacAddr(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetBaudrate(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetPosUnit(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetPosGain(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetPressureUnit(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetSensor01Gain(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetSensor02Gain(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetInputAss(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetOutputAss(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetDi(ValveResponseDto dto);
    void onValveWrittenInterfaceConfigDNetDo(ValveResponseDto dto);

protected:
    void setStep(int step) override { setStep(step, false); }
    void requestStep(int step) override;

private:
    DEVNET_SETUP_DLG_PROPERTIES(DLG_SETTER)

    // What the module holds of each item: written by an Apply, or last read. The texts are
    // lower case, as the module's replies are compared.
    struct Values
    {
        int mac = 0;
        int baudrate = 0;
        QString texts[ItemDi - ItemPosUnit] = {QStringLiteral("1001"),     QStringLiteral("3f800000"),
                                               QStringLiteral("1001"),     QStringLiteral("3f800000"),
                                               QStringLiteral("3f800000"), QStringLiteral("00000000"),
                                               QStringLiteral("00000000")};
        int di[3] = {0, 0, 0}; // activation, function, polarity
        int dout[3] = {0, 0, 0};
    };
    static QString &text(Values &v, int item) { return v.texts[item - ItemPosUnit]; }
    static const QString &text(const Values &v, int item) { return v.texts[item - ItemPosUnit]; }

    void setStep(int step, bool atOnce);
    // The item differs from what was last read, or its last read-back was flagged.
    bool needsWrite(int item) const;
    bool isItemEnabled(int item) const;
    bool anyErrFlag(int item) const;
    bool anyErrFlag() const;
    void setItemErr(int item, bool value);
    void setItemEnable(int item, bool value);
    void sendWrite(int item);
    void sendRead(int item);
    // The read reply of an item: true for a good one to store or compare. A refusal disables
    // the item (and, after an Apply, flags it) and goes on; a failed exchange asks again.
    bool takeItemRead(const ValveResponseDto &dto, int item);
    void itemReadDone(int item, bool atOnce);
    void takeItemWrite(const ValveResponseDto &dto, int item);
    // A text item's good reply: kept for the next comparison; true to show it (no Apply yet).
    bool keepText(int item, const ValveResponseSimpleValueDto &dto);
    void selectFromMask(DevNetAssemblyList &list, const QString &maskText);
    void select(DevNetAssemblyList &list, int seq, bool isSelect, bool isInternal, const char *signature);
    bool isOlderValve() const { return mValveID < mNewDevNetValveRev; }
    void enableDummies();
    double fullScale(int sensor, int unitIdx) const;
    int fixedN(int sensor, int unitIdx) const;

    DEVNET_SETUP_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsApply = false;
    Values mWrite;
    Values mRead;
    int mValveType = 0; // 0 not read yet, 1 butterfly, 2 pendulum
    int mRevision[3] = {0, 0, 0};
    DevNetAssemblyList mInputAssemblyList;
    DevNetAssemblyList mOutputAssemblyList;
};
