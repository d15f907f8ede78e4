#include "update/FirmwareUpdateUiStepDef.h"

FirmwareUpdateUiStepDef::FirmwareUpdateUiStepDef(QObject *parent) : QObject(parent) { }
