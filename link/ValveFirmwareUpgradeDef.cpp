#include "link/ValveFirmwareUpgradeDef.h"

ValveFirmwareUpgradeDef::ValveFirmwareUpgradeDef(QObject *parent) : QObject(parent) { }
