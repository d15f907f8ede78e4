#include "update/FirmwareUpdateViaNetworkDlgModel.h"

FirmwareUpdateViaNetworkDlgModel::FirmwareUpdateViaNetworkDlgModel(QObject *parent) : QObject(parent) { }
