import QtQuick 2.12
import QtQuick.Controls 2.12

// Modal popup that closes only on request and destroys itself when closed unless doNotDestroy.
Popup {
    id: dialog

    property bool doNotDestroy: false

    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    contentWidth: 500
    contentHeight: 500
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0

    background: BorderImage {
        source: "/image/card-10.png"
        border { left: 50; top: 50; right: 50; bottom: 50 }
    }

    onClosed: {
        if (!doNotDestroy)
            dialog.destroy()
    }
}
