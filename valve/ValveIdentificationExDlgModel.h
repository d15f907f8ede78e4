#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The fourteen identification fields, valve parameters 0 to 13 in this order:
// F(X, Name, getter, error getter).
// clang-format off
#define VALVE_ID_FIELDS(X, F) \
    F(X, ValveModel, valveModel, errValveModel) \
    F(X, ValveType, valveType, errValveType) \
    F(X, SealingType, sealingType, errSealingType) \
    F(X, FlangeSize, flangeSize, errFlangeSize) \
    F(X, MethodOfContract, methodOfContract, errMethodOfContract) \
    F(X, BodyMaterial, bodyMaterial, errBodyMaterial) \
    F(X, CommInterface, commInterface, errCommInterface) \
    F(X, PowerOption, powerOption, errPowerOption) \
    F(X, QuantityOfSensors, quantityOfSensors, errQuantityOfSensors) \
    F(X, Version01, version01, errVersion01) \
    F(X, Version02, version02, errVersion02) \
    F(X, Version03, version03, errVersion03) \
    F(X, ProductNumber, productNumber, errProductNumber) \
    F(X, ProductNumberEx, productNumberEx, errProductNumberEx)

#define VALVE_ID_FIELD_VALUE(X, name, getter, errGetter) X(int, name, getter, 0)
#define VALVE_ID_FIELD_ERR(X, name, getter, errGetter) X(bool, Err##name, errGetter, false)

#define VALVE_IDENTIFICATION_DLG_PROPERTIES(X) \
    X(QString, SerialNumber, serialNumber, QString()) \
    VALVE_ID_FIELDS(X, VALVE_ID_FIELD_VALUE) \
    X(bool, IsSupportPdNumEx, isSupportPdNumEx, true) \
    X(QString, FirmwareVersion, firmwareVersion, QString()) \
    X(bool, ErrSerialNumber, errSerialNumber, false) \
    VALVE_ID_FIELDS(X, VALVE_ID_FIELD_ERR) \
    X(bool, ErrFirmwareVersion, errFirmwareVersion, false)
// clang-format on

// Model of the valve identification dialog: the serial number, the fourteen ordering-code
// fields (valve parameters 0 to 13) and the firmware version.
//
// Steps: 0 open the parameter write ("a:9901"), 1 to 14 write parameters 0 to 13, 15 close the
// write ("a:9900"), 16 read the valve ID, 17 to 30 read parameters 0 to 13, 31 read the
// firmware version, 32 "Ready". Opening loads with steps 16 to 32; an Apply runs 0 to 32 and
// compares what comes back with what was written. A valve that refuses the read of parameter
// 13 has no product-number extension: steps 14 and 30 are passed over from then on. Failed
// exchanges and refused reads are asked again; a refused write leaves its text in mErrMsg2
// and the sequence goes on, so the read-back flags the field that did not take. Closed inside
// the parameter write, the model closes it on the valve.
class ValveIdentificationExDlgModel : public DialogModelBase
{
    Q_OBJECT
    VALVE_IDENTIFICATION_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step {
        StepWriteStart = 0,
        StepWriteFirst = 1,
        StepWriteEnd = 15,
        StepReadValveID = 16,
        StepReadFirst = 17,
        StepReadFirmware = 31,
        StepReady = 32
    };
    static constexpr int kFieldCount = 14;
    static constexpr int kProductNumberExParam = 13;

    explicit ValveIdentificationExDlgModel(QObject *parent = nullptr);
    ~ValveIdentificationExDlgModel() override;

    VALVE_IDENTIFICATION_DLG_PROPERTIES(DLG_GETTER)

    // The dialog's lists and serial-number text (see ValveIdentificationCodes).
    // The entries of list 0 to 11, in parameter order.
    Q_INVOKABLE QStringList listEntries(int list) const;
    // A serial number read into its twelve list indexes and product-number texts:
    // {"ok", "indexes", "productNumber", "productNumberEx"}; only "ok" (false) when it is no
    // serial number.
    Q_INVOKABLE QVariantMap parseSerialNumber(const QString &text) const;
    // The dashed serial number of twelve indexes and the product-number texts, the extension
    // only while the valve has one.
    Q_INVOKABLE QString buildSerialNumber(const QVariantList &indexes, const QString &productNumber,
                                          const QString &productNumberEx) const;

signals:
    VALVE_IDENTIFICATION_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();
    // Declared for the view; an Apply ends with its read-back instead.
    void signalEventCompletedApply();

public slots:
    void onCommandApply(int valveModelIdx, int valveTypeIdx, int sealingTypeIdx, int flangeSizeIdx,
                        int methodOfContractIdx, int bodyMaterialIdx, int commInterfaceIdx, int powerOptionIdx,
                        int quantityOfSensorsIdx, int version01Idx, int version02Idx, int version03Idx,
                        int productNumberIdx, int productNumberExIdx);

    void onValveReadedValveID(ValveResponseValveIdDto dto);
    void onValveReadedFirmwareVersion(ValveResponseFirmwareVersionDto dto);
    void onValveReadedValveParam(ValveResponseValveParamDto dto);
    void onValveWrittenValveParam(ValveResponseDto dto);
    void onValveWrittenValveParamStart(ValveResponseDto dto);
    void onValveWrittenValveParamEnd(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    VALVE_IDENTIFICATION_DLG_PROPERTIES(DLG_SETTER)
    VALVE_IDENTIFICATION_DLG_PROPERTIES(DLG_MEMBER)

    void setField(int param, int value);
    void setFieldErr(int param, bool value);
    bool anyErr() const;

    bool mIsApply = false;
    // What the last Apply wrote, parameters 0 to 13.
    int mApplyValue[kFieldCount] = {};
};
