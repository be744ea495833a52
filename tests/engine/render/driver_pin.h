// Test support for sanitizer builds: the GL driver (Mesa, LLVM, EGL) keeps some allocations for
// the life of the process in its own globals, and SDL unloads the driver libraries when its video
// subsystem stops — after which the leak checker sees those blocks as unreachable and reports
// them. Pinning every graphics library that is loaded keeps them mapped, so what they hold stays
// reachable and only leaks in our own code are reported.
#pragma once

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace legion::testing {

inline void PinGraphicsDriverLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            if (!name || !*name)
                return 0;
            for (const char* part : {"EGL", "GL", "dri", "LLVM", "gallium", "glapi", "drm", "gbm",
                                     "epoxy", "wayland", "X11", "xcb"}) {
                if (std::strstr(name, part)) {
                    dlopen(name, RTLD_LAZY | RTLD_NOLOAD);  // one more reference: never unloaded
                    break;
                }
            }
            return 0;
        },
        nullptr);
}

}  // namespace legion::testing
