#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"
#include "valve/ValveParamExItemModel.h"

#include <QList>

// Model of the valve-parameter dialog: the valve's parameters 00 to 99 as a table of rows, read
// from the valve, the edited rows written inside one parameter write ("a:9901" ... "a:9900") and
// read back, the factory and the parameter reset, and the parameter file.
//
// Steps: 0 idle after a reboot variant; 2 factory reset, then a full read; 3 parameter reset;
// 4 open the parameter write; 5 to 104 write row step - 5; 105 close the write; 106 to 205 read
// back row step - 106; 206 "ready"; 207 to 306 read row step - 207 (307, the end of a full
// read, is 206). Rows with nothing to do are passed over at once. A refused parameter read
// marks the row absent; a refused bracket or reset command leaves its text in mErrMsg2 and the
// sequence goes on.
class ValveParamExDlgModel : public DialogModelBase
{
    Q_OBJECT

public:
    static constexpr int kParamCount = 100;
    enum Step {
        StepIdle = 0,
        StepFactoryReset = 2,
        StepParamReset = 3,
        StepWriteStart = 4,
        StepWriteFirst = 5,
        StepWriteEnd = 105,
        StepReadBackFirst = 106,
        StepReady = 206,
        StepReadFirst = 207,
        StepReadEnd = 307
    };

    explicit ValveParamExDlgModel(QObject *parent = nullptr);
    // Closed inside the parameter write, the bracket is closed first; the provider reloads the
    // valve's state in any case.
    ~ValveParamExDlgModel() override;

    Q_INVOKABLE ValveParamExItemModel *onCommandGetParamItem(int idx);
    Q_INVOKABLE int onCommandItemCount() const { return kParamCount; }

    bool isReboot() const { return mIsReboot; }

signals:
    // A step or a file operation has just handled this row.
    void signalEventProcIdx(int idx);

public slots:
    void onCommandReadFromController();
    void onCommandWriteToController();
    void onCommandWriteToController(bool isReboot);
    void onCommandWriteFactoryReset();
    void onCommandWriteParamReset();
    void onCommandWriteParamReset(bool isReboot);
    void onCommandWriteToFile(QString filePath);
    void onCommandReadFromFile(QString filePath);

    void onEditItem(bool isEdit);
    void onValveReadedValveParam(ValveResponseValveParamDto dto);
    void onValveWrittenValveParam(ValveResponseDto dto);
    void onValveWrittenValveParamStart(ValveResponseDto dto);
    void onValveWrittenValveParamEnd(ValveResponseDto dto);
    void onValveWrittenFactoryReset(ValveResponseDto dto);
    void onValveWrittenValveParamReset(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    using Item = ValveParamExItemModel;

    // The first row from `from` on that the step kind has to handle, or kParamCount.
    int nextWriteRow(int from) const;
    int nextReadBackRow(int from) const;
    // The start of a full read: the table back to unread.
    void clearTable();
    // A bracket or reset reply: false when it is not taken; a refusal shows in mErrMsg2.
    bool takeCommandReply(const ValveResponseDto &dto, int step);
    // After the bracket's end or the parameter reset: idle for a reboot variant, else next.
    void continueUnlessReboot(int next);
    // The row a parameter request named ("a:1042...", "b:1042" -> 42), -1 when none.
    static int requestRow(const ValveResponseDto &dto);

    QList<Item *> mItems;
    Item mSpare;
    bool mIsReboot = false;
};
