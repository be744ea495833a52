// ShippedTexts: the game's language table as the text source of a test that builds a scene
// without the start-up (and so without the game manager that is the source in the game), so
// that localized widgets show the texts a player would read.
//
//     ShippedTexts texts;                          // English; registered until it goes away
//     texts.language = "German";
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/localization/language_data_config.h"
#include "game/localization/text_source.h"

namespace legion::test {

class ShippedTexts : public TextSource {
  public:
    ShippedTexts() {
        const auto assets = std::filesystem::path(LEGION_SOURCE_DIR) / "assets";
        EXPECT_EQ(
            LoadLanguageData(assets / "lang/languages.json", assets / "lang/language.csv", config),
            "");
        previous_ = TextSource::Current();
        TextSource::SetCurrent(this);
    }
    ~ShippedTexts() override { TextSource::SetCurrent(previous_); }
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;

    TextData& GetTextData(int textId) override { return config.GetTextData(language, textId); }
    const LanguageFont& GetTextFont(bool isTitle) override {
        return config.GetTextFont(language, isTitle);
    }

    LanguageDataConfig config;
    std::string language = "English";

  private:
    TextSource* previous_ = nullptr;
};

}  // namespace legion::test
