import QtQuick 2.12

// A row of the logic and serial status tables whose state (1 on, else off) lights its lamp.
InterfactStatusLogicItem {
    property int state: 0

    col04Text: state === 1 ? "ON" : "OFF"
    isON: state === 1
}
