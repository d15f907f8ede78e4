#include "update/ValveFirmwareUpgradeDef.h"

ValveFirmwareUpgradeDef::ValveFirmwareUpgradeDef(QObject *parent)
    : QObject(parent)
{
}
