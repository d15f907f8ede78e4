#pragma once

// Makes every type that QML or a queued connection needs known to Qt: the enumeration
// holders, the value types, the creatable QML types and the QML singletons, in this order.
// Each QML type lives in a module named after it, version 1.0. Call once, before the first
// QML component is loaded.
void registerAllTypes();
