#include "base/ValveConnEnumDef.h"
