/*
 * Shortens a mangled type name to its bare class name, keeping the mangled text when demangling
 * fails.
 */
#include "game/services/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace legion {

std::string ReadableTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

}  // namespace legion
