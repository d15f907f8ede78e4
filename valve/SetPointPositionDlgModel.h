#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// Hand-laid tables: one row a line.
// clang-format off
#define SET_POINT_DLG_PROPERTIES(X) \
    X(int, PosResolution, posResolution, 10000) \
    X(int, Position01, position01, 0) \
    X(int, Position02, position02, 0) \
    X(int, Position03, position03, 0) \
    X(int, Position04, position04, 0) \
    X(int, Position05, position05, 0) \
    X(int, Position06, position06, 0) \
    X(int, Pressure01, pressure01, 0) \
    X(int, Pressure02, pressure02, 0) \
    X(int, Pressure03, pressure03, 0) \
    X(int, Pressure04, pressure04, 0) \
    X(int, Pressure05, pressure05, 0) \
    X(int, Pressure06, pressure06, 0) \
    X(bool, ErrPosition01, errPosition01, false) \
    X(bool, ErrPosition02, errPosition02, false) \
    X(bool, ErrPosition03, errPosition03, false) \
    X(bool, ErrPosition04, errPosition04, false) \
    X(bool, ErrPosition05, errPosition05, false) \
    X(bool, ErrPosition06, errPosition06, false) \
    X(bool, ErrPressure01, errPressure01, false) \
    X(bool, ErrPressure02, errPressure02, false) \
    X(bool, ErrPressure03, errPressure03, false) \
    X(bool, ErrPressure04, errPressure04, false) \
    X(bool, ErrPressure05, errPressure05, false) \
    X(bool, ErrPressure06, errPressure06, false)
// clang-format on

// Model of the set-point dialog: the valve's six stored set points, each a position and a
// pressure in the valve's own numbers (the view converts).
//
// Steps 0..5 write set point 1..6, 6..11 read them, 12 is "ready", one step every 100 ms. The
// load at construction reads all six; an Apply writes all six and reads them back, flagging
// every value that did not come back as written, while the shown values stay those of the
// first load. Destroying the model asks the provider to reload, so the main window's
// set-point buttons show what the valve holds now.
class SetPointPositionDlgModel : public DialogModelBase
{
    Q_OBJECT
    SET_POINT_DLG_PROPERTIES(DLG_PROPERTY)

public:
    static constexpr int kSetPoints = 6;
    static constexpr int kReadStep = kSetPoints;
    static constexpr int kReadyStep = 2 * kSetPoints;

    explicit SetPointPositionDlgModel(QObject *parent = nullptr);
    ~SetPointPositionDlgModel() override;

    SET_POINT_DLG_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    bool isApplied() const { return mIsApplied; }

signals:
    SET_POINT_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onCommandApply(int pos01, int pos02, int pos03, int pos04, int pos05, int pos06, int pressure01,
                        int pressure02, int pressure03, int pressure04, int pressure05, int pressure06);
    // A true value is ignored while the set points are being read.
    void onCommandSetEdit(bool value) override;
    void onValveChangedPositionResolution();

    void onValveReadedSetpoint01(ValveResponseSetPointDto dto);
    void onValveReadedSetpoint02(ValveResponseSetPointDto dto);
    void onValveReadedSetpoint03(ValveResponseSetPointDto dto);
    void onValveReadedSetpoint04(ValveResponseSetPointDto dto);
    void onValveReadedSetpoint05(ValveResponseSetPointDto dto);
    void onValveReadedSetpoint06(ValveResponseSetPointDto dto);
    void onValveWrittenSetPoint01(ValveResponseDto dto);
    void onValveWrittenSetPoint02(ValveResponseDto dto);
    void onValveWrittenSetPoint03(ValveResponseDto dto);
    void onValveWrittenSetPoint04(ValveResponseDto dto);
    void onValveWrittenSetPoint05(ValveResponseDto dto);
    void onValveWrittenSetPoint06(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    SET_POINT_DLG_PROPERTIES(DLG_SETTER)

    void takeRead(int n, const ValveResponseSetPointDto &dto);
    void showSetPoint(int n, int position, int pressure);
    void flagSetPoint(int n, bool position, bool pressure);
    bool anyErrFlag() const;

    SET_POINT_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsApplied = false;
    // The values of the last Apply, set points 1..6.
    int mWritePosition[kSetPoints] = {-1, -1, -1, -1, -1, -1};
    int mWritePressure[kSetPoints] = {-1, -1, -1, -1, -1, -1};
};
