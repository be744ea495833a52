// Test support for sanitizer builds: keeps the GL driver's libraries loaded so that what they
// hold for the process stays reachable and only leaks in our own code are reported.
#pragma once

#include "engine/platform/sdl/sdl_window.h"

namespace legion::testing {

inline void PinGraphicsDriverLibraries() {
    SdlWindow::KeepGraphicsLibrariesLoaded();
}

}  // namespace legion::testing
