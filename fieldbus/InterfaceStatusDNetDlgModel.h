#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"
#include "fieldbus/DevNetAssemblyList.h"

#include <QElapsedTimer>

// Hand-laid table: one row a line.
// clang-format off
#define DEVNET_STATUS_DLG_PROPERTIES(X) \
    X(QString, MacValue, macValue, QStringLiteral("unknow")) \
    X(QString, FirmwareValue, firmwareValue, QStringLiteral("not supported")) \
    X(QString, SerialNumValue, serialNumValue, QStringLiteral("not supported")) \
    X(QString, InputAssemblyValue, inputAssemblyValue, QStringLiteral("-")) \
    X(QString, OutputAssemblyValue, outputAssemblyValue, QStringLiteral("-")) \
    X(QString, PositionUnitValue, positionUnitValue, QStringLiteral("unknow")) \
    X(QString, PositionRangeValue, positionRangeValue, QString()) \
    X(QString, PressureUnitValue, pressureUnitValue, QStringLiteral("unknow")) \
    X(QString, Sensor01RangeValue, sensor01RangeValue, QString()) \
    X(QString, Sensor02RangeValue, sensor02RangeValue, QString()) \
    X(int, DIActivation, diActivation, 0) \
    X(int, DIFunction, diFunction, 0) \
    X(int, DIPolarity, diPolarity, 0) \
    X(int, DOActivation, doActivation, 0) \
    X(int, DOFunction, doFunction, 0) \
    X(int, DOPolarity, doPolarity, 0) \
    X(int, StatusDI, statusDI, 0) \
    X(int, StatusDO, statusDO, 0) \
    X(QString, DevStatus, devStatus, QStringLiteral("undefined")) \
    X(bool, AlarmDevComm, alarmDevComm, false) \
    X(bool, AlarmDevSpecific, alarmDevSpecific, false) \
    X(bool, AlarmMenuSpecific, alarmMenuSpecific, false) \
    X(bool, WarningDevComm, warningDevComm, false) \
    X(bool, WarningDevSpecific, warningDevSpecific, false) \
    X(bool, WarningMenuSpecific, warningMenuSpecific, false) \
    X(bool, ExpandedMode, expandedMode, false) \
    X(bool, EnableDI, enableDI, false) \
    X(bool, EnableDO, enableDO, false) \
    X(bool, EnableDevStatus, enableDevStatus, false) \
    X(bool, EnableExStatus, enableExStatus, false)
// The baud rate is announced on every reading, changed or not.
#define DEVNET_STATUS_BAUDRATE(X) X(QString, Baudrate, baudrate, QString())
// clang-format on

// Model of the DeviceNet status: reads the module's identity and configuration once (steps 0
// to 15, "loading"), then polls its live part (steps 11 to 15: the digital input and output,
// the device and exception status, baud rate and MAC ID) for as long as the dialog is open,
// each cycle ending in "scan-rate %1 ms", the time since the previous cycle ended (the first
// one counted from the model's creation). A read the module refuses shows "not supported" and
// the plan goes on; a failed exchange is asked again. It writes nothing.
class InterfaceStatusDNetDlgModel : public DialogModelBase
{
    Q_OBJECT
    DEVNET_STATUS_BAUDRATE(DLG_PROPERTY)
    DEVNET_STATUS_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step {
        StepFirmwareID,
        StepSerialNum,
        StepPosUnit,
        StepPosGain,
        StepPressureUnit,
        StepSensor01Gain,
        StepSensor02Gain,
        StepInputAss,
        StepOutputAss,
        StepDi,
        StepDo,
        StepStatus,
        StepDevStatus,
        StepExStatus,
        StepBaudrate,
        StepMac,
        StepCount
    };
    static constexpr int kPollStep = StepStatus;
    static constexpr int kLastStep = StepMac;

    explicit InterfaceStatusDNetDlgModel(QObject *parent = nullptr);

    DEVNET_STATUS_BAUDRATE(DLG_GETTER)
    DEVNET_STATUS_DLG_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    bool isFirstPass() const { return mIsFirstPass; }

signals:
    DEVNET_STATUS_BAUDRATE(DLG_SIGNAL)
    DEVNET_STATUS_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onValveReadedInterfaceCfgDNetMAC(ValveResponseInterfaceConfigDNetMacDto dto);
    void onValveReadedInterfaceCfgDNetBaudrate(ValveResponseInterfaceConfigDNetBaudrateDto dto);
    void onValveReadedInterfaceDNetFirmwareID(ValveResponseInterfaceDNetFirmwareIDDto dto);
    void onValveReadedInterfaceDNetSerialNum(ValveResponseInterfaceDNetSerialNumDto dto);
    void onValveReadedInterfaceCfgDNetPosUnit(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetPosGain(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetPressureUnit(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetSensor01Gain(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetSensor02Gain(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetInputAss(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetOutputAss(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetDi(ValveResponseInterfaceConfigDNetDiDto dto);
    void onValveReadedInterfaceCfgDNetDo(ValveResponseInterfaceConfigDNetDoDto dto);
    void onValveReadedInterfaceStatusDNet(ValveResponseInterfaceStatusDNetDto dto);
    void onValveReadedInterfaceCfgDNetDevStatus(ValveResponseSimpleValueDto dto);
    void onValveReadedInterfaceCfgDNetExStatus(ValveResponseSimpleValueDto dto);

    int onCommandGetInputAssemblyItemCount();
    InterfaceSetupDevNetAssemblyItemModel *onCommandGetInputAssemblyItem(int seq);
    void onCommandSelectInputAssemblyItem(int seq, bool isSelect);
    int onCommandGetOutputAssemblyItemCount();
    InterfaceSetupDevNetAssemblyItemModel *onCommandGetOutputAssemblyItem(int seq);
    void onCommandSelectOutputAssemblyItem(int seq, bool isSelect);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    DEVNET_STATUS_DLG_PROPERTIES(DLG_SETTER)
    void setBaudrate(const QString &value);

    // A text of the configuration: the value shown, or "not supported" after a refusal.
    void showText(const ValveResponseDto &dto, int step, void (InterfaceStatusDNetDlgModel::*setter)(const QString &),
                  const QString &value);
    void selectFromMask(DevNetAssemblyList &list, const QString &maskText);
    void endCycle();

    DEVNET_STATUS_BAUDRATE(DLG_MEMBER)
    DEVNET_STATUS_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsFirstPass = true;
    QElapsedTimer mCycleClock;
    DevNetAssemblyList mInputAssemblyList;
    DevNetAssemblyList mOutputAssemblyList;
};
