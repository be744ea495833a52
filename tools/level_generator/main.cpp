// level_generator FOLDER [FIRST LAST] [--difficulty FILE]
//
// Writes level_<N>.json for N = FIRST..LAST (default 1..30) into FOLDER. Roads run along +z in
// pieces of 14 units, five at first and one more every eighth level, the eight pieces of levels
// 25-32 shortened to the seven's length, so that a run takes 20 to 30 seconds. The obstacle
// kinds come in as the levels rise: gates (losing ones from level 3) and spike traps from level 1,
// keys and saws from 2, explosives behind switches from 3, waiting soldiers from 4, kamikaze
// soldiers from 5, jump pads from 6, a collapsing road from 7, holes from 8, an elevated deck from
// 9, visible explosives, hammers and centre gates from 10, pairs of losing gates from 12, double
// traps from 15 and a second collapsing road from 25. Gate values, trap widths and blast radii grow
// with the level.
//
// Every level is played by the level checker's run simulation (level_simulation.h) and must
// reach the arena with soldiers left; the enemy formation is sized against the army a player
// brings there — this level's crowd and those of the levels before, which the grid keeps — and
// spreads over more soldiers as the levels rise. A level the checker refuses is drawn again with
// the next variant of its random sequence, up to 40 times. Each formation's weight is scaled by
// its level's step in the difficulty file (default tools/level_generator/difficulty.json, which
// `balance --tune` rewrites). The output depends on the level number and that file only (its own
// random generator, no library distribution), so running it again gives the same bytes. Exits 1
// when some level could not be made sound.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "game/data/level_file.h"
#include "game/data/level_simulation.h"
#include "game/data/level_validation.h"
#include "game/data/level_writer.h"
#include "game/data/soldier_catalogue.h"

namespace {

using namespace legion;

constexpr float kPieceLength = 14;
// The longest road, world units (seven pieces): the eight pieces of the last levels are laid a
// little shorter, so that their run stays near 30 s and the whole level well within 70 s.
constexpr float kLongestRoad = 7 * kPieceLength;
// A piece's layout is authored on a 20-unit piece and scaled to the real one.
constexpr float kLayoutLength = 20;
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
    Builder(int level, int attempt, const SoldierCatalogue& catalogue, double difficulty)
        : catalogue_(catalogue),
          difficulty_(difficulty),
          rng_(0x1E610Eull * 7919 + static_cast<std::uint64_t>(level) * 104729 +
               static_cast<std::uint64_t>(attempt)),
          n_(level) {
        t_.level = level;
        t_.startCrowd = 6 + level / 20;
        worstCrowd_ = t_.startCrowd;
    }

    // `carried`: the worth the levels before this one bring to the arena (see AddArena).
    LevelTemplate Build(int carried) {
        int pieces = 5 + (n_ - 1) / 8;
        pieceLength_ = std::min(kPieceLength, kLongestRoad / static_cast<float>(pieces));
        deck_ = n_ >= 9 ? pieces - 2 : -1;
        collapse_ = n_ >= 7 ? (deck_ >= 0 ? pieces - 4 : pieces - 3) : -1;
        collapse2_ = n_ >= 25 ? 2 : -1;  // eight pieces from level 25: room for both switches
        for (int i = 0; i < pieces; ++i)
            AddPiece(i);
        for (int i = 1; i < pieces; ++i)
            Furnish(i);
        AddArena(pieces, carried + SimulateRun(t_).power);
        return t_;
    }

  private:
    // Along the road: `offset` into piece `piece` as laid out on a 20-unit piece.
    float Z(int piece, float offset) const {
        return piece * pieceLength_ + offset * (pieceLength_ / kLayoutLength);
    }
    std::string Id(const char* stem) { return std::string(stem) + "_" + std::to_string(next_++); }
    bool Collapsing(int i) const { return i == collapse_ || i == collapse2_; }

    void AddPiece(int i) {
        RoadPiece r;
        r.kind = Collapsing(i) ? RoadKind::Collapsing
                 : i == deck_  ? RoadKind::Elevated
                               : RoadKind::Straight;
        r.position = {0, r.kind == RoadKind::Elevated ? 2.0f : 0.0f, Z(i, 0)};
        r.length = pieceLength_;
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
        // Gains top out at 4 from level 15: a bigger crowd only lengthens the merging.
        int good = rng_.Range(2, n_ >= 15 ? 4 : 3);
        bool done = false;
        if (n_ >= 10 && rng_.Chance(15)) {
            g.center = rng_.Range(1, 2 + n_ / 10);  // a bonus across the whole width
            worstCrowd_ += *g.center;
            done = true;
        } else if (n_ >= 12 && rng_.Chance(20)) {
            int a = rng_.Range(1, 1 + n_ / 10), b = rng_.Range(a + 1, a + 2 + n_ / 10);
            bool lesserLeft = rng_.Chance(50);
            // Both ways lose soldiers: only where a crowd that took the worse way at every gate
            // so far keeps a few soldiers after the worse one here, so that gates alone never
            // end a run a player has steered through.
            if (worstCrowd_ - b >= kFewestAfterGates) {
                g.left = -(lesserLeft ? a : b);
                g.right = -(lesserLeft ? b : a);
                worstCrowd_ -= b;
                done = true;
            }
        }
        if (!done) {
            // The first two levels teach steering with two gains; losing gates come from level 3.
            int bad = n_ >= 3 && rng_.Chance(60) ? -rng_.Range(1, n_ < 10 ? 1 : 1 + n_ / 6)
                                                 : rng_.Range(1, good);
            bool goodOnLeft = rng_.Chance(50);
            g.left = goodOnLeft ? good : bad;
            g.right = goodOnLeft ? bad : good;
            worstCrowd_ += std::min(good, bad);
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
            Obstacle s = Make(ObstacleType::Switch, "switch", {0, 0, Z(i, 13)});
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

    // A soldier's weight in a massed fight: the square root of its health times its damage per
    // second. By the square law of such fights a side's strength is the square of the sum of
    // these, so one soldier of level L+1 (about 2.4 times the health and damage) outweighs the
    // two of level L it is merged from.
    double Weight(SoldierType type, int level) const {
        const auto& table = type == SoldierType::Range ? catalogue_.range : catalogue_.melee;
        const SoldierLevel& s = table[static_cast<std::size_t>(
            std::clamp(level, 1, static_cast<int>(table.size())) - 1)];
        return std::sqrt(static_cast<double>(s.maxHealth) * s.damage /
                         std::max(s.intervalAttack, 0.1f));
    }

    // The formation is sized against the army a player brings to this arena: `brought`, the
    // worth (a level-L soldier counts 2^(L-1)) of this level's crowd and of the army the grid
    // keeps from the levels before, each as the checker's policy plays them, merged as far as
    // it goes (one soldier per binary digit of the worth). Its weight is a share of that army's,
    // rising over the first ten levels, a step harder after them and rising again to level 30,
    // spread over more soldiers as the levels go on (three at first, nine by level 30), some a
    // level above the rest, the strongest in front.
    void AddArena(int pieces, int brought) {
        ArenaTemplate& a = t_.arena;
        a.position = {0, 0, pieces * pieceLength_ + 12};
        a.size = {14, 20};
        a.heightAdd = 0.5f;
        a.grid = {{-4, 0, -6}, {2, 2}};
        a.enemyGrid = {{-4, 0, 3}, {2, 2}};

        double army = 0;
        for (int bit = 0; bit < 31; ++bit)
            if (brought >> bit & 1)
                army += Weight(SoldierType::Melee, std::min(bit + 1, kTopEnemyLevel)) *
                        (bit + 1 > kTopEnemyLevel ? 1 << (bit + 1 - kTopEnemyLevel) : 1);
        const double share = n_ <= 10 ? kFirstShare + (kEarlyShare - kFirstShare) * (n_ - 1) / 9
                                      : kLaterShare + (kLateShare - kLaterShare) * (n_ - 11) / 19;
        const double wanted = share * army * difficulty_;

        const int count = 3 + (n_ - 1) * 6 / 29;
        // Front row first (y 0 faces the player), from the middle column outwards.
        auto place = [&](int k) {
            constexpr int kColumnOrder[] = {2, 1, 3, 0, 4};
            EnemyPlacement e;
            e.cellX = kColumnOrder[k % 5];
            e.cellY = k / 5;
            e.type = e.cellY == 2 || (k % 3 == 2) ? SoldierType::Range : SoldierType::Melee;
            e.position = a.enemyGrid.Cell(e.cellX, e.cellY);
            return e;
        };
        std::vector<EnemyPlacement> formation;
        for (int k = 0; k < count; ++k)
            formation.push_back(place(k));
        auto weight = [&] {
            double w = 0;
            for (const EnemyPlacement& e : formation)
                w += Weight(e.type, e.level);
            return w;
        };
        // Every soldier a level up while the whole stays within the wanted weight, then one at a
        // time from the front.
        for (;;) {
            for (EnemyPlacement& e : formation)
                ++e.level;
            if (formation.front().level > kTopEnemyLevel || weight() > wanted) {
                for (EnemyPlacement& e : formation)
                    e.level = std::max(1, e.level - 1);
                break;
            }
        }
        for (EnemyPlacement& e : formation) {
            if (e.level >= kTopEnemyLevel)
                break;
            ++e.level;
            if (weight() > wanted) {
                --e.level;
                break;
            }
        }
        // One soldier a level up adds about a quarter of the whole at once, too coarse for the
        // later levels' narrow band of win rates: from level 11 what is left of the wanted
        // weight goes to up to two more soldiers at the back, each of the highest level that
        // fits, so that the formation follows its step closely. The first levels keep their
        // small formations.
        for (int extra = 0; n_ > kFirstLevels && extra < 2 && formation.size() < 15; ++extra) {
            EnemyPlacement e = place(static_cast<int>(formation.size()));
            const double rest = wanted - weight();
            e.level = 0;
            while (e.level < kTopEnemyLevel && Weight(e.type, e.level + 1) <= rest)
                ++e.level;
            if (e.level == 0)
                break;
            formation.push_back(e);
        }
        a.enemies = std::move(formation);
    }

    // The formation's weight against the army's: at level 1, 10, 11 and 30.
    static constexpr double kFirstShare = 0.35, kEarlyShare = 0.7, kLaterShare = 0.9,
                            kLateShare = 1.0;

    static constexpr int kTopEnemyLevel = 12;  // the catalogue's highest level
    static constexpr int kFirstLevels = 10;    // the easy start
    static constexpr int kFewestAfterGates = 3;

    const SoldierCatalogue& catalogue_;  // the soldiers' stats, for the formation's weight
    double difficulty_;                  // this level's authored step (see LoadDifficulty)
    float pieceLength_ = kPieceLength;   // world units along z
    LevelTemplate t_;
    Random rng_;
    int n_;
    int deck_ = -1, collapse_ = -1, collapse2_ = -1;
    int worstCrowd_ = 0;  // the crowd after the gates so far, the worse way taken at each
    int next_ = 0;
};

// The authored step of each level on the curve, in `file`: {"steps": [s1, s2, ...]}, the
// formation's wanted weight multiplied by s_N on level N (1 past the list). The steps are found
// by playing the levels with the bot (`balance --tune`): the armies players bring grow in steps
// (a merge into the next level doubles a soldier's worth at once), which the smooth share of
// AddArena does not see. An error names the file and the entry.
LoadResult<std::vector<double>> LoadDifficulty(const std::filesystem::path& file) {
    LoadResult<std::vector<double>> out;
    const JsonResult parsed = ReadJsonFile(file);
    if (!parsed) {
        out.error = parsed.error;
        return out;
    }
    const Json* steps =
        parsed->is_object() && parsed->contains("steps") ? &(*parsed)["steps"] : nullptr;
    if (!steps || !steps->is_array()) {
        out.error = file.string() + ": \"steps\" must be an array of numbers";
        return out;
    }
    std::vector<double> values;
    for (std::size_t i = 0; i < steps->size(); ++i) {
        const Json& v = (*steps)[i];
        // A step outside this range is a slip of the keyboard, not a tuning.
        if (!v.is_number() || !(v.get<double>() >= 0.05 && v.get<double>() <= 20)) {
            out.error = file.string() + ": steps[" + std::to_string(i) + "] (level " +
                        std::to_string(i + 1) + ") must be a number from 0.05 to 20";
            return out;
        }
        values.push_back(v.get<double>());
    }
    out.value = std::move(values);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: level_generator FOLDER [FIRST LAST] [--difficulty FILE]\n";
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path difficultyFile = LEGION_LEVEL_DIFFICULTY;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--difficulty") {
            if (i + 1 >= args.size()) {
                std::cerr << usage;
                return 2;
            }
            difficultyFile = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    if (args.size() != 1 && args.size() != 3) {
        std::cerr << usage;
        return 2;
    }
    std::filesystem::path folder = args[0];
    int first = args.size() == 3 ? std::atoi(args[1].c_str()) : 1;
    int last = args.size() == 3 ? std::atoi(args[2].c_str()) : 30;
    if (first < 1 || last < first || last > 9999) {
        std::cerr << "level_generator: FIRST and LAST must satisfy 1 <= FIRST <= LAST <= 9999\n";
        return 2;
    }
    const LoadResult<std::vector<double>> difficulty = LoadDifficulty(difficultyFile);
    if (!difficulty) {
        std::cerr << "level_generator: " << difficulty.error << "\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The formations are weighed with the soldiers' stats beside the level folder.
    const std::filesystem::path catalogueFile = folder.parent_path() / "soldiers.json";
    const LoadResult<SoldierCatalogue> catalogue = LoadSoldierCatalogue(catalogueFile);
    if (!catalogue) {
        std::cerr << "level_generator: " << catalogue.error
                  << " (the soldiers' stats are read from " << catalogueFile.string() << ")\n";
        return 1;
    }

    // Each level's formation and check count the army the levels before it leave on the grid,
    // so the levels below FIRST are made as well (the same bytes every time), only not written.
    int failures = 0;
    int carried = 0;  // what the checker's policy brings from the levels so far
    LevelCheckOptions options;
    for (int n = 1; n <= last; ++n) {
        std::string name = "level_" + std::to_string(n) + ".json";
        const double step = static_cast<std::size_t>(n) <= difficulty->size()
                                ? (*difficulty)[static_cast<std::size_t>(n) - 1]
                                : 1.0;
        LevelTemplate level;
        std::vector<std::string> problems;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            level = Builder(n, attempt, *catalogue, step).Build(carried);
            problems = ValidateLevel(level, name, options);
            if (problems.empty())
                break;
        }
        carried += SimulateRun(level).power;
        options.carriedPower += EstimateBestRun(level).bestPower;
        if (n < first)
            continue;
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
