#include "command/ValveConnEnumDef.h"

ValveConnEnumDef::ValveConnEnumDef(QObject *parent)
    : QObject(parent)
{
}
