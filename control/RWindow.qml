import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import GlobalUiValue 1.0

// Frameless top-level window. While shown it counts as an open window (modal or not by
// isModal); hidden, it stops counting and destroys itself unless doNotDestroy.
ApplicationWindow {
    id: nwindow

    property bool doNotDestroy: false
    property int contentWidth: 0
    property int contentHeight: 0
    property bool isModal: true
    property string titleText: ""

    // Which count this window is in now: 0 none, 1 non-modal, 2 modal.
    property int countedAs: 0

    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.NonModal
    color: "transparent"

    background: BorderImage {
        source: "/image/card-flat.png"
        border { left: 2; top: 2; right: 2; bottom: 2 }
    }

    function countIn() {
        if (countedAs !== 0)
            return
        countedAs = isModal ? 2 : 1
        if (countedAs === 2)
            GlobalUiValue.addRefModalWindow()
        else
            GlobalUiValue.addRefNonModalWindow()
    }

    function countOut() {
        if (countedAs === 2)
            GlobalUiValue.delRefModalWindow()
        else if (countedAs === 1)
            GlobalUiValue.delRefNonModalWindow()
        countedAs = 0
    }

    onVisibleChanged: {
        if (visible) {
            countIn()
        } else {
            countOut()
            if (!doNotDestroy)
                nwindow.destroy()
        }
    }

    // A window destroyed while shown (its owner went first) must not stay counted.
    Component.onDestruction: countOut()
}
