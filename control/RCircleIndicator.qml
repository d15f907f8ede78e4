import QtQuick 2.12

// A round lamp that pulses while running.
Rectangle {
    id: control

    property bool running: true

    implicitWidth: 10
    implicitHeight: 10
    radius: width / 2
    color: "#24A7FF"

    SequentialAnimation {
        id: pulse
        objectName: "pulse"
        // a hidden lamp's pulse would keep the window drawing frames that show nothing
        running: control.running && control.visible
        loops: Animation.Infinite
        onRunningChanged: {
            if (!running)
                control.opacity = 1
        }
        NumberAnimation { target: control; property: "opacity"; to: 1; duration: 500; easing.type: Easing.InOutExpo }
        NumberAnimation { target: control; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InOutExpo }
    }
}
