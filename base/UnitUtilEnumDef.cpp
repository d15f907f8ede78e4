#include "base/UnitUtilEnumDef.h"
