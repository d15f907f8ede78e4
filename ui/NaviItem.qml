import QtQuick 2.12
import "../control/."
import GUISetting 1.0

// One entry of the navigation panel: enabled by its rule, emits the panel's signal named key,
// after the PIN dialog where needPassword is set.
RExButtonItem {
    id: item

    property string key: ""
    property bool needConnected: false
    property bool needPassword: false
    property bool extraCondition: true
    property Item navi: null

    objectName: key
    width: parent ? parent.width : GUISetting.navi_panel_width
    enabled: navi !== null && (!needConnected || navi.isConnected) && extraCondition
             && navi.openAllowed && navi.available(key)

    // Emits the entry's signal on the navigation panel.
    function confirm() {
        if (navi && navi[key])
            navi[key]()
    }

    onClicked: {
        if (needPassword)
            navi.askPassword(item)
        else
            confirm()
    }
}
