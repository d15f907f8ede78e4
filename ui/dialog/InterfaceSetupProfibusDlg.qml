import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import InterfaceSetupProfibusDlgModel 1.0

// The Profibus module's digital input and output and its node address.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceSetupProfibusDlg"

    model: dlgModel

    titleText: qsTr("Interface setup(Profibus)")
    bodyWidth: 560 * GUISetting.scale
    bodyHeight: 416 * GUISetting.scale
    hasApply: true

    InterfaceSetupProfibusDlgModel { id: dlgModel }

    function showModel() {
        digitalIO.showLoaded()
        dlgModel.onCommandSetEdit(false)
    }

    function commit() {
        nodeAddr.field.commit()
        var io = digitalIO.chosen()
        dlgModel.onCommandApply(io[0], io[1], io[2], io[3], io[4], io[5],
                                Math.round(nodeAddr.field.value))
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
    }

    SetupBody {
        parent: dialog.contentBody

        InterfaceSetupDigitalIO {
            id: digitalIO
            model: dlgModel
        }

        RGroupTitle { text: qsTr("Fieldbus") }
        NumberRow {
            id: nodeAddr
            objectName: "nodeAddrField"
            label: qsTr("node address")
            enabled: dialog.progress === 100
            isError: dlgModel.mErrNodeAddr
            applied: dlgModel.mNodeAddr
            field.stepValue: 1
            field.fixedN: 0
            onEdited: dlgModel.onEditItem(true)
        }
        ChoiceRow {
            objectName: "baudrateChoice"
            label: qsTr("baud rate")
            choices: ["auto"]
            currentIndex: dlgModel.mBaudrateIdx
            enabled: false
        }
    }
}
