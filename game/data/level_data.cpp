/*
 * Turns a folder of level files into a table ordered by level number, and answers lookups by id
 * and position on the loaded templates. LoadFolder collects and sorts the paths, parses each file,
 * then hands the whole batch to FillLevel and CheckNumbering, stopping at the first error. Both
 * checks signal success with an empty string. The find methods return pointers into the
 * containers, so a pointer lasts only while its table or template stays unchanged.
 */
#include "game/data/level_data.h"

#include <algorithm>
#include <cmath>

#include "game/data/level_file.h"
#include "game/data/level_names.h"

namespace legion {

Vector3 YawForward(float yawDegrees) {
    float r = yawDegrees * Mathf::Deg2Rad;
    return {std::sin(r), 0, std::cos(r)};
}

Vector3 YawRight(float yawDegrees) {
    float r = yawDegrees * Mathf::Deg2Rad;
    return {std::cos(r), 0, -std::sin(r)};
}

bool RoadPiece::Covers(Vector3 p, float margin) const {
    Vector3 d = p - position;
    d.y = 0;
    float along = Vector3::Dot(d, YawForward(yaw));
    float across = Vector3::Dot(d, YawRight(yaw));
    return along >= -margin && along <= length + margin && std::fabs(across) <= width / 2 + margin;
}

const char* ObstacleTypeName(ObstacleType type) {
    return level_names::NameOf(level_names::kObstacleTypes, type);
}

std::vector<Vector3> LevelTemplate::PathPoints() const {
    std::vector<Vector3> points;
    for (const RoadPiece& road : roads)
        points.insert(points.end(), road.wayPoints.begin(), road.wayPoints.end());
    return points;
}

const RoadPiece* LevelTemplate::FindRoad(const std::string& id) const {
    // Straight pieces may have no id, so an empty id would otherwise match the first unnamed
    // piece.
    if (id.empty())
        return nullptr;
    for (const RoadPiece& road : roads)
        if (road.id == id)
            return &road;
    return nullptr;
}

const Obstacle* LevelTemplate::FindObstacle(const std::string& id) const {
    for (const Obstacle& o : obstacles)
        if (o.id == id)
            return &o;
    return nullptr;
}

std::string LevelData::FillLevel(std::vector<LevelTemplate> levels) {
    Levels.clear();
    std::string repeated;
    for (LevelTemplate& t : levels) {
        // Copied first, because the emplace below may move from the template even when the number
        // is taken.
        int number = t.level;
        if (!Levels.emplace(number, std::move(t)).second)
            repeated += (repeated.empty() ? "" : ", ") + std::to_string(number);
    }
    if (repeated.empty())
        return {};
    return "levels: more than one template has level number " + repeated +
           " (only the first is kept)";
}

std::string LevelData::CheckNumbering() const {
    int expected = 1;
    for (const auto& [number, level] : Levels) {
        // Map order is ascending, so numbers 1, 2, 4 stop at 4 with level 3 reported missing.
        if (number != expected)
            return "levels: level " + std::to_string(expected) +
                   " is missing (levels must be numbered 1..N without gaps)";
        ++expected;
    }
    if (Count() < kMinLevels)
        return "levels: " + std::to_string(Count()) + " levels, at least " +
               std::to_string(kMinLevels) + " are needed (the last eleven repeat once all are won)";
    return {};
}

const LevelTemplate* LevelData::Find(int level) const {
    auto it = Levels.find(level);
    return it == Levels.end() ? nullptr : &it->second;
}

LoadResult<LevelData> LevelData::LoadFolder(const std::filesystem::path& folder) {
    using Result = LoadResult<LevelData>;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // A listing error ends the loop through ec, which is tested again below to tell it from a
    // normal end.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() == ".json")
            files.push_back(it->path());
    }
    if (ec)
        return Result::Failure(folder.string() + ": cannot list the folder (" + ec.message() + ")");
    // Directory order is unspecified; sorting makes the first reported error repeatable.
    std::sort(files.begin(), files.end());

    std::vector<LevelTemplate> templates;
    for (const auto& file : files) {
        if (!LevelNumberFromFileName(file.filename().string()))
            return Result::Failure(file.filename().string() +
                                   ": unexpected file in the level folder (level files are "
                                   "named level_<N>.json)");
        auto level = LoadLevelFile(file);
        if (!level)
            return Result::Failure(level.error);
        templates.push_back(std::move(*level));
    }

    LevelData data;
    if (auto error = data.FillLevel(std::move(templates)); !error.empty())
        return Result::Failure(error);
    if (auto error = data.CheckNumbering(); !error.empty())
        return Result::Failure(error);
    return Result::Ok(std::move(data));
}

}  // namespace legion
