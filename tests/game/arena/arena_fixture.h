// ArenaFixture: an arena on its own — the managers it talks to (game, data, soldier pool, effects
// pool, scene controller, level manager, grid input), a small soldier catalogue, and an arena
// built from data with its floor, cell markers and navigation. Frames are fixed 1/60 s steps.
//
//     TEST_F(ArenaFixture, Something) {
//         SoldierBase* a = Place(SoldierType::Melee, 1, 0, 2);
//         arena->CheckToMergeOrPlaceSoldier(*a, 3, 1);
//         RunSeconds(0.3);
//     }
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/arena/arena.h"
#include "game/arena/arena_input.h"
#include "game/arena/enemy_matrix.h"
#include "game/core/data_manager.h"
#include "game/core/fx_on_spawn.h"
#include "game/core/game_manager.h"
#include "game/core/object_pooler.h"
#include "game/run/level_manager.h"
#include "game/run/pool_soldier.h"
#include "game/run/run_layers.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_prefab.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "game/ui/popup_all_character.h"
#include "game/ui/popup_new_character.h"
#include "game/ui/scene_controller.h"
#include "tests/support/temp_dir.h"
#include "tests/support/world_fixture.h"

namespace legion::test {

inline constexpr int kMeleeLevels = 12;  // more than 10, for the merge indicator's cap
inline constexpr int kRangeLevels = 10;

// Level L: health 100 × 2^(L-1), damage 10 × 2^(L-1); ranged shots fly at 20 units/s.
inline SoldierCatalogue TestCatalogue() {
    SoldierCatalogue c;
    for (SoldierType type : {SoldierType::Melee, SoldierType::Range}) {
        auto& levels = type == SoldierType::Melee ? c.melee : c.range;
        int count = type == SoldierType::Melee ? kMeleeLevels : kRangeLevels;
        for (int l = 1; l <= count; ++l) {
            SoldierLevel s;
            s.type = type;
            s.level = l;
            s.maxHealth = 100 << (l - 1);
            s.damage = 10 << (l - 1);
            s.intervalAttack = 0.75f;
            s.moveSpdMelee = 1.5f;
            s.rangeAttack_Melee = 1.2f;
            s.v_ProjectTile = type == SoldierType::Range ? 20.0f : 0.0f;
            s.icon = (type == SoldierType::Melee ? "melee" : "range") + std::to_string(l);
            s.look.weapon = type == SoldierType::Melee ? SoldierWeapon::Sword : SoldierWeapon::Bow;
            levels.push_back(s);
        }
    }
    return c;
}

inline Prefab EmptyPrefab(std::string name) {
    // A pooled effect that gives itself back after its time, as the game's effects do.
    return Prefab{name, [name](Transform* parent) {
                      GameObject* go = GameObject::Create(name, parent);
                      go->AddComponent<FxOnSpawn>();
                      return go;
                  }};
}

class ArenaFixture : public ::testing::Test, public FixedFrames<ArenaFixture> {
  public:
    void StepFrame(float step) { world.Step(step); }

  protected:
    ArenaFixture()
        : env(GameOptions{dir_.path(), std::filesystem::path(LEGION_SOURCE_DIR) / "assets", 7,
                          BuildKind::Release}) {
        env.SetEventSink([this](std::string_view type, const OrderedJson& fields) {
            if (type == "popup")
                popups.push_back(fields.value("name", ""));
        });
        listener_ = Logging::AddListener([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error)
                errors.push_back(message);
        });
        AddEngineModules(world);
        RegisterRunLayers();
        world.BeginDeferredActivation();
        BuildManagers();
        BuildArena();
        world.EndDeferredActivation();
    }
    ~ArenaFixture() override { listener_.Reset(); }

    void BuildManagers() {
        SoldierCatalogue catalogue = TestCatalogue();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false);  // no start-up sequence
        gm->isCheat = true;     // rewarded ads grant at once, no ad calls
        gm->soldiersMeleeData = MakeSoldierData(catalogue, SoldierType::Melee, nullptr);
        gm->soldiersRangeData = MakeSoldierData(catalogue, SoldierType::Range, nullptr);
        gm->popupNewCharacter = PopupNewCharacter::Template();
        gm->popupAllCharacter = PopupAllCharacter::Template();

        dm = GameObject::Create("DataManager")->AddComponent<DataManager>();
        dm->gameSave = std::make_shared<GameSave>(0, 0);
        save = dm->gameSave.get();

        pool = GameObject::Create("Pool_Soldier")->AddComponent<Pool_Soldier>();
        for (const SoldierData* data : {&gm->soldiersMeleeData, &gm->soldiersRangeData})
            for (const auto& [level, prefab] : data->lvPrefabs)
                pool->poolsSoldier.push_back({Pool_Soldier::Tag(data->type, level), prefab, 0});

        fx = GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
        for (int l = 1; l <= 12; ++l)
            fx->pools.push_back({"Range_Lv" + std::to_string(l), EmptyPrefab("Projectile"), 2});
        for (const char* tag : {"Hit_1", "Hit_2", "Hit_3", "Merge"})
            fx->pools.push_back({tag, EmptyPrefab(tag), 2});

        sc = BuildSceneController("SceneController");
        sc->SetEnabled(false);  // no fades, no opening checks
        sc->isStartGame = true;

        lm = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        lm->SetEnabled(false);  // no level from the table
        lm->levelState = LevelState::ArenaMode;

        input = GameObject::Create("Controller")->AddComponent<ArenaInput>();
    }

    void BuildArena() {
        GameObject* go = GameObject::Create("Arena");
        arena = go->AddComponent<Arena>();
        arena->data.position = {0, 0, 0};
        arena->data.size = {14, 20};
        arena->data.heightAdd = 0.5f;
        arena->data.grid.origin = {-4, 0, -6};
        arena->data.grid.spacing = {2, 2};
        arena->data.enemyGrid.origin = {-4, 0, 4};
        arena->data.enemyGrid.spacing = {2, 2};
    }

    // A soldier of the player's army on cell (x, y), as a purchase would place it (no sound).
    SoldierBase* Place(SoldierType type, int level, int x, int y) {
        return arena->SpawnSoldierToTheArena(type, level, arena->CellMarkerPosition(x, y), x, y,
                                             false);
    }
    // An enemy on cell (x, y) of the enemy grid.
    SoldierBase* Enemy(SoldierType type, int level, int x, int y) {
        EnemyMatrix* enemies = arena->enemyMatrix.Get();
        return enemies
                   ? enemies->SpawnSoldierToTheArena(type, level, enemies->CellPosition(x, y), x, y)
                   : nullptr;
    }
    const DataMatrix& Cell(int x, int y) const { return arena->matrixArena[x][y]; }
    int Occupied() const {
        int n = 0;
        for (const auto& column : arena->matrixArena)
            for (const DataMatrix& c : column)
                n += c.level != 0;
        return n;
    }
    int PopupCount(const std::string& name) const {
        int n = 0;
        for (const std::string& p : popups)
            n += p == name;
        return n;
    }

  private:
    legion::test::TempDir dir_;  // first made, last removed

  protected:
    GameEnvironment env;
    World world;
    GameManager* gm = nullptr;
    DataManager* dm = nullptr;
    GameSave* save = nullptr;
    Pool_Soldier* pool = nullptr;
    ObjectPooler* fx = nullptr;
    SceneController* sc = nullptr;
    LevelManager* lm = nullptr;
    ArenaInput* input = nullptr;
    Arena* arena = nullptr;
    std::vector<std::string> popups;
    std::vector<std::string> errors;

  private:
    LogListener listener_;
};

}  // namespace legion::test
