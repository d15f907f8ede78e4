#include "command/UnitUtilEnumDef.h"

UnitUtilEnumDef::UnitUtilEnumDef(QObject *parent)
    : QObject(parent)
{
}
