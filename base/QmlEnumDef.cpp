#include "base/QmlEnumDef.h"
