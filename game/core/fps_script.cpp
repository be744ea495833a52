#include "game/core/fps_script.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace legion {

int FPSScript::Format(float seconds, char* out, int size) {
    if (size <= 0)
        return 0;
    const float msec = seconds * 1000.0f;
    // No frame measured yet: a rate of 0 rather than an infinite one.
    const float fps = seconds > 0 ? 1.0f / seconds : 0.0f;
    auto r =
        fmt::format_to_n(out, static_cast<std::size_t>(size), "{:.1f} ms ({:.0f} fps)", msec, fps);
    return static_cast<int>(r.size < static_cast<std::size_t>(size) ? r.size : size);
}

void FPSScript::Update() {
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    Text* t = text.Get();
    if (!t)
        return;
    char line[64];
    const int n = Format(deltaTime, line, sizeof line);
    // Assigning into the existing string reuses its storage.
    t->text.assign(line, static_cast<std::size_t>(n));
}

}  // namespace legion
