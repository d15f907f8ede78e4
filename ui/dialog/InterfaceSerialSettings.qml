import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// The serial side the RS232/RS485 and the Ethernet setup dialogs share: the communication
// settings, the two digital inputs and the fixed digital outputs, bound to the setup model.
Column {
    id: group

    // The dialog's model (an RS232/RS485 or Ethernet setup model).
    property QtObject model: null
    property bool editable: false
    readonly property var commandSets: ["IC", "PM", "DeviceNet", "Service", "Tylan Type1", "Tylan Type2",
                                        "Tylan Type3"]
    readonly property var inputConfigs: ["not inverted", "inverted", "disabled"]

    signal edited()

    // The loaded values into the rows.
    function show() {
        posRange.currentIndex = model.mPosRangeIdx
        pressureRange.showValue(model.mPressureRange)
        commandSet.currentIndex = model.mCommandSetIdx
        secondAnswer.currentIndex = model.mSecondAnswerIdx
        diOpenValve.currentIndex = model.mDIOpenValveIdx
        diCloseValve.currentIndex = model.mDICloseValveIdx
    }
    // What the rows hold now, by name.
    function values() {
        pressureRange.field.commit()
        return {
            "posRangeIdx": posRange.currentIndex, "pressureRange": Math.round(pressureRange.field.value),
            "commandSetIdx": commandSet.currentIndex, "secondAnswerIdx": secondAnswer.currentIndex,
            "diOpenValveIdx": diOpenValve.currentIndex, "diCloseValveIdx": diCloseValve.currentIndex
        }
    }

    component SerialChoiceRow: ChoiceRow {
        enabled: group.editable
        onEdited: group.edited()
    }

    spacing: 2

    RGroupTitle { text: qsTr("communication settings") }
    SerialChoiceRow {
        id: posRange
        objectName: "posRangeChoice"
        label: qsTr("position range")
        choices: ["0~1000", "0~10000", "0~100000"]
        isError: group.model ? group.model.mErrPosRangeIdx : false
    }
    NumberRow {
        id: pressureRange
        objectName: "pressureRangeField"
        label: qsTr("pressure range")
        enabled: group.editable
        isError: group.model ? group.model.mErrPressureRange : false
        field.minValue: 0
        field.maxValue: 9999999
        field.stepValue: 1
        field.fixedN: 0
        onEdited: group.edited()
    }
    SerialChoiceRow {
        id: commandSet
        objectName: "commandSetChoice"
        label: qsTr("command set")
        choices: group.commandSets
        isError: group.model ? group.model.mErrCommandSetIdx : false
    }
    SerialChoiceRow {
        id: secondAnswer
        objectName: "secondAnswerChoice"
        label: qsTr("second answer")
        choices: ["disable", "enable"]
        isError: group.model ? group.model.mErrSecondAnswerIdx : false
    }

    RGroupTitle { text: qsTr("Digital input") }
    SerialChoiceRow {
        id: diOpenValve
        objectName: "diOpenValveChoice"
        label: qsTr("open valve")
        choices: group.inputConfigs
        isError: group.model ? group.model.mErrDIOpenValveIdx : false
    }
    SerialChoiceRow {
        id: diCloseValve
        objectName: "diCloseValveChoice"
        label: qsTr("close valve")
        choices: group.inputConfigs
        isError: group.model ? group.model.mErrDICloseValveIdx : false
    }

    RGroupTitle { text: qsTr("Digital outputs") }
    ChoiceRow { label: qsTr("opened valve"); choices: ["opened valve"]; enabled: false }
    ChoiceRow { label: qsTr("closed valve"); choices: ["closed valve"]; enabled: false }
}
