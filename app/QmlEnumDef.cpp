#include "app/QmlEnumDef.h"
