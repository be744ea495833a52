// level_generator FOLDER [FIRST LAST]
//
// Writes level_<N>.json for N = FIRST..LAST (default 1..30) into FOLDER. Roads run along +z in
// pieces of 20 units, one more piece every third level. The obstacle kinds come in as the levels
// rise: gates (losing ones from level 3) and spike traps from level 1, keys and saws from 2,
// explosives behind switches from 3, waiting soldiers from 4, kamikaze soldiers from 5, jump pads
// from 6, a collapsing road from 7, holes from 8, an elevated deck from 9, visible explosives,
// hammers and centre gates from 10, pairs of losing gates from 12, double traps from 15 and a
// second collapsing road from
// 20. Gate values, trap widths and blast radii grow with the level.
//
// Every level is played by the level checker's run simulation (level_simulation.h) and must
// reach the arena with soldiers left; the enemy formation grows with the level (more soldiers,
// then stronger ones). A level the checker refuses is drawn again with the next variant of its
// random sequence, up to 40 times. The output depends on the level number only (its own random
// generator, no library distribution), so running it again gives the same bytes. Exits 1 when some
// level could not be made sound.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "game/data/level_file.h"
#include "game/data/level_validation.h"
#include "game/data/level_writer.h"

namespace {

using namespace legion;

constexpr float kPieceLength = 20;
constexpr float kRoadWidth = 6;
constexpr int kAttempts = 40;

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
    Builder(int level, int attempt)
        : rng_(0x1E610Eull * 7919 + static_cast<std::uint64_t>(level) * 104729 +
               static_cast<std::uint64_t>(attempt)),
          n_(level) {
        t_.level = level;
        t_.startCrowd = 1 + level / 5;
    }

    LevelTemplate Build() {
        int pieces = 5 + (n_ - 1) / 3;
        deck_ = n_ >= 9 ? pieces - 2 : -1;
        collapse_ = n_ >= 7 ? (deck_ >= 0 ? pieces - 4 : pieces - 3) : -1;
        collapse2_ = n_ >= 20 ? 3 : -1;
        for (int i = 0; i < pieces; ++i)
            AddPiece(i);
        for (int i = 1; i < pieces; ++i)
            Furnish(i);
        AddArena(pieces);
        return t_;
    }

  private:
    float Z(int piece, float offset) const { return piece * kPieceLength + offset; }
    std::string Id(const char* stem) { return std::string(stem) + "_" + std::to_string(next_++); }
    bool Collapsing(int i) const { return i == collapse_ || i == collapse2_; }

    void AddPiece(int i) {
        RoadPiece r;
        r.kind = Collapsing(i) ? RoadKind::Collapsing
                 : i == deck_  ? RoadKind::Elevated
                               : RoadKind::Straight;
        r.position = {0, r.kind == RoadKind::Elevated ? 2.0f : 0.0f, Z(i, 0)};
        r.length = kPieceLength;
        r.width = kRoadWidth;
        if (r.kind != RoadKind::Straight)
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
            case ObstacleType::Fall:
                o.size = {2, 1, 2};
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
        int good = rng_.Range(2, 4 + n_ / 2 + n_ / 4);
        if (n_ >= 10 && rng_.Chance(15)) {
            g.center = rng_.Range(1, 2 + n_ / 3);  // a bonus across the whole width
        } else if (n_ >= 12 && rng_.Chance(20)) {
            int a = rng_.Range(1, 2 + n_ / 4), b = rng_.Range(a + 1, a + 3 + n_ / 5);
            bool lesserLeft = rng_.Chance(50);
            g.left = -(lesserLeft ? a : b);
            g.right = -(lesserLeft ? b : a);
        } else {
            // The first two levels teach steering with two gains; losing gates come from level 3.
            int bad = n_ >= 3 && rng_.Chance(60) ? -rng_.Range(1, 2 + n_ / 3) : rng_.Range(1, good);
            bool goodOnLeft = rng_.Chance(50);
            g.left = goodOnLeft ? good : bad;
            g.right = goodOnLeft ? bad : good;
        }
        t_.obstacles.push_back(std::move(g));
    }

    void AddHazard(int i, float side) {
        float z = Z(i, 15.5f);
        if (n_ >= 8 && i % 3 == 1) {
            Obstacle hole = Make(ObstacleType::Fall, "fall", {side * 0.85f, 0, z});
            t_.obstacles.push_back(std::move(hole));
            return;
        }
        auto trap = [&](float x, float width) {
            Obstacle o = Make(ObstacleType::Trap, "trap", {x, 0, z});
            o.size.x = width;
            int looks = n_ >= 10 ? 2 : n_ >= 2 ? 1 : 0;
            o.look = static_cast<TrapLook>(rng_.Range(0, looks));
            t_.obstacles.push_back(std::move(o));
        };
        if (n_ >= 15 && rng_.Chance(35)) {
            trap(-2.1f, 1.8f);  // both sides: a lane in the middle
            trap(2.1f, 1.8f);
        } else if (n_ >= 12 && rng_.Chance(25)) {
            trap(0, 1.4f);  // the middle: lanes on both sides
        } else {
            trap(side, n_ >= 10 ? 2.4f : 2.0f);
        }
    }

    void Furnish(int i) {
        const RoadKind kind = t_.roads[static_cast<std::size_t>(i)].kind;
        const float side = rng_.Chance(50) ? -1.75f : 1.75f;
        // The piece before a collapsing road holds its switch; the one before the deck its jump.
        bool beforeCollapse = Collapsing(i + 1);
        bool beforeDeck = i + 1 == deck_;
        if (i == deck_) {
            t_.obstacles.push_back(Make(ObstacleType::JumpDown, "jumpDown", {0, 2, Z(i, 18)}));
            return;
        }
        if (kind != RoadKind::Straight)
            return;
        AddGate(i);
        if (beforeCollapse) {
            Obstacle s = Make(ObstacleType::Switch, "switch", {0, 0, Z(i, 17)});
            s.traps = {t_.roads[static_cast<std::size_t>(i + 1)].id};
            t_.obstacles.push_back(std::move(s));
            return;
        }
        if (beforeDeck) {
            Obstacle up = Make(ObstacleType::HighJump, "highJump", {0, 0, Z(i, 18)});
            up.ground = t_.roads[static_cast<std::size_t>(deck_)].id;
            t_.obstacles.push_back(std::move(up));
            return;
        }
        AddHazard(i, side);
        bool tntHere = n_ >= 3 && i % 3 == 0;
        if (tntHere) {
            Obstacle tnt = Make(ObstacleType::Tnt, "tnt", {0, 0, Z(i, 18)});
            tnt.radius = n_ >= 20 ? 1.2f : 1.0f;
            tnt.hidden = !(n_ >= 10 && i % 2 == 0);
            if (tnt.hidden) {
                Obstacle s = Make(ObstacleType::Switch, "switch", {0, 0, Z(i, 3)});
                s.traps = {tnt.id};
                t_.obstacles.push_back(std::move(s));
            }
            t_.obstacles.push_back(std::move(tnt));
        }
        if (n_ >= 4 && i % 2 == 1) {
            WaitingSoldier w;
            w.id = Id("soldier");
            w.type = rng_.Chance(30) ? SoldierType::Range : SoldierType::Melee;
            w.level = 1 + (n_ >= 8 && rng_.Chance(40)) + (n_ >= 18 && rng_.Chance(30));
            w.position = {-side, 0, Z(i, 6)};
            w.yaw = 180;
            t_.soldiers.push_back(std::move(w));
        }
        if (n_ >= 5 && i % 3 == 2)
            t_.obstacles.push_back(
                Make(ObstacleType::Kamikaze, "kamikaze", {-side / 2, 0, Z(i, 13)}));
        if (n_ >= 6 && i % 4 == 1 && !tntHere)
            t_.obstacles.push_back(Make(ObstacleType::JumpPad, "jumpPad", {-side, 0, Z(i, 18)}));
        if (n_ >= 2 && n_ % 2 == 0 && i == 2)
            t_.obstacles.push_back(Make(ObstacleType::Key, "key", {0, 0, Z(i, 7)}));
    }

    void AddArena(int pieces) {
        ArenaTemplate& a = t_.arena;
        a.position = {0, 0, Z(pieces, 12)};
        a.size = {14, 20};
        a.heightAdd = 0.5f;
        a.grid = {{-4, 0, -6}, {2, 2}};
        a.enemyGrid = {{-4, 0, 3}, {2, 2}};

        // The formation grows with the level alone: more soldiers every second level up to a
        // full grid, one merge level stronger every eight levels, and a captain one level above
        // the rest at the front from level 16. The crowd of the run meets it together with the
        // army kept from earlier levels; the checker holds it to at most three times what the
        // best run can bring.
        int count = std::clamp(2 + n_ / 2, 3, 15);
        int enemyLevel = 1 + (n_ - 1) / 8;
        // Front row first (y 0 faces the player), from the middle column outwards.
        constexpr int kColumnOrder[] = {2, 1, 3, 0, 4};
        for (int k = 0; k < count; ++k) {
            EnemyPlacement e;
            e.cellX = kColumnOrder[k % 5];
            e.cellY = k / 5;
            e.type = e.cellY == 2 || (k % 3 == 2) ? SoldierType::Range : SoldierType::Melee;
            e.level = enemyLevel + (n_ >= 16 && k == 0);  // a captain at the front
            e.position = a.enemyGrid.Cell(e.cellX, e.cellY);
            a.enemies.push_back(e);
        }
    }

    LevelTemplate t_;
    Random rng_;
    int n_;
    int deck_ = -1, collapse_ = -1, collapse2_ = -1;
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
    int last = argc == 4 ? std::atoi(argv[3]) : 30;
    if (first < 1 || last < first || last > 9999) {
        std::cerr << "level_generator: FIRST and LAST must satisfy 1 <= FIRST <= LAST <= 9999\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    int failures = 0;
    for (int n = first; n <= last; ++n) {
        std::string name = "level_" + std::to_string(n) + ".json";
        LevelTemplate level;
        std::vector<std::string> problems;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            level = Builder(n, attempt).Build();
            problems = ValidateLevel(level, name);
            if (problems.empty())
                break;
        }
        for (const auto& problem : problems) {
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
