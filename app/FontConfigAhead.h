#pragma once

// Starts loading the system's font configuration on a thread of its own. The window's first text
// would otherwise wait for it on the GUI thread: the library parses its configuration files once
// per process, a few milliseconds that can run beside the start-up instead. Call it first in main,
// before anything uses a font; nothing waits for the thread.
void loadFontConfigAhead();
