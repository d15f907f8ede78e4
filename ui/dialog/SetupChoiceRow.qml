import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."

// A choice in the body of a setup window: open once the window's load is done; a pick marks
// the window's values edited.
ChoiceRow {
    readonly property var frame: Window.window

    enabled: !!frame && frame.progress === 100
    onEdited: frame.markEdited()
}
