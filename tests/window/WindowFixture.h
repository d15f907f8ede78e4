#pragma once

// Loads the real main window against a scripted stand-in of its model: the stand-in has the
// model's properties (writable, so a test sets the valve state) and records every command call.
// Dialogs can be redirected to stub files that only carry the hooks the window uses.

#include "app/TypeRegistration.h"
#include "qmlkit/QmlKitFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtQml>

namespace WindowFixture {

struct Prop
{
    const char *type;
    const char *name;
    const char *initial;
};

// Every property of QmlCoreModel with the value it has once the services have started (checked
// against the real model by tst_mainwindow), QML's real standing in for qlonglong.
const Prop kProps[] = {
    {"bool", "mIsDevMode", "false"},
    {"real", "mStdFullScale", "1000000"},
    {"real", "mPressureConvertFactor", "1.0"},
    {"string", "mTIRBVersion", "\"1.2.3\""},
    {"bool", "mIsWithoutLogo", "false"},
    {"int", "mCompany", "1"},
    {"bool", "mIsValveConnect", "false"},
    {"string", "mErrMsg", "\"\""},
    {"int", "mLoadProgress", "0"},
    {"string", "mConnectionInfo", "\"\""},
    {"string", "mValveID", "\"\""},
    {"string", "mFirmwareVersion", "\"\""},
    {"int", "mInterface", "1"},
    {"bool", "mIsSupportPFO", "false"},
    {"int", "mSensorVersion", "1"},
    {"int", "mScanRate", "0"},
    {"int", "mAccess", "1"},
    {"int", "mMode", "0"},
    {"int", "mControlMode", "0"},
    {"real", "mValveSpeed", "0"},
    {"bool", "mIsOpen", "false"},
    {"bool", "mIsClose", "false"},
    {"real", "mCurrPos", "0"},
    {"real", "mCurrPressure", "0"},
    {"real", "mTargetPos", "0"},
    {"real", "mTargetPressure", "0"},
    {"real", "mPosResolution", "100"},
    {"int", "mSensorOffset", "0"},
    {"bool", "mZeroEnable", "false"},
    {"int", "mFullScaleUnit", "4"},
    {"real", "mFullScale", "1000"},
    {"int", "mPressureDpUnit", "4"},
    {"int", "mCtrlAlgo", "0"},
    {"bool", "mEnablePFO", "false"},
    {"bool", "mIsSimulation", "false"},
    {"bool", "mIsTestMode", "false"},
    {"bool", "mIsRS232Test", "false"},
    {"bool", "mFieldBusError", "false"},
    {"bool", "mIsSaving", "false"},
    {"bool", "mIsIDMissing", "false"},
    {"bool", "mIsPFOMissing", "false"},
    {"bool", "mFirmwareError", "false"},
    {"bool", "mUnknowInterface", "false"},
    {"bool", "mNoSensorSignal", "false"},
    {"bool", "mNoAnalogSignal", "false"},
    {"bool", "mNetworkFailure", "false"},
    {"bool", "mSlaveOffline", "false"},
    {"bool", "mIsolationValve", "false"},
    {"bool", "mSensorError", "false"},
    {"bool", "mSvcRequest", "false"},
    {"bool", "mLearnNotPresent", "false"},
    {"bool", "mAirNotReady", "false"},
    {"bool", "mPFONotReady", "false"},
    {"bool", "mIsCurrPosDraw", "true"},
    {"bool", "mIsCurrPressureDraw", "true"},
    {"bool", "mIsTargetPosDraw", "true"},
    {"bool", "mIsTargetPressureDraw", "true"},
    {"bool", "mIsPause", "false"},
    {"int", "mChartMSec", "30000"},
    {"bool", "mIsPosAutoScaling", "false"},
    {"bool", "mIsPressureAutoScaling", "false"},
    {"bool", "mIsPressureLogType", "false"},
    {"int", "mPressureDecades", "5"},
    {"real", "mMinMainPressureChart", "0"},
    {"real", "mMaxMainPressureChart", "1"},
    {"int", "mUserPressureFixedN", "0"},
    {"int", "mMinPressureFixedN", "0"},
    {"real", "mAutoScaleMinMargin", "0.1"},
    {"real", "mChartPosFactor", "0.001"},
    {"real", "mChartPressureFactor", "1.0"},
    {"real", "mConvertedFullScale", "1000000"},
    {"real", "mConvertedTPressure", "1e-7"},
    {"real", "mConvertedRTPressure", "1e-7"},
    {"real", "mSetPoint01Position", "0"},
    {"real", "mSetPoint02Position", "0"},
    {"real", "mSetPoint03Position", "0"},
    {"real", "mSetPoint04Position", "0"},
    {"real", "mSetPoint05Position", "0"},
    {"real", "mSetPoint06Position", "0"},
    {"real", "mSetPoint01Pressure", "0"},
    {"real", "mSetPoint02Pressure", "0"},
    {"real", "mSetPoint03Pressure", "0"},
    {"real", "mSetPoint04Pressure", "0"},
    {"real", "mSetPoint05Pressure", "0"},
    {"real", "mSetPoint06Pressure", "0"},
    {"int", "mPressureFixedN", "0"},
    {"bool", "mIsRecord", "false"},
    {"bool", "mIsAutoRecord", "false"},
    {"real", "mRecordTime", "0"},
    {"real", "mAutoRecordTime", "0"},
    {"int", "mEffectiveAccess", "1"},
    {"bool", "mMotionEnable", "false"},
    {"bool", "mHoldEnable", "false"},
    {"bool", "mSimulationEnable", "false"},
};

const char *const kCommands[][2] = {
    {"onCommandConnect", "connType, portName"},
    {"onCommandWriteAccess", "access"},
    {"onCommandWritePosition", "pos"},
    {"onCommandWritePressure", "pos"},
    {"onCommandClickRecord", ""},
    {"onCommandClickAutoRecord", ""},
    {"onCommandClickPause", ""},
    {"onCommandSaveRecordData", "filePath"},
    {"onCommandSimulation", ""},
    {"onCommandHoldPosition", ""},
    {"onCommandOpenPosition", ""},
    {"onCommandClosePosition", ""},
    {"onCommandSoftOpen", ""},
    {"onCommandSoftClose", ""},
    {"onCommandSetMinMaxPressureChart", "min, max"},
};

inline QByteArray fakeModelQml()
{
    QByteArray qml = "import QtQuick 2.12\nQtObject {\n  property var calls: []\n";
    for (const Prop &p : kProps)
        qml += QByteArray("  property ") + p.type + " " + p.name + ": " + p.initial + "\n";
    qml +=
        "  signal signalEventAddGraphPoint(real msec, real currPos, real currPressure, real targetPos, real targetPressure)\n"
        "  signal signalEventAddChartPoint(real key, real y01, real y01Dash, real y02, real y02Dash)\n"
        "  signal signalEventChangedIsRecord(bool value)\n"
        "  signal signalEventChangedMode(int value)\n"
        "  signal signalEventOccurError(string value)\n"
        "  onMIsRecordChanged: signalEventChangedIsRecord(mIsRecord)\n"
        "  onMModeChanged: signalEventChangedMode(mMode)\n";
    for (const auto &c : kCommands) {
        const QByteArray args = c[1];
        QByteArray text = "\"" + QByteArray(c[0]) + "(\"";
        for (const QByteArray &a : args.split(',')) {
            if (a.trimmed().isEmpty())
                continue;
            if (!text.endsWith("(\""))
                text += " + \",\"";
            text += " + " + a.trimmed();
        }
        text += " + \")\"";
        qml += "  function " + QByteArray(c[0]) + "(" + args + ") { var l = calls.slice(); l.push(" + text +
            "); calls = l }\n";
    }
    qml += "}\n";
    return qml;
}

// A stub dialog: the hooks the window relies on, nothing else.
inline QByteArray stubDialogQml(const QString &name, bool popup)
{
    const QByteArray base = popup ? "RPopup" : "RWindow";
    return "import QtQuick 2.12\nimport \"qrc:/control\"\n" + base + " {\n  objectName: \"" + name.toUtf8() +
        "\"\n"
        "  property string connectInfo: \"\"\n  property string valveID: \"\"\n"
        "  property string method: \"\"\n  property string firmwareUpdateMethod: \"\"\n"
        "  property int userInterface: -1\n  property bool isRun: false\n  property bool isRunning: false\n"
        "  property var loadedFrom: null\n  property int backupCalls: 0\n  property int restoreCalls: 0\n"
        "  signal selectPort(string connType, string portName)\n  signal signalEventOccurErr()\n"
        "  signal clickRecovery()\n  signal selectedMethod(string method)\n  signal clickRestoreSettings()\n"
        "  function loadFromChart(chart) { loadedFrom = chart }\n"
        "  function fnBackup() { backupCalls = backupCalls + 1 }\n"
        "  function fnRestore() { restoreCalls = restoreCalls + 1 }\n}\n";
}

class Fixture
{
public:
    QTemporaryDir dir;

    // Registers the program's types as main does, then the stand-ins under the core model's and
    // the logger's names (QML takes the latest type registered under a name and version).
    bool registerTypes()
    {
        registerAllTypes();
        if (!write("FakeCoreModel.qml", fakeModelQml()) ||
            !write("FakeDebuggingModel.qml", "import QtQuick 2.12\nQtObject {}\n"))
            return false;
        qmlRegisterType(QUrl::fromLocalFile(dir.filePath("FakeCoreModel.qml")), "QmlCoreModel", 1, 0, "QmlCoreModel");
        qmlRegisterType(QUrl::fromLocalFile(dir.filePath("FakeDebuggingModel.qml")), "DebuggingModel", 1, 0,
                        "DebuggingModel");
        return true;
    }

    // Writes one stub per dialog name into stubs/; returns the folder as a URL text ending in "/".
    QString writeStubs(const QStringList &names, const QStringList &popups)
    {
        QDir().mkpath(dir.filePath("stubs"));
        for (const QString &n : names)
            write("stubs/" + n + ".qml", stubDialogQml(n, popups.contains(n)));
        return QUrl::fromLocalFile(dir.filePath("stubs")).toString() + "/";
    }

    bool write(const QString &rel, const QByteArray &text)
    {
        QFile f(dir.filePath(rel));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    }
};

} // namespace WindowFixture
