import QtQuick 2.12
import InterfaceStatusProfibusDlgModel 1.0

// The Profibus module's digital input and output.
InterfaceStatusFieldbusView {
    objectName: "InterfaceStatusProfibusDlg"
    titleText: qsTr("Interface status(Profibus)")
    model: InterfaceStatusProfibusDlgModel {}
}
