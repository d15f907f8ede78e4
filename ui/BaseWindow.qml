import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    visible: true
    width: 1280
    height: 800
    title: "KTD - RAVELTO Quorvane"
    color: "#1f1f1f"
}
