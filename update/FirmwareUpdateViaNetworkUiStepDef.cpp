#include "update/FirmwareUpdateViaNetworkUiStepDef.h"

FirmwareUpdateViaNetworkUiStepDef::FirmwareUpdateViaNetworkUiStepDef(QObject *parent) : QObject(parent) { }
