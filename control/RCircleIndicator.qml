import QtQuick 2.12

// A round lamp that pulses while running.
Rectangle {
    id: control

    property alias running: pulse.running

    implicitWidth: 10
    implicitHeight: 10
    radius: width / 2
    color: "#24A7FF"

    onRunningChanged: {
        if (!running)
            control.opacity = 1
    }

    SequentialAnimation {
        id: pulse
        running: true
        loops: Animation.Infinite
        NumberAnimation { target: control; property: "opacity"; to: 1; duration: 500; easing.type: Easing.InOutExpo }
        NumberAnimation { target: control; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InOutExpo }
    }
}
