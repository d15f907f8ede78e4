#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// clang-format off
// The items of one group of the dialog, in the order of its properties:
//   F(type, field, provider part, kind, factor, decimals, X, P, p, E)
// A group is expanded with its names: P and p in properties and getters (S01 / s01, S02 / s02,
// Crossover / crossover), E in the provider's items (S01Ex, S02Ex, Crossover). Kinds:
//   Index      an int, as it is
//   Selection  one bit of the valve's common selection item "12000"
//   Text       a decimal text as typed; a load shows it with `decimals`
//   Scaled     sent as the value times factor, rounded; a load divides again
//   Digital    sent in millionths of the port's full scale; a load shows 6 decimals
#define SENSOR_SETUP_EX_PORT(F, ...) \
    F(int, AnalActive, AnalActive, Index, 1, 0, __VA_ARGS__) \
    F(int, Selection, Selection, Selection, 1, 0, __VA_ARGS__) \
    F(int, SourceIdx, Source, Index, 1, 0, __VA_ARGS__) \
    F(int, UnitIdx, Unit, Index, 1, 0, __VA_ARGS__) \
    F(QString, FullScale, FullScale, Text, 1, 4, __VA_ARGS__) \
    F(QString, DigiValue, DigiValue, Digital, 1, 6, __VA_ARGS__) \
    F(int, ZeroAdjEnable, ZeroAdjEnable, Index, 1, 0, __VA_ARGS__) \
    F(QString, ZeroAdjOffsetLimMin, ZeroAdjOffsetLimMin, Scaled, 10000, 2, __VA_ARGS__) \
    F(QString, ZeroAdjOffsetLimMax, ZeroAdjOffsetLimMax, Scaled, 10000, 2, __VA_ARGS__) \
    F(QString, ZeroAdjOffsetValue, ZeroAdjOffsetValue, Scaled, 10000, 2, __VA_ARGS__) \
    F(QString, ScaleOffset, ScaleOffset, Scaled, 100000, 3, __VA_ARGS__) \
    F(QString, Scale, Scale, Text, 1, 6, __VA_ARGS__) \
    F(int, ScaleZeroPoint, ScaleZeroPoint, Index, 1, 0, __VA_ARGS__) \
    F(QString, FilterSec, FilterSec, Text, 1, 2, __VA_ARGS__) \
    F(int, LogSensorLinearize, LogSensorLinearize, Index, 1, 0, __VA_ARGS__) \
    F(QString, LogSensorVoltPerDecade, LogSensorVoltPerDecade, Text, 1, 3, __VA_ARGS__) \
    F(QString, LogSensorVoltAtFullScale, LogSensorVoltAtFullScale, Text, 1, 6, __VA_ARGS__)
#define SENSOR_SETUP_EX_CROSSOVER(F, ...) \
    F(int, ModIdx, Mod, Index, 1, 0, __VA_ARGS__) \
    F(QString, Low, Low, Scaled, 10000, 4, __VA_ARGS__) \
    F(QString, High, High, Scaled, 10000, 4, __VA_ARGS__) \
    F(QString, Dela, Dela, Text, 1, 2, __VA_ARGS__)
#define SENSOR_SETUP_EX_GROUPS(F, X) \
    SENSOR_SETUP_EX_PORT(F, X, S01, s01, S01Ex) \
    SENSOR_SETUP_EX_PORT(F, X, S02, s02, S02Ex) \
    SENSOR_SETUP_EX_CROSSOVER(F, X, Crossover, crossover, Crossover)

// The properties: the values of both ports and the crossover, then an error flag for each.
#define SSX_VALUE_PROPERTY(type, field, part, kind, factor, decimals, X, P, p, E) X(type, P##field, p##field, type())
#define SSX_ERR_PROPERTY(type, field, part, kind, factor, decimals, X, P, p, E) \
    X(bool, Err##P##field, err##P##field, false)
#define SENSOR_SETUP_EX_PROPERTIES(X) \
    X(bool, IsSensor02Support, isSensor02Support, false) \
    SENSOR_SETUP_EX_GROUPS(SSX_VALUE_PROPERTY, X) \
    SENSOR_SETUP_EX_GROUPS(SSX_ERR_PROPERTY, X)

// The 37 valve items in the order of the plan: written at step n, read back at step 37 + n.
//   X(item, provider item, kind, factor, decimals, the port's full-scale property)
// The selection of both ports is one item, first.
#define SSX_PLAN_ROW(type, field, part, kind, factor, decimals, X, P, p, E) \
    SSX_PLAN_##kind(X, P##field, E##part, kind, factor, decimals, P##FullScale)
#define SSX_PLAN_Selection(...)
#define SSX_PLAN_Index(X, ...) X(__VA_ARGS__)
#define SSX_PLAN_Text(X, ...) X(__VA_ARGS__)
#define SSX_PLAN_Scaled(X, ...) X(__VA_ARGS__)
#define SSX_PLAN_Digital(X, ...) X(__VA_ARGS__)
#define SENSOR_SETUP_EX_PLAN(X) \
    X(Selection, SensorExSelection, Selection, 1, 0, S01FullScale) \
    SENSOR_SETUP_EX_GROUPS(SSX_PLAN_ROW, X)

#define SSX_EDIT_SLOT(item, provider, kind, factor, decimals, fullScale) void onCommandSetEdit##item();
#define SSX_READ_SLOT(item, provider, kind, factor, decimals, fullScale) \
    void onValveReaded##provider(ValveResponseSimpleValueDto dto);
#define SSX_WRITE_SLOT(item, provider, kind, factor, decimals, fullScale) \
    void onValveWritten##provider(ValveResponseDto dto);
#define SSX_ITEM_ENUM(item, provider, kind, factor, decimals, fullScale) Item##item,
// clang-format on

// Model of the extended sensor setup dialog: the valve's two sensor ports item by item and the
// crossover between them, 37 valve items in all (the family of ValveSensorExCommands.h).
//
// Steps 0..36 write item n, 37..73 read item n - 37, 74 is ready. Opening loads every item
// (steps 37..73) and ends in signalEventCompletedLoad. An Apply writes the items that were
// edited, or that the last read-back flagged, and reads exactly those back; a value the valve
// did not take sets its mErr... flag and leaves the dialog in edit mode. Items with nothing to
// do are passed over in the same call, so they cost neither a request nor a step period.
// A valve that refuses the selection read has no extended items: the plan stops and
// signalEventOccurErr tells the window to offer the basic sensor setup instead.
class SensorSetupExDlgModel : public DialogModelBase
{
    Q_OBJECT
    SENSOR_SETUP_EX_PROPERTIES(DLG_PROPERTY)

public:
    enum Item : int { SENSOR_SETUP_EX_PLAN(SSX_ITEM_ENUM) ItemCount };
    static constexpr int kReadStep = ItemCount;
    static constexpr int kReadyStep = 2 * ItemCount;

    explicit SensorSetupExDlgModel(QObject *parent = nullptr);
    ~SensorSetupExDlgModel() override;

    SENSOR_SETUP_EX_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    bool isItemEdited(Item item) const { return mEdited[item]; }

signals:
    SENSOR_SETUP_EX_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();
    // Declared for the dialog; the end of an Apply shows as "ready" with progress 100.
    void signalEventCompletedApply();
    void signalEventOccurErr();

public slots:
    QString onCommandCheckScaleValue(QString value);
    QString onCommandCheckDigitalValue(QString fullScale, QString inputDigiStr);
    SENSOR_SETUP_EX_PLAN(SSX_EDIT_SLOT)
    void onCommandApply(int s01AnalActive, int s01Selection, int s01SourceIdx, int s01UnitIdx, QString s01FullScale,
                        QString s01DigiValue, int s01ZeroAdjEnable, QString s01ZeroAdjOffsetLimMin,
                        QString s01ZeroAdjOffsetLimMax, QString s01ZeroAdjOffsetValue, QString s01ScaleOffset,
                        QString s01Scale, int s01ScaleZeroPoint, QString s01FilterSec, int s01LogSensorLinearize,
                        QString s01LogSensorVoltPerDecade, QString s01LogSensorVoltAtFullScale, int s02AnalActive,
                        int s02Selection, int s02SourceIdx, int s02UnitIdx, QString s02FullScale, QString s02DigiValue,
                        int s02ZeroAdjEnable, QString s02ZeroAdjOffsetLimMin, QString s02ZeroAdjOffsetLimMax,
                        QString s02ZeroAdjOffsetValue, QString s02ScaleOffset, QString s02Scale, int s02ScaleZeroPoint,
                        QString s02FilterSec, int s02LogSensorLinearize, QString s02LogSensorVoltPerDecade,
                        QString s02LogSensorVoltAtFullScale, int crossoverModIdx, QString crossoverLow,
                        QString crossoverHigh, QString crossoverDela);
    void onValveChangedSensorVersion();
    SENSOR_SETUP_EX_PLAN(SSX_READ_SLOT)
    SENSOR_SETUP_EX_PLAN(SSX_WRITE_SLOT)

protected:
    void setStep(int step) override { setStep(step, false); }
    void requestStep(int step) override;

private:
    struct PlanItem;
    static const PlanItem &planItem(int item);

    // Shows the step; at once runs its request in this call, otherwise after the step period.
    void setStep(int step, bool atOnce);
    void takeRead(int item, const ValveResponseSimpleValueDto &dto);
    // False, with the limits shown, when a port's zero-adjust offset or one of its limits is
    // edited and the offset lies outside the limits.
    bool offsetWithinLimits(Item value, const QString &offset, const QString &min, const QString &max);
    void loadItem(int item, const QString &r);
    void checkItem(int item, const QString &r);
    bool isFlagged(int item) const;
    bool anyFlagged() const;
    void clearFlags();

    SENSOR_SETUP_EX_PROPERTIES(DLG_SETTER)
    SENSOR_SETUP_EX_PROPERTIES(DLG_MEMBER)

    bool mIsApply = false;
    // What the last Apply sends of each item: an int for the selection and the index items,
    // otherwise the text that goes to the valve.
    int mWriteNumber[ItemCount] = {};
    QString mWriteText[ItemCount];
    bool mEdited[ItemCount] = {};
};
