import QtQuick 2.12
import GUISetting 1.0

// The title of a group of rows in a dialog.
RText {
    leftPadding: GUISetting.line_margin
    height: GUISetting.btn_nor_height
    verticalAlignment: Text.AlignVCenter
    isBold: true
}
