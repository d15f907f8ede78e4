#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

#include <QStringList>

// clang-format off
#define FATAL_ERROR_DLG_PROPERTIES(X) \
    X(int, FatalErrStatus, fatalErrStatus, 0) \
    X(int, Err01Pos, err01Pos, 0) \
    X(int, Err01TotalPos, err01TotalPos, 0) \
    X(int, Err02Pos, err02Pos, 0) \
    X(int, Err02TotalPos, err02TotalPos, 0) \
    X(int, Err03Pos, err03Pos, 0) \
    X(int, Err03TotalPos, err03TotalPos, 0) \
    X(bool, Support01Pos, support01Pos, true) \
    X(bool, Support02Pos, support02Pos, true) \
    X(bool, Support03Pos, support03Pos, true)
// clang-format on

// Model of the fatal-error dialog: reads the fatal-error code ("i:50") and the positions kept
// with the last three fatal errors ("b:3310".."b:3312") over and over while the dialog is open.
//
// Steps 0 to 3 are the four reads; entering 4 ends a pass and starts the next at 0 with the
// time the pass took (which also clears mErrMsg). A failed or refused code read and a failed
// position read are asked again; a refused position read marks its record "not supported" and
// the pass goes on.
class FatalErrorDlgModel : public DialogModelBase
{
    Q_OBJECT
    FATAL_ERROR_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step { StepReadCode = 0, StepReadPos01 = 1, StepReadPos02 = 2, StepReadPos03 = 3, StepPassDone = 4 };

    explicit FatalErrorDlgModel(QObject *parent = nullptr);

    FATAL_ERROR_DLG_PROPERTIES(DLG_GETTER)

    // The four texts of a code: basic description, mode of occurence, potential failure cause,
    // possible error recovery; a code outside the table gives the "unknown" set.
    Q_INVOKABLE QStringList errorTexts(int code) const;

signals:
    FATAL_ERROR_DLG_PROPERTIES(DLG_SIGNAL)
    // Declared with the common dialog interface; a dialog that keeps reading never completes.
    void signalEventCompletedLoad();

public slots:
    void onValveReadedFatalErrStatus(ValveResponseFatalErrStatusDto dto);
    void onValveReadedFatalErr01Pos(ValveResponseFatalErrPosDto dto);
    void onValveReadedFatalErr02Pos(ValveResponseFatalErrPosDto dto);
    void onValveReadedFatalErr03Pos(ValveResponseFatalErrPosDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    FATAL_ERROR_DLG_PROPERTIES(DLG_SETTER)
    using Setter = void (FatalErrorDlgModel::*)(const int &);
    using FlagSetter = void (FatalErrorDlgModel::*)(const bool &);
    void takePosition(const ValveResponseFatalErrPosDto &dto, int step, FlagSetter support, Setter pos, Setter total);

    FATAL_ERROR_DLG_PROPERTIES(DLG_MEMBER)

    bool mLoading = true;
};
