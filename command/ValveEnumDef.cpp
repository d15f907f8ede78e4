#include "command/ValveEnumDef.h"

ValveEnumDef::ValveEnumDef(QObject *parent) : QObject(parent) { }

ValveEnumDef::~ValveEnumDef() = default;
