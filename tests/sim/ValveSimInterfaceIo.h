#pragma once

// The simulated valve's interface module: logic I/O, RS232, RS485 or Ethernet
// (ValveSimInterfaceIo.cpp). The interface type is the third character of hwConfig ("i:80").
//   logic      "i:20"/"s:20" five digits + "000"; "x:02" signed analog count (follows the
//              position) and twelve states.
//   serial     "i:20"/"s:20" eight digits (second answer last), "i:21"/"s:21", "i:40";
//              "i:22"/"s:22" on RS485 and Ethernet only (refused on RS232).
//   Ethernet   also "a:7302AT04".."a:7302AT10" writes and "a:7302ATg04".."a:7302ATg10" reads,
//              answered "a:7302" + the stored text.
// Reads honour config.refuseReads and config.silentReads.

#include <QByteArray>
#include <QMap>

struct SimInterfaceIo
{
    QByteArray logicConfig = "10011"; // DI open, DI close, DO open, DO close, learn range
    QByteArray logicStates = "100000011001"; // the twelve "x:02" states
    QByteArray serialConfig = "60000000"; // "i:20" wire order
    QByteArray rs485Config = "100510"; // mode, address (3), duplex, termination
    int posRangeIdx = 1;
    qint64 pressureRange = 1000;
    QByteArray serialStates = "1010"; // DI open, DI close, DO open, DO close
    QMap<QByteArray, QByteArray> ethernet = {
        {"04", "192.168.0.5"}, {"05", "255.255.255.0"}, {"06", "192.168.0.1"}, {"07", "n"},
        {"08", "0"},           {"09", "502"},           {"10", "503"}};
};

struct SimValveState;
class ValveSimModel;
void installSimInterfaceIoCommands(ValveSimModel &model);
