import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import ValveSetupDlgModel 1.0

// The valve's speed, synchronisation, stroke limitation and fail-safe targets.
BaseSetupWindow {
    id: dialog
    objectName: "ValveSetupDlg"

    model: dlgModel

    titleText: qsTr("Valve setup")
    bodyWidth: 560 * GUISetting.scale
    bodyHeight: 466 * GUISetting.scale
    hasApply: true

    // The valve arbitrates its own access: its refusal shows and the read-back flags what did not take.
    access: ValveEnumDef.ACCESS_LOCAL

    ValveSetupDlgModel { id: dlgModel }

    // Shows what was loaded; the edit flag is cleared afterwards.
    function showModel() {
        targetPosSync.currentIndex = dlgModel.mTargetPosSync
        eventSync.currentIndex = dlgModel.mEventSync
        syncMode.currentIndex = dlgModel.mSyncMode
        strokeLimitation.currentIndex = dlgModel.mStrokeLimitation
        targetPosPowerFail.currentIndex = dlgModel.mTargetPosPowerFail
        targetPosNetworkFail.currentIndex = dlgModel.mTargetPosNetworkFail
        dlgModel.onCommandSetEdit(false)
    }

    // A list without selection (the valve holds a value the list does not offer) goes back as loaded.
    function chosen(row, loaded) {
        return row.currentIndex >= 0 ? row.currentIndex : loaded
    }

    function commit() {
        speed.field.commit()
        dlgModel.onCommandApply(Math.round(speed.field.value),
                                chosen(targetPosSync, dlgModel.mTargetPosSync),
                                chosen(eventSync, dlgModel.mEventSync),
                                chosen(syncMode, dlgModel.mSyncMode),
                                chosen(strokeLimitation, dlgModel.mStrokeLimitation),
                                chosen(targetPosPowerFail, dlgModel.mTargetPosPowerFail),
                                chosen(targetPosNetworkFail, dlgModel.mTargetPosNetworkFail))
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
    }

    SetupBody {
        parent: dialog.contentBody

        RGroupTitle { text: qsTr("Valve speed") }
        NumberRow {
            id: speed
            objectName: "speedField"
            label: qsTr("valve speed")
            enabled: dialog.progress === 100
            isError: dlgModel.mErrValveSpeed
            applied: dlgModel.mValveSpeed
            // No clamp: the model refuses a speed above the valve's maximum and says so.
            field.stepValue: 1
            field.fixedN: 0
            onEdited: dlgModel.onCommandSetEdit(true)
        }

        RGroupTitle { text: qsTr("Synchronization") }
        SetupChoiceRow {
            id: targetPosSync
            objectName: "targetPosSyncChoice"
            label: qsTr("target-position after synchronization")
            choices: ["close", "open"]
            isError: dlgModel.mErrTargetPosSync
        }
        SetupChoiceRow {
            id: eventSync
            objectName: "eventSyncChoice"
            label: qsTr("event to start synchronization")
            choices: ["default[not sealed]", "selected command", "open command", "any command"]
            isError: dlgModel.mErrEventSync
        }
        SetupChoiceRow {
            id: syncMode
            objectName: "syncModeChoice"
            label: qsTr("synchronization mode")
            choices: ["short", "extended"]
            isError: dlgModel.mErrSyncMode
        }

        RGroupTitle { text: qsTr("Control stroke limitation") }
        SetupChoiceRow {
            id: strokeLimitation
            objectName: "strokeLimitationChoice"
            label: qsTr("control stroke limitation")
            choices: ["disabled", "enabled"]
            isError: dlgModel.mErrStrokeLimitation
        }

        RGroupTitle { text: qsTr("Behaviour under specific conditions") }
        SetupChoiceRow {
            id: targetPosPowerFail
            objectName: "targetPosPowerFailChoice"
            label: qsTr("target-position at power-failure")
            choices: ["close", "open"]
            enabled: dialog.progress === 100 && dlgModel.mIsSupportPFO
            isError: dlgModel.mErrTargetPosPowerFail
        }
        SetupChoiceRow {
            id: targetPosNetworkFail
            objectName: "targetPosNetworkFailChoice"
            label: qsTr("target-position at network-failure")
            choices: ["close", "open", "keep position"]
            isError: dlgModel.mErrTargetPosNetworkFail
        }
    }
}
