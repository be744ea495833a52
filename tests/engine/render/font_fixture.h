// The game's fonts, loaded once for every text test in the process.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/font_atlas.h"

namespace legion::test {

inline FontAtlas& Fonts() {
    static std::unique_ptr<FontAtlas> fonts = [] {
        std::string error;
        auto f = FontAtlas::Load(FontAtlas::kDefaultRegular, FontAtlas::kDefaultBold, error);
        // The fonts are a build dependency (fonts-dejavu-core, scripts/setup-deps).
        if (!f)
            ADD_FAILURE() << error << " — install fonts-dejavu-core";
        return f;
    }();
    return *fonts;
}

}  // namespace legion::test
