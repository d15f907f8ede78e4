import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// A note under a logic or serial status table: the pin of a common or a ground.
RText {
    leftPadding: GUISetting.margin
    height: GUISetting.keyvalue_nor_height
    verticalAlignment: Text.AlignVCenter
    color: "#606060"
}
