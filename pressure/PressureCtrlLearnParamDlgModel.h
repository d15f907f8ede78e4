#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"
#include "pressure/PressureCtrlLearnParamItemModel.h"

#include <QList>

// clang-format off
#define LEARN_PARAM_DLG_PROPERTIES(X) \
    X(double, TimeConstant, timeConstant, -1.0) \
    X(double, EndParamIdx, endParamIdx, 103) \
    X(double, TimeConstantParamIdx, timeConstantParamIdx, 102) \
    X(bool, IsControllerData, isControllerData, false) \
    X(bool, IsFileData, isFileData, false)
// clang-format on

// Model of the learned-parameter dialog: the valve's learned data set, 104 entries, read from
// the valve ("u:"), written back ("d:"), reset ("f:02"), saved to a learned-parameter file and
// loaded from one.
//
// Steps: 0 reset, then the whole table is read back; 1 to 104 write entry step - 1; 105 ready;
// 106 to 209 read entry step - 106 (210, the end of a read, is stored as 105). Entry 102 holds
// the time constant, an IEEE-754 single in eight hexadecimal digits; entries 0 to 100 are the
// points of the learned curve.
class PressureCtrlLearnParamDlgModel : public DialogModelBase
{
    Q_OBJECT
    LEARN_PARAM_DLG_PROPERTIES(DLG_PROPERTY)

public:
    static constexpr int kEntryCount = 104;
    static constexpr int kTimeConstantIdx = 102;
    static constexpr int kLastCurveIdx = 100;
    enum Step { StepReset = 0, StepWriteFirst = 1, StepReady = 105, StepReadFirst = 106, StepReadEnd = 210 };

    explicit PressureCtrlLearnParamDlgModel(QObject *parent = nullptr);

    LEARN_PARAM_DLG_PROPERTIES(DLG_GETTER)

    Q_INVOKABLE PressureCtrlLearnParamItemModel *onCommandGetParamItem(int idx);
    Q_INVOKABLE int onCommandItemCount() const { return kEntryCount; }

signals:
    LEARN_PARAM_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventProcIdx(int idx);
    void signalEventLoadData(int idx, int data);

public slots:
    void onCommandReadFromController();
    void onValveReadedLearnParam(ValveResponseLearnParamDto dto);
    void onCommandWriteToController();
    void onValveWrittenLearnParam(ValveResponseDto dto);
    void onCommandWriteReset();
    void onValveWrittenLearnReset(ValveResponseDto dto);
    void onCommandReadFromFile(QString filePath);
    void onCommandWriteToLocalFile(QString filePath);

protected:
    void setStep(int step) override { setStep(step, false); }
    void setStep(int step, bool noTimer);
    void requestStep(int step) override;

private:
    LEARN_PARAM_DLG_PROPERTIES(DLG_SETTER)
    LEARN_PARAM_DLG_PROPERTIES(DLG_MEMBER)

    // Every entry back to not loaded, no time constant.
    void clearTable();
    // The start of a read: the error texts and the table cleared.
    void startRead();
    void applyParamText(const QString &text);
    // The entry a reply's request named ("u:007", "d:007..." -> 7), -1 when none.
    static int requestIndex(const ValveResponseDto &dto);
    // The entries that hold no valid learned value (not loaded or of the wrong length).
    int erroneousCount() const;

    QList<PressureCtrlLearnParamItemModel *> mItems;
    PressureCtrlLearnParamItemModel mPlaceholder;
    // The valve's refusal of the last reset, shown once its read-back has started.
    QString mResetRefusal;
};
