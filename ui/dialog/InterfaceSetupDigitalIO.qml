import QtQuick 2.12
import "../../control/."

// The digital input and output choices of a field-bus module's setup window. showLoaded()
// puts the model's loaded values in; chosen() gives the six as its apply takes them.
Column {
    id: block

    property QtObject model: null

    width: parent ? parent.width : 0
    spacing: 2

    function showLoaded() {
        diFunction.currentIndex = model.mDIFunction
        diMode.currentIndex = model.mDIMode
        diInput.currentIndex = model.mDIInput
        doFunction.currentIndex = model.mDOFunction
        doMode.currentIndex = model.mDOMode
        doOutput.currentIndex = model.mDOOutput
    }

    // A list without selection (the valve holds a value the list does not offer) goes back as loaded.
    function chosen() {
        var pick = function(row, loaded) { return row.currentIndex >= 0 ? row.currentIndex : loaded }
        return [pick(diFunction, model.mDIFunction), pick(diMode, model.mDIMode), pick(diInput, model.mDIInput),
                pick(doFunction, model.mDOFunction), pick(doMode, model.mDOMode), pick(doOutput, model.mDOOutput)]
    }

    RGroupTitle { text: qsTr("Digital input") }
    SetupChoiceRow {
        id: diFunction
        objectName: "diFunctionChoice"
        label: qsTr("function")
        choices: ["interlock close", "interlock open"]
        isError: !!block.model && block.model.mErrDIFunction
    }
    SetupChoiceRow {
        id: diMode
        objectName: "diModeChoice"
        label: qsTr("inverted")
        choices: ["no", "yes"]
        isError: !!block.model && block.model.mErrDIMode
    }
    SetupChoiceRow {
        id: diInput
        objectName: "diInputChoice"
        label: qsTr("disable")
        choices: ["no", "yes"]
        isError: !!block.model && block.model.mErrDIInput
    }

    RGroupTitle { text: qsTr("Digital output") }
    SetupChoiceRow {
        id: doFunction
        objectName: "doFunctionChoice"
        label: qsTr("function")
        choices: ["close", "open", "On"]
        isError: !!block.model && block.model.mErrDOFunction
    }
    SetupChoiceRow {
        id: doMode
        objectName: "doModeChoice"
        label: qsTr("inverted")
        choices: ["no", "yes"]
        isError: !!block.model && block.model.mErrDOMode
    }
    SetupChoiceRow {
        id: doOutput
        objectName: "doOutputChoice"
        label: qsTr("disable")
        choices: ["no", "yes"]
        isError: !!block.model && block.model.mErrDOOutput
    }
}
