pragma Singleton
import QtQuick 2.12

// Counts the open top-level windows; the main window dims itself while a modal one is
// open and its panels bar opening another window while any is open.
Item {
    property int refNonModalWindow: 0
    property int refModalWindow: 0
    property bool needDim: false
    readonly property bool disableWinCreateBtn: refModalWindow > 0 || refNonModalWindow > 0

    function addRefNonModalWindow() {
        refNonModalWindow = refNonModalWindow + 1
    }

    function delRefNonModalWindow() {
        refNonModalWindow = Math.max(0, refNonModalWindow - 1)
    }

    function addRefModalWindow() {
        refModalWindow = refModalWindow + 1
        needDim = refModalWindow > 0
    }

    function delRefModalWindow() {
        refModalWindow = Math.max(0, refModalWindow - 1)
        needDim = refModalWindow > 0
    }
}
