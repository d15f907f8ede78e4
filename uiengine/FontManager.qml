pragma Singleton
import QtQuick 2.12
import BundledFonts 1.0

// The program's three fonts, loaded once from the resources (main starts that beside the rest
// of the start; the names wait for it).
Item {
    id: fontManager

    readonly property string codingName: BundledFonts.coding            // monospace
    readonly property string nanumGothicName: BundledFonts.regular      // interface
    readonly property string nanumGothicBName: BundledFonts.bold        // interface, bold
    property var locale: Qt.locale("en-US")
}
