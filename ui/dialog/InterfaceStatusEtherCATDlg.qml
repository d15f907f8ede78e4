import QtQuick 2.12
import InterfaceStatusEtherCATDlgModel 1.0

// The EtherCAT module's digital input and output.
InterfaceStatusFieldbusView {
    objectName: "InterfaceStatusEtherCATDlg"
    titleText: qsTr("Interface status(EtherCAT)")
    model: InterfaceStatusEtherCATDlgModel {}
}
