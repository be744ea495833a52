/*
 * Fills in one button of the language list and reacts to its click. SetLanguage stores the
 * language and callback, labels the button and hooks up OnClick, which switches the game's
 * language and then runs the callback; SetSelected recolours the button independently of both.
 */
#include "game/ui/language_selector_btn.h"

#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

namespace legion {

namespace {
constexpr int kTxtLanguageName = 55;  // each language's own name (assets/lang/language.csv)
constexpr Color kFace = Color::Hex(0x2d6cdf);
constexpr Color kSelectedFace = Color::Hex(0x3cb44b);
}  // namespace

void LanguageSelectorBtn::SetLanguage(SystemLanguage newLanguage, std::function<void()> onChanged) {
    language = newLanguage;
    callBack = std::move(onChanged);
    if (Text* label = languageText.Get()) {
        const std::string name = SystemLanguageName(language);
        // Stays on show if there is no GameManager or the table has no name for this language.
        label->SetText(name);
        if (GameManager* gm = GameManager::TryGet()) {
            LanguageDataConfig& config = gm->languageDataConfig;
            const std::string& own = config.GetTextData(name, kTxtLanguageName).textValue;
            if (!own.empty())
                label->SetText(own);
            label->font = config.GetTextFont(name, false).name;
        }
    }
    if (Button* b = mainBtn.Get()) {
        // Clears earlier listeners, so a second SetLanguage does not make one click run OnClick
        // twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClick(); });
    }
}

void LanguageSelectorBtn::OnClick() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (GameManager* gm = GameManager::ins())
        gm->ChangeLanguage(language);
    if (callBack)
        callBack();
}

void LanguageSelectorBtn::SetSelected(bool selected) {
    if (Image* f = face.Get()) {
        f->color = selected ? kSelectedFace : kFace;
        f->outlineColor = selected ? Color::White() : Color::Hex(0x1c4590);
    }
    if (GameObject* mark = selectedMark.Get())
        mark->SetActive(selected);
}

}  // namespace legion
