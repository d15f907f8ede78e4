import QtQuick 2.12
import GUISetting 1.0

// A question before an action of its caller, with a warning. answer(action) closes the
// question first and then runs action(caller), so nothing the caller opens lies under it.
RMessageBox {
    id: box

    property var caller: null

    contentWidth: 450 * GUISetting.scale
    contentHeight: 230 * GUISetting.scale
    msgIcon.source: "/image/icon-warning.png"
    textFormat: Text.StyledText

    function answer(action) {
        var target = caller
        close()
        if (target)
            action(target)
    }
}
