#include "app/ValveConnEnumDef.h"
