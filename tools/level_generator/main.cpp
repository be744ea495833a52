// level_generator FOLDER [FIRST LAST]
//
// Writes level_<N>.json for N = FIRST..LAST (default 1..11) into FOLDER: straight roads along +z
// with gate pairs, traps, and from later levels on explosives behind switches, waiting and
// kamikaze soldiers, jump pads, keys, collapsing roads and elevated decks; the enemy formation
// grows with the level and is sized against the best run the road allows. The output depends on
// the level number only (its own random generator, no library distribution), so running it again
// gives the same bytes. Every level it writes passes the level validator, or it exits 1.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "game/run/level_file.h"
#include "game/run/level_validation.h"
#include "game/run/level_writer.h"

namespace {

using namespace legion;

constexpr float kPieceLength = 20;
constexpr float kRoadWidth = 6;

// SplitMix64: small, fast and the same everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Range(int lo, int hi) {  // lo..hi inclusive
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Chance(int percent) { return Range(1, 100) <= percent; }

  private:
    std::uint64_t state_;
};

class Builder {
  public:
    explicit Builder(int level) : rng_(0x1E610Eull * 7919 + static_cast<std::uint64_t>(level)) {
        t_.level = level;
        t_.startCrowd = 1 + level / 4;
    }

    LevelTemplate Build() {
        int level = t_.level;
        int pieces = 5 + level / 2;
        int collapsing = level >= 7 ? pieces - 3 : -1;  // the piece that collapses
        int deck = level >= 9 ? pieces - 2 : -1;        // the raised piece
        for (int i = 0; i < pieces; ++i) {
            RoadKind kind = i == collapsing ? RoadKind::Collapsing
                            : i == deck     ? RoadKind::Elevated
                                            : RoadKind::Straight;
            AddPiece(i, kind);
        }
        for (int i = 1; i < pieces; ++i)
            Furnish(i, collapsing, deck);
        AddArena(pieces);
        return t_;
    }

  private:
    float Z(int piece, float offset) const { return piece * kPieceLength + offset; }

    std::string Id(const char* stem) { return std::string(stem) + "_" + std::to_string(next_++); }

    void AddPiece(int i, RoadKind kind) {
        RoadPiece r;
        r.kind = kind;
        r.position = {0, kind == RoadKind::Elevated ? 2.0f : 0.0f, Z(i, 0)};
        r.length = kPieceLength;
        r.width = kRoadWidth;
        if (kind != RoadKind::Straight)
            r.id = "road_" + std::to_string(i);
        r.wayPoints = {{0, 0, Z(i, 5)}, {0, 0, Z(i, 15)}};
        if (i % 4 == 2)
            r.billboards = {{{-4.5f, 0, Z(i, 10)}, 90}, {{4.5f, 0, Z(i, 10)}, -90}};
        t_.roads.push_back(std::move(r));
    }

    Obstacle Make(ObstacleType type, const char* stem, Vector3 position) {
        Obstacle o;
        o.type = type;
        o.id = Id(stem);
        o.position = position;
        switch (type) {
            case ObstacleType::Trap:
                o.size = {2, 1, 1};
                break;
            case ObstacleType::Switch:
                o.size = {6, 0.2f, 1};
                break;
            case ObstacleType::JumpPad:
                o.size = {2, 0.3f, 2};
                break;
            case ObstacleType::HighJump:
            case ObstacleType::JumpDown:
                o.size = {6, 1, 1};
                break;
            default:
                break;
        }
        return o;
    }

    void AddGate(int i) {
        Obstacle g = Make(ObstacleType::Gate, "gate", {0, 0, Z(i, 10)});
        int good = rng_.Range(2, 4 + t_.level);
        int bad = rng_.Chance(60) ? -rng_.Range(1, 2 + t_.level / 2) : rng_.Range(1, good);
        bool goodOnLeft = rng_.Chance(50);
        g.left = goodOnLeft ? good : bad;
        g.right = goodOnLeft ? bad : good;
        t_.obstacles.push_back(std::move(g));
    }

    void Furnish(int i, int collapsing, int deck) {
        RoadKind kind = t_.roads[static_cast<size_t>(i)].kind;
        float side = rng_.Chance(50) ? -1.75f : 1.75f;
        if (kind == RoadKind::Straight)
            AddGate(i);

        // The piece before a collapsing road holds its switch; the one before a deck its jump.
        if (i + 1 == collapsing) {
            Obstacle s = Make(ObstacleType::Switch, "switch", {0, 0, Z(i, 17)});
            s.traps = {t_.roads[static_cast<size_t>(collapsing)].id};
            t_.obstacles.push_back(std::move(s));
            return;
        }
        if (i + 1 == deck) {
            Obstacle up = Make(ObstacleType::HighJump, "highJump", {0, 0, Z(i, 18)});
            up.ground = t_.roads[static_cast<size_t>(deck)].id;
            t_.obstacles.push_back(std::move(up));
            return;
        }
        if (i == deck) {
            t_.obstacles.push_back(Make(ObstacleType::JumpDown, "jumpDown", {0, 0, Z(i, 18)}));
            return;
        }
        if (kind != RoadKind::Straight)
            return;

        Obstacle trap = Make(ObstacleType::Trap, "trap", {side, 0, Z(i, 15)});
        trap.look = static_cast<TrapLook>(rng_.Range(0, 2));
        t_.obstacles.push_back(std::move(trap));

        if (t_.level >= 3 && i % 3 == 0) {
            Obstacle tnt = Make(ObstacleType::Tnt, "tnt", {0, 0, Z(i, 18)});
            tnt.hidden = true;
            Obstacle s = Make(ObstacleType::Switch, "switch", {0, 0, Z(i, 3)});
            s.traps = {tnt.id};
            t_.obstacles.push_back(std::move(s));
            t_.obstacles.push_back(std::move(tnt));
        }
        if (t_.level >= 4 && i % 2 == 1) {
            WaitingSoldier w;
            w.id = Id("soldier");
            w.type = rng_.Chance(30) ? SoldierType::Range : SoldierType::Melee;
            w.level = 1 + (t_.level >= 8 && rng_.Chance(40));
            w.position = {-side, 0, Z(i, 6)};
            w.yaw = 180;
            t_.soldiers.push_back(std::move(w));
        }
        if (t_.level >= 5 && i % 3 == 2)
            t_.obstacles.push_back(
                Make(ObstacleType::Kamikaze, "kamikaze", {-side / 2, 0, Z(i, 13)}));
        if (t_.level >= 6 && i % 4 == 1)
            t_.obstacles.push_back(Make(ObstacleType::JumpPad, "jumpPad", {-side, 0, Z(i, 18)}));
        if (t_.level >= 2 && t_.level % 2 == 0 && i == 2)
            t_.obstacles.push_back(Make(ObstacleType::Key, "key", {0, 0, Z(i, 7)}));
    }

    void AddArena(int pieces) {
        ArenaTemplate& a = t_.arena;
        a.position = {0, 0, Z(pieces, 12)};
        a.size = {14, 20};
        a.heightAdd = 0.5f;
        a.grid = {{-4, 0, -6}, {2, 2}};
        a.enemyGrid = {{-4, 0, 3}, {2, 2}};

        // Enemy power grows from about 0.4 of the best crowd at level 1 to 1.2 at level 11 (the
        // army kept from earlier levels and the shop make up the rest).
        int best = EstimateBestRun(t_).bestPower;
        float share = std::min(1.2f, 0.4f + 0.08f * static_cast<float>(t_.level - 1));
        int target = std::max(2, static_cast<int>(static_cast<float>(best) * share + 0.5f));
        int enemyLevel = 1 + t_.level / 4;
        int unit = 1 << (enemyLevel - 1);
        int count = std::clamp((target + unit - 1) / unit, 1, 15);
        // Front row first (y 0 faces the player), from the middle column outwards.
        constexpr int kColumnOrder[] = {2, 1, 3, 0, 4};
        for (int n = 0; n < count; ++n) {
            EnemyPlacement e;
            e.cellX = kColumnOrder[n % 5];
            e.cellY = n / 5;
            e.type = e.cellY == 2 || (n % 3 == 2) ? SoldierType::Range : SoldierType::Melee;
            e.level = enemyLevel;
            e.position = a.enemyGrid.Cell(e.cellX, e.cellY);
            a.enemies.push_back(e);
        }
    }

    LevelTemplate t_;
    Random rng_;
    int next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: level_generator FOLDER [FIRST LAST]\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    int first = argc == 4 ? std::atoi(argv[2]) : 1;
    int last = argc == 4 ? std::atoi(argv[3]) : 11;
    if (first < 1 || last < first || last > 9999) {
        std::cerr << "level_generator: FIRST and LAST must satisfy 1 <= FIRST <= LAST <= 9999\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    int failures = 0;
    for (int n = first; n <= last; ++n) {
        LevelTemplate level = Builder(n).Build();
        std::string name = "level_" + std::to_string(n) + ".json";
        for (const auto& problem : ValidateLevel(level, name)) {
            std::cerr << problem << "\n";
            ++failures;
        }
        std::ofstream out(folder / name, std::ios::binary);
        out << LevelToJson(level);
        if (!out) {
            std::cerr << "level_generator: cannot write " << (folder / name).string() << "\n";
            return 1;
        }
    }
    std::cout << "level_generator: wrote levels " << first << ".." << last << " to "
              << folder.string() << "\n";
    return failures == 0 ? 0 : 1;
}
