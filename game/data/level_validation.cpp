/*
 * Checks a level's size, roads, path, placements and winnability, and turns what it finds into
 * readable messages tied to a file and a field. Obstacles, soldiers and road ends are projected
 * onto the run path, so "before" and "after" are comparisons of one distance. Winnability is
 * judged first by an arithmetic estimate of gates, kamikaze and waiting soldiers, then by a
 * simulated run. The folder check loads the files, validates them in level order and adds each
 * level's estimated best power to the army carried into the next, so a level's verdict there
 * depends on the ones before it.
 */
#include "game/data/level_validation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "game/data/level_file.h"
#include "game/data/level_simulation.h"

namespace legion {

namespace {

// Slack in world units for comparing widths and path distances, so rounding in the float
// arithmetic does not fail a level that sits exactly on a limit.
constexpr float kTolerance = 0.01f;

// Height is ignored, so a climb between two points adds nothing to their distance.
float FlatDistance(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Two decimals, so 1.5 prints as "1.50". A float too large to fit the buffer in fixed notation
// makes to_chars fail, and to_string takes over.
std::string Num(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

// Nests to give a full path: At(At("roads", 2) + ".wayPoints", 0) is "roads[2].wayPoints[0]".
std::string At(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Distance along the run path (on the ground plane) of the path point nearest to `p`.
class PathRuler {
  public:
    // cumulative_[i] is the path length from the first point to point i: points (x, z) of (0,0),
    // (0,3), (4,3) give 0, 3, 7.
    explicit PathRuler(std::vector<Vector3> points) : points_(std::move(points)) {
        cumulative_.push_back(0);
        for (size_t i = 1; i < points_.size(); ++i)
            cumulative_.push_back(cumulative_.back() + FlatDistance(points_[i - 1], points_[i]));
    }

    // Projects p onto each segment and keeps the closest hit. On the path (0,0), (0,3), (4,3), the
    // point (2,4) is 2.24 from the first segment and 1 from the second, where t = 0.5, so the
    // result is 3 + 0.5 * 4 = 5. A path of fewer than two points puts everything at 0.
    float Along(Vector3 p) const {
        if (points_.size() < 2)
            return 0;
        float best = INFINITY, along = 0;
        for (size_t i = 1; i < points_.size(); ++i) {
            Vector3 a = points_[i - 1], b = points_[i];
            float dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
            // Two way-points on the same spot give a zero length; t = 0 then avoids dividing by
            // it.
            float t = len2 > 0 ? ((p.x - a.x) * dx + (p.z - a.z) * dz) / len2 : 0;
            // Without the clamp a point could match the endless line beyond a segment. It also
            // means that anything before the path's start maps to 0 and anything past its end to
            // the full length.
            t = std::clamp(t, 0.0f, 1.0f);
            Vector3 q(a.x + dx * t, 0, a.z + dz * t);
            float d = FlatDistance(p, q);
            // The strict comparison keeps the earlier segment on a tie, such as a point nearest to
            // a shared corner.
            if (d < best) {
                best = d;
                along = cumulative_[i - 1] + t * std::sqrt(len2);
            }
        }
        return along;
    }

  private:
    std::vector<Vector3> points_;
    std::vector<float> cumulative_;
};

bool OnSomeRoad(const LevelTemplate& level, Vector3 p, float margin) {
    return std::any_of(level.roads.begin(), level.roads.end(),
                       [&](const RoadPiece& r) { return r.Covers(p, margin); });
}

// Level 1 is worth 1, level 3 is worth 4. The clamp keeps the shift within an int: levels below 1
// count as 1, and those above 21 count as level 21.
int Power(int soldierLevel) {
    return 1 << std::clamp(soldierLevel - 1, 0, 20);
}

// Serves one level and one Run(), which moves the messages out. It keeps a reference to the level,
// so the level must outlive it.
class Checker {
  public:
    Checker(const LevelTemplate& level, std::string_view fileName, const LevelCheckOptions& options)
        : level_(level), file_(fileName), options_(options), ruler_(level.PathPoints()) {}

    // The checks do not depend on each other's results, so one pass lists problems of several
    // kinds together; their order here is the order of the messages.
    std::vector<std::string> Run() {
        CheckSize();
        if (options_.catalogue)
            for (std::string& m : CheckEnemiesInCatalogue(level_, file_, *options_.catalogue))
                messages_.push_back(std::move(m));
        CheckRoads();
        CheckPath();
        CheckPlacements();
        CheckHiddenTraps();
        CheckDecks();
        CheckRun();
        return std::move(messages_);
    }

  private:
    void Report(const std::string& where, const std::string& what) {
        messages_.push_back(file_ + ": " + where + ": " + what);
    }

    void CheckSize() {
        // A count equal to the limit passes.
        const auto bound = [this](const char* where, std::size_t count, int most,
                                  const char* what) {
            if (count > static_cast<std::size_t>(most))
                Report(where, std::to_string(count) + " " + what + ", more than the " +
                                  std::to_string(most) + " a level can have");
        };
        bound("obstacles", level_.obstacles.size(), options_.maxObstacles, "pieces");
        bound("soldiers", level_.soldiers.size(), options_.maxWaitingSoldiers, "waiting soldiers");
    }

    void CheckRoads() {
        for (size_t i = 0; i < level_.roads.size(); ++i) {
            const RoadPiece& r = level_.roads[i];
            std::string path = At("roads", i);
            if (r.width + kTolerance < options_.minRoadWidth)
                Report(path + ".width", "is " + Num(r.width) +
                                            ", narrower than the crowd's steering range (" +
                                            Num(options_.minRoadWidth) + ")");
            if (i % 4 == 2 && r.billboards.size() != 2)
                Report(
                    path + ".billboards",
                    "road pieces 2, 6, 10, ... show a billboard: this one needs its two variants");
            if (i > 0) {
                float gap = FlatDistance(level_.roads[i - 1].End(), r.Start());
                if (gap > options_.maxJoinGap)
                    Report(path + ".position", "starts " + Num(gap) + " units from the end of " +
                                                   At("roads", i - 1) + " (at most " +
                                                   Num(options_.maxJoinGap) + ")");
            }
            // A way-point must lie on its own piece, while the stretches between way-points,
            // sampled in CheckPath, may lie on any piece.
            for (size_t k = 0; k < r.wayPoints.size(); ++k)
                if (!r.Covers(r.wayPoints[k], options_.margin))
                    Report(At(path + ".wayPoints", k), "lies outside its road piece");
        }
    }

    // Treats the way-points of all pieces as one chain: `previous` carries over from piece to
    // piece, so the stretch across a join is tested like the ones inside a piece.
    void CheckPath() {
        size_t total = 0;
        const Vector3* previous = nullptr;
        for (size_t i = 0; i < level_.roads.size(); ++i) {
            const RoadPiece& r = level_.roads[i];
            for (size_t k = 0; k < r.wayPoints.size(); ++k, ++total) {
                const Vector3& p = r.wayPoints[k];
                std::string where = At(At("roads", i) + ".wayPoints", k);
                if (previous) {
                    float gap = FlatDistance(*previous, p);
                    if (gap > options_.maxWayPointGap) {
                        Report(where, Num(gap) + " units from the previous way-point (at most " +
                                          Num(options_.maxWayPointGap) + "): the path has a gap");
                    } else {
                        // Sample the stretch every half unit: the crowd must not leave the road.
                        int steps = std::max(1, static_cast<int>(std::ceil(gap / 0.5f)));
                        for (int s = 1; s < steps; ++s) {
                            Vector3 q =
                                Vector3::LerpUnclamped(*previous, p, static_cast<float>(s) / steps);
                            if (!OnSomeRoad(level_, q, options_.margin)) {
                                Report(
                                    where,
                                    "the path from the previous way-point leaves the road near (" +
                                        Num(q.x) + ", " + Num(q.z) + ")");
                                // One message per stretch is enough, however many samples are off
                                // the road.
                                break;
                            }
                        }
                    }
                }
                previous = &p;
            }
        }
        // Must come before the arena test: with no way-points at all `previous` is still null.
        if (total < 2) {
            Report("roads", "the run path needs at least two way-points");
            return;
        }
        float toArena = FlatDistance(*previous, level_.arena.position);
        if (toArena > options_.maxArenaDistance)
            Report("arena.position", Num(toArena) +
                                         " units from the path's last way-point (at most " +
                                         Num(options_.maxArenaDistance) + ")");
    }

    void CheckPlacements() {
        for (size_t i = 0; i < level_.obstacles.size(); ++i)
            if (!OnSomeRoad(level_, level_.obstacles[i].position, options_.margin))
                Report(At("obstacles", i) + ".position",
                       "\"" + level_.obstacles[i].id + "\" is not on the road");
        for (size_t i = 0; i < level_.soldiers.size(); ++i)
            if (!OnSomeRoad(level_, level_.soldiers[i].position, options_.margin))
                Report(At("soldiers", i) + ".position",
                       "\"" + level_.soldiers[i].id + "\" is not on the road");
    }

    // Along-path position of the first switch naming `id`, or +inf.
    float FirstSwitchAlong(const std::string& id) const {
        // Infinity stands for "no switch names it" and compares as later than any road start, so
        // callers need no separate case for a missing switch.
        float best = INFINITY;
        for (const Obstacle& o : level_.obstacles)
            if (o.type == ObstacleType::Switch &&
                std::find(o.traps.begin(), o.traps.end(), id) != o.traps.end())
                best = std::min(best, ruler_.Along(o.position));
        return best;
    }

    void CheckHiddenTraps() {
        for (size_t i = 0; i < level_.obstacles.size(); ++i) {
            const Obstacle& o = level_.obstacles[i];
            // Any switch naming the tnt is enough here; the collapsing roads below also need
            // theirs to come in time.
            if (o.type == ObstacleType::Tnt && o.hidden && std::isinf(FirstSwitchAlong(o.id)))
                Report(At("obstacles", i) + ".hidden",
                       "hidden tnt \"" + o.id + "\" is never revealed: no switch names it");
        }
        for (size_t i = 0; i < level_.roads.size(); ++i) {
            const RoadPiece& r = level_.roads[i];
            if (r.kind != RoadKind::Collapsing)
                continue;
            // For a road starting at 30, a switch at 30 passes and one at 30.5 is reported. With
            // no switch the distance is infinite, which is reported too.
            if (FirstSwitchAlong(r.id) > ruler_.Along(r.Start()) + kTolerance)
                Report(At("roads", i),
                       "collapsing road \"" + r.id +
                           "\" is a fall zone across its whole width until revealed: "
                           "put a switch naming it before it");
        }
    }

    // Neighbouring elevated pieces form one deck, a to b, which needs one way up and one way down.
    // For flat, elevated, elevated, flat, the deck is pieces 1 to 2.
    void CheckDecks() {
        const auto& roads = level_.roads;
        for (size_t a = 0; a < roads.size(); ++a) {
            // Skips pieces that continue a deck, so each deck is examined once, from its first
            // piece.
            if (roads[a].kind != RoadKind::Elevated ||
                (a > 0 && roads[a - 1].kind == RoadKind::Elevated))
                continue;
            size_t b = a;
            while (b + 1 < roads.size() && roads[b + 1].kind == RoadKind::Elevated)
                ++b;
            float start = ruler_.Along(roads[a].Start()), end = ruler_.Along(roads[b].End());
            bool up = false, down = false;
            for (const Obstacle& o : level_.obstacles) {
                float along = ruler_.Along(o.position);
                // The jump may name any piece of the deck as its ground, but must stand no later
                // than the deck's start.
                if (o.type == ObstacleType::HighJump && along <= start + kTolerance) {
                    for (size_t k = a; k <= b; ++k)
                        up = up || o.ground == roads[k].id;
                }
                // A jumpDown is matched by position alone, from the deck's start to a margin past
                // its end.
                if (o.type == ObstacleType::JumpDown && along >= start - kTolerance &&
                    along <= end + options_.margin)
                    down = true;
            }
            if (!up)
                Report(At("roads", a), "elevated road \"" + roads[a].id +
                                           "\" needs a highJump naming it as ground before it");
            // A deck that ends the level has no road to come down to, so it needs no jumpDown.
            if (!down && b + 1 < roads.size())
                Report(At("roads", b), "elevated road \"" + roads[b].id +
                                           "\" needs a jumpDown before the road comes down");
        }
    }

    // Goes from the cheap estimate to the simulation and stops at the first failure, since the
    // power comparison means little for a crowd that is lost or too large.
    void CheckRun() {
        LevelRunEstimate run = EstimateBestRun(level_);
        if (!run.emptyAt.empty()) {
            Report("obstacles",
                   "even the best gates leave no soldier after \"" + run.emptyAt + "\"");
            return;
        }
        if (run.bestCrowd > options_.maxCrowd) {
            Report("obstacles", "the best run brings " + std::to_string(run.bestCrowd) +
                                    " soldiers to the arena, more than the " +
                                    std::to_string(options_.maxCrowd) + " the game plays at speed");
            return;
        }
        RunSimulation played = SimulateRun(level_);
        if (played.survivors == 0) {
            Report("obstacles",
                   "a crowd steered by the simple policy loses its last soldier at \"" +
                       played.emptyAt + "\"");
            return;
        }
        // Summed as long long because two large ints could overflow. With a ratio of 1.5, best
        // power 40 and carried power 20, enemies may total 90 and 91 is reported. The floor of 1
        // keeps the limit from dropping to zero.
        const long long brought = static_cast<long long>(run.bestPower) + options_.carriedPower;
        if (run.enemyPower >
            options_.maxEnemyPowerRatio * static_cast<double>(std::max(brought, 1LL)))
            Report(
                "arena.enemies",
                "enemy power " + std::to_string(run.enemyPower) + " is more than " +
                    Num(options_.maxEnemyPowerRatio) + " times the best crowd's power " +
                    std::to_string(run.bestPower) +
                    (options_.carriedPower > 0 ? " with the army carried from the levels before, " +
                                                     std::to_string(options_.carriedPower)
                                               : std::string()));
    }

    const LevelTemplate& level_;
    std::string file_;
    LevelCheckOptions options_;
    PathRuler ruler_;
    std::vector<std::string> messages_;
};

}  // namespace

// Needs only the arena's enemies, so it can be called without the rest of the checks; Checker
// calls it when its options hold a catalogue.
std::vector<std::string> CheckEnemiesInCatalogue(const LevelTemplate& level,
                                                 std::string_view fileName,
                                                 const SoldierCatalogue& catalogue) {
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < level.arena.enemies.size(); ++i) {
        const EnemyPlacement& e = level.arena.enemies[i];
        if (catalogue.Find(e.type, e.level))
            continue;
        const char* type = e.type == SoldierType::Melee ? "melee" : "ranged";
        messages.push_back(std::string(fileName) + ": arena.enemies[" + std::to_string(i) +
                           "].level: " + std::to_string(e.level) + " is not a " + type +
                           " level of the soldier catalogue (it has 1.." +
                           std::to_string(catalogue.TopLevel(e.type)) + ")");
    }
    return messages;
}

// Takes the better side of each gate and every waiting soldier, and ignores steering, traps and
// falls. Starting with 5, a gate of +10 or -3 gives crowd 15 and power 15, a kamikaze leaves 14
// and 14, and a waiting level-3 soldier makes 15 and 18.
LevelRunEstimate EstimateBestRun(const LevelTemplate& level) {
    struct Event {
        float along;
        int crowd;  // change in soldiers
        int power;  // change in power
        const std::string* id;
    };
    // Loses to any real gate value, so a gate with only a left side of -4 counts as -4, not as 0.
    constexpr int kNone = std::numeric_limits<int>::min();
    PathRuler ruler(level.PathPoints());
    std::vector<Event> events;
    for (const Obstacle& o : level.obstacles) {
        float along = ruler.Along(o.position);
        if (o.type == ObstacleType::Gate) {
            int best =
                o.center ? *o.center : std::max(o.left.value_or(kNone), o.right.value_or(kNone));
            // Gate soldiers come and go at a worth of one each, so the same number changes both
            // crowd and power.
            events.push_back({along, best, best, &o.id});
        } else if (o.type == ObstacleType::Kamikaze) {
            events.push_back({along, -1, -1, &o.id});
        }
    }
    for (const WaitingSoldier& s : level.soldiers)
        events.push_back({ruler.Along(s.position), 1, Power(s.level), &s.id});
    // Stable, so events at the same distance keep the order they were added in: obstacles as
    // listed, then waiting soldiers. The order matters, because a kamikaze met before a rescue can
    // empty the crowd.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.along < b.along; });

    LevelRunEstimate run;
    long long crowd = level.startCrowd, power = level.startCrowd;
    for (const Event& e : events) {
        crowd += e.crowd;
        power = std::max(power + e.power, crowd);  // every soldier is worth at least one
        // Later gates cannot bring back an empty crowd, so the count stops here, and zeroing both
        // totals keeps a negative one out of the result.
        if (crowd <= 0) {
            run.emptyAt = *e.id;
            crowd = power = 0;
            break;
        }
    }
    // The totals are kept as long long and capped here, so huge gates saturate instead of
    // wrapping.
    run.bestCrowd = static_cast<int>(std::min<long long>(crowd, std::numeric_limits<int>::max()));
    run.bestPower = static_cast<int>(std::min<long long>(power, std::numeric_limits<int>::max()));
    for (const EnemyPlacement& e : level.arena.enemies)
        run.enemyPower += Power(e.level);
    return run;
}

std::vector<std::string> ValidateLevel(const LevelTemplate& level, std::string_view fileName,
                                       const LevelCheckOptions& options) {
    return Checker(level, fileName, options).Run();
}

// A file that is misnamed or fails to load adds a message and is left out, while the others are
// still checked.
std::vector<std::string> ValidateLevelFolder(const std::filesystem::path& folder,
                                             const LevelCheckOptions& options) {
    std::vector<std::string> messages;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code forms report a failure through ec instead of throwing; a failure midway also
    // ends the loop and is handled below.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".json")
            files.push_back(it->path());
    if (ec)
        return {folder.string() + ": cannot list the folder (" + ec.message() + ")"};
    // Directory order is unspecified; sorting makes the messages come out the same each time.
    std::sort(files.begin(), files.end());

    std::vector<LevelTemplate> levels;
    std::vector<std::string> names;
    bool allLoaded = true;
    for (const auto& file : files) {
        std::string name = file.filename().string();
        if (!LevelNumberFromFileName(name)) {
            messages.push_back(
                name +
                ": unexpected file in the level folder (level files are named level_<N>.json)");
            allLoaded = false;
            continue;
        }
        auto level = LoadLevelFile(file);
        if (!level) {
            messages.push_back(level.error);
            allLoaded = false;
            continue;
        }
        levels.push_back(std::move(*level));
        names.push_back(std::move(name));
    }
    // In level order, each level with the army the ones before it can have left on the grid.
    std::vector<std::size_t> order(levels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts indices rather than the levels, so levels[i] and names[i] stay paired. Name order
    // would not do: level_10.json sorts before level_2.json.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return levels[a].level < levels[b].level;
    });
    LevelCheckOptions carried = options;
    for (std::size_t i : order) {
        // Checked before its own power is added. If the first two levels have best powers 30 and
        // 50 and nothing was carried in, the third is checked with 80.
        auto problems = ValidateLevel(levels[i], names[i], carried);
        messages.insert(messages.end(), problems.begin(), problems.end());
        const long long next =
            static_cast<long long>(carried.carriedPower) + EstimateBestRun(levels[i]).bestPower;
        carried.carriedPower =
            static_cast<int>(std::min<long long>(next, std::numeric_limits<int>::max()));
    }
    LevelData table;
    // Moves the levels away, so it has to follow the loop that reads them.
    if (auto error = table.FillLevel(std::move(levels)); !error.empty())
        messages.push_back(error);
    // Numbering is only meaningful once every file loaded.
    if (allLoaded)
        if (auto error = table.CheckNumbering(); !error.empty())
            messages.push_back(error);
    return messages;
}

}  // namespace legion
