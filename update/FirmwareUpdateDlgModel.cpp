#include "update/FirmwareUpdateDlgModel.h"

FirmwareUpdateDlgModel::FirmwareUpdateDlgModel(QObject *parent) : QObject(parent) { }
