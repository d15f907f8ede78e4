#include "dialog/DialogAccess.h"

#include "command/ValveEnumDef.h"

DialogAccess::DialogAccess(QObject *parent) : QObject(parent) { }

int DialogAccess::effective(int access, bool isRS232Test)
{
    return isRS232Test ? int(ValveEnumDef::ACCESS_LOCAL) : access;
}

bool DialogAccess::needsAccessChange(int access, bool isRS232Test) const
{
    return effective(access, isRS232Test) != ValveEnumDef::ACCESS_LOCAL;
}
