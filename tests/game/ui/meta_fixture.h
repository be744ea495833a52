// The fixture of the main-screen and reward tests: a started game, run until its main scene has
// been built, with the pieces these tests look at.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/event_system.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_language.h"
#include "game/ui/scene_controller.h"
#include "tests/support/game_harness.h"

namespace legion::test {

class MetaSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.OpenMain();
        Refresh();
        ASSERT_TRUE(controller && save && form);
    }

    void Refresh() {
        controller = SceneController::TryGet();
        form = FormMain::TryGet();
        save = DataManager::ins()->gameSave.get();
    }

    // Lets the opening settle as a player waits for it: the black cover fades out, and the
    // language question of a first start is answered by closing it.
    void SettleOpening() {
        game.RunSeconds(1);
        if (PopupBase* language = LanguagePopup(); language && language->isShowing)
            language->Close();
        game.RunSeconds(0.5);
    }

    // Changes to the main scene again, as the end of a level does, and waits until it is built.
    void ReloadMain() {
        const int before = Count("scene", "Main");
        GameManager::ins()->ChangeScene(Scene::Main);
        ASSERT_TRUE(game.RunUntil([&] { return Count("scene", "Main") > before; }, 10));
        game.RunFrames(2);
        Refresh();
    }

    int Count(const std::string& type, const std::string& name) const {
        return game.Count(type, name);
    }

    PopupBase* LanguagePopup() const { return controller->current_popupLanguage.Get(); }

    static bool Active(const Weak<GameObject>& object) {
        GameObject* go = object.Get();
        return go && go->activeInHierarchy();
    }

    GameHarness game;
    SceneController* controller = nullptr;
    FormMain* form = nullptr;
    GameSave* save = nullptr;
};

}  // namespace legion::test
