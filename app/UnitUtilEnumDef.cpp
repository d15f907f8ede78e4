#include "app/UnitUtilEnumDef.h"
