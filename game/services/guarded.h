// Guarded: runs an SDK call the way every service call is made — an exception is caught, logged
// as an error with the operation's fixed prefix followed by its text, and play goes on.
//
//     if (!Guarded("Lỗi ShowBanner:", [&] { sdk.ShowBanner(unit); })) ...fallback...;
#pragma once

#include <exception>
#include <string>

#include "engine/platform/log.h"

namespace legion {

template <class F>
bool Guarded(const char* prefix, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        LogError(std::string(prefix) + e.what());
    } catch (...) {
        LogError(std::string(prefix) + "unknown exception");
    }
    return false;
}

}  // namespace legion
