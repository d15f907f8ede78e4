#include "app/FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

#include <thread>

void loadFontConfigAhead()
{
    // The library builds its current configuration once and installs it atomically: when the GUI
    // thread asks for it before this thread is done, both build one and the later is dropped, so
    // the result does not depend on which comes first.
    std::thread([] { FcInit(); }).detach();
}
