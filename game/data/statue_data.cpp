/*
 * Loads statues built from boxes of grid cells and offers the block arithmetic that goes with
 * them. FromJson first reads each field and box by itself, and only if all are sound does
 * CheckBlocks expand the boxes and compare them across a whole statue. Blocks is the shared
 * expansion from boxes to cells, used by both the checks and BlockCount. SplitIntoParts and
 * StatueRewardMultiplier are plain calculations that do not touch the loaded data.
 */
#include "game/data/statue_data.h"

#include <set>
#include <tuple>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

// The boxes lie deep: root object, statue list, statue, part list, part, box list and box make
// seven levels.
constexpr int kMaxDepth = 8;
// These limits are repeated as plain numbers in the error texts below, so a change here needs the
// same change there. Cells from -40 to 40 give 81 positions along each axis.
constexpr int kMaxCell = 40;
constexpr std::size_t kMaxStatues = 12;
constexpr int kMaxParts = 60;
constexpr int kMaxBlocks = 600;

// Packs the colour as 0xRRGGBB: "#10a0ff" becomes 1089791. On failure out keeps its value, and a
// mistake in the form is recorded on e.
bool ReadColour(const JsonReader& e, std::string_view key, std::uint32_t& out) {
    std::string text;
    if (!ReadField(e, key, text, kRequired))
        return false;
    std::uint32_t value = 0;
    bool ok = text.size() == 7 && text[0] == '#';
    for (std::size_t i = 1; ok && i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        ok = digit >= 0;
        // The choice of 0 keeps the -1 of a bad character from being cast to a huge unsigned
        // number; the loop then ends because ok is false.
        value = value * 16 + static_cast<std::uint32_t>(ok ? digit : 0);
    }
    if (!ok) {
        e.FailField(key, "expected a colour written #rrggbb");
        return false;
    }
    out = value;
    return true;
}

// A box is two opposite corners, both included. After a mistake out may be partly filled, so the
// recorded failure is what keeps it from being used.
void ReadBox(const JsonReader& b, std::array<int, 6>& out) {
    const Json* v = b.Value();
    if (!v || !v->is_array() || v->size() != 6) {
        b.Fail("expected a box [x0, y0, z0, x1, y1, z1]");
        return;
    }
    for (std::size_t k = 0; k < 6; ++k) {
        const Json& n = (*v)[k];
        // The value is compared as a long long, so a large number is refused before the cast to
        // int could change it.
        if (!n.is_number_integer() || n.get<long long>() < -kMaxCell ||
            n.get<long long>() > kMaxCell) {
            b.Fail("expected whole grid cells from -40 to 40");
            return;
        }
        out[k] = static_cast<int>(n.get<long long>());
    }
    // Compares x0 with x1, y0 with y1 and z0 with z1. Equal corners are fine: [0, 0, 0, 0, 0, 0]
    // is a single block.
    for (std::size_t k = 0; k < 3; ++k)
        if (out[k] > out[k + 3]) {
            b.Fail("each first corner must not lie past the second");
            return;
        }
}

void ReadStatue(const JsonReader& e, StatueDefinition& s) {
    OnlyKeys(e,
             {"name", "maxProgress", "zoomCam", "camY", "blockStartY", "blockSize", "bodyParts"});
    if (ReadField(e, "name", s.name, kRequired) && s.name.empty())
        e.FailField("name", "must not be empty");
    if (ReadField(e, "maxProgress", s.maxProgress, kRequired) &&
        (s.maxProgress < 1 || s.maxProgress > kMaxParts))
        e.FailField("maxProgress", "expected 1 to 60 parts");
    // Both ends are excluded here, so 10 and 120 themselves are refused, unlike camY, which
    // accepts 0 and 20.
    if (ReadField(e, "zoomCam", s.zoomCam, kRequired) && !(s.zoomCam > 10 && s.zoomCam < 120))
        e.FailField("zoomCam", "expected a field of view between 10 and 120 degrees");
    if (ReadField(e, "camY", s.camY, kRequired) && !(s.camY >= 0 && s.camY <= 20))
        e.FailField("camY", "expected a height from 0 to 20");
    if (ReadField(e, "blockStartY", s.blockStartY, kRequired) &&
        !(s.blockStartY > 0 && s.blockStartY <= 20))
        e.FailField("blockStartY", "expected a height above 0 and at most 20");
    if (ReadField(e, "blockSize", s.blockSize, kRequired) && !(s.blockSize > 0 && s.blockSize <= 1))
        e.FailField("blockSize", "expected a size above 0 and at most 1");
    for (JsonReader p : e.Array("bodyParts")) {
        StatueBodyPart part;
        if (ExpectObject(p)) {
            OnlyKeys(p, {"name", "color", "boxes"});
            if (ReadField(p, "name", part.name, kRequired) && part.name.empty())
                p.FailField("name", "must not be empty");
            ReadColour(p, "color", part.color);
            JsonReader boxes = p.Array("boxes");
            for (JsonReader b : boxes) {
                std::array<int, 6> box{};
                ReadBox(b, box);
                // Stored even if ReadBox refused it; otherwise a part whose only box is bad would
                // also be told that it needs at least one box.
                part.boxes.push_back(box);
            }
            if (boxes.IsPresent() && part.boxes.empty())
                p.FailField("boxes", "needs at least one box");
        }
        // Also stored when faulty, so positions in bodyParts match those in the file.
        s.bodyParts.push_back(std::move(part));
    }
}

// Rules across a statue's boxes, once each box is sound: no cell twice, enough blocks.
void CheckBlocks(const JsonReader& e, const StatueDefinition& s) {
    // Shared by all parts of the statue, so two parts that overlap are caught as well as two boxes
    // of one part.
    std::set<std::tuple<int, int, int>> cells;
    int count = 0;
    for (std::size_t p = 0; p < s.bodyParts.size(); ++p)
        for (const StatueBlock& b : Blocks(s.bodyParts[p])) {
            // Counts before comparing, so 600 blocks pass and the 601st fails. Returning at once
            // skips the test against maxProgress, which needs the full count.
            if (++count > kMaxBlocks) {
                e.FailField("bodyParts", "more than 600 blocks");
                return;
            }
            // emplace reports false in second when the cell is already in the set. The part number
            // in the message counts from 0.
            if (!cells.emplace(b.x, b.y, b.z).second) {
                e.FailField("bodyParts", "body part " + std::to_string(p) +
                                             " puts a second block at [" + std::to_string(b.x) +
                                             ", " + std::to_string(b.y) + ", " +
                                             std::to_string(b.z) + "]");
                return;
            }
        }
    // With fewer blocks than parts some part would have none: 5 blocks for 8 parts is refused. A
    // statue with an empty part list also ends up here, since its count is 0 and maxProgress is at
    // least 1.
    if (count < s.maxProgress)
        e.FailField("maxProgress", "needs at least one block per part: " + std::to_string(count) +
                                       " blocks for " + std::to_string(s.maxProgress) + " parts");
}

LoadResult<StatueData> FromJson(const Json& doc, std::string_view fileName) {
    using Result = LoadResult<StatueData>;
    JsonReader root{std::string(fileName), doc};
    if (!ExpectObject(root))
        return Result::Failure(root.ErrorText());
    OnlyKeys(root, {"spacing", "spdMove", "statues"});
    StatueData data;
    if (ReadField(root, "spacing", data.spacing, kRequired) &&
        !(data.spacing > 0 && data.spacing <= 100))
        root.FailField("spacing", "expected a distance above 0 and at most 100");
    if (ReadField(root, "spdMove", data.spdMove, kRequired) &&
        !(data.spdMove > 0 && data.spdMove <= 200))
        root.FailField("spdMove", "expected a speed above 0 and at most 200");
    JsonReader list = root.Array("statues");
    for (JsonReader e : list) {
        StatueDefinition s;
        if (ExpectObject(e))
            ReadStatue(e, s);
        // An entry that is not an object still takes a place, so that list[i] and data.statues[i]
        // stay the same statue.
        data.statues.push_back(std::move(s));
    }
    // CheckBlocks expands the boxes, so their corners must already be known to be in order and
    // within the grid.
    if (!root.Ok())
        return Result::Failure(root.ErrorText());
    if (data.statues.empty() || data.statues.size() > kMaxStatues)
        list.Fail("expected 1 to 12 statues");
    for (std::size_t i = 0; i < data.statues.size(); ++i)
        CheckBlocks(list[i], data.statues[i]);
    if (!root.Ok())
        return Result::Failure(root.ErrorText());
    return Result::Ok(std::move(data));
}

}  // namespace

// Both corners are included, and z runs fastest, then y, then x: [0, 0, 0, 1, 0, 1] gives (0,0,0),
// (0,0,1), (1,0,0), (1,0,1). Cells shared by two boxes appear twice, which CheckBlocks relies on
// to find them. A box with its corners reversed gives nothing.
std::vector<StatueBlock> Blocks(const StatueBodyPart& part) {
    std::vector<StatueBlock> out;
    for (const auto& b : part.boxes)
        for (int x = b[0]; x <= b[3]; ++x)
            for (int y = b[1]; y <= b[4]; ++y)
                for (int z = b[2]; z <= b[5]; ++z)
                    out.push_back({x, y, z});
    return out;
}

// Expands the boxes anew on each call just to count them, so keep the result if it is needed
// often.
int BlockCount(const StatueDefinition& statue) {
    int n = 0;
    for (const StatueBodyPart& p : statue.bodyParts)
        n += static_cast<int>(Blocks(p).size());
    return n;
}

// Returns a (first block, number of blocks) pair per part, the ranges lying end to end. 10 blocks
// in 3 parts give (0, 3), (3, 3) and (6, 4).
std::vector<std::pair<int, int>> SplitIntoParts(int blockCount, int parts) {
    std::vector<std::pair<int, int>> out;
    // Guards the division by parts and the call to back() below, which needs at least one element.
    if (parts < 1 || blockCount < 0)
        return out;
    const int q = blockCount / parts;
    for (int i = 0; i < parts; ++i)
        out.emplace_back(i * q, q);
    // The last part takes the whole remainder. With fewer blocks than parts it takes them all: 2
    // blocks in 3 parts give (0, 0), (0, 0), (0, 2).
    out.back().second += blockCount % parts;
    return out;
}

// Ids count from 1: the first pays once, the next two double and the next three triple. Other ids,
// such as 0 or 7, give no value, so the caller must test the result before using it.
std::optional<int> StatueRewardMultiplier(int idStatue) {
    switch (idStatue) {
        case 1:
            return 1;
        case 2:
        case 3:
            return 2;
        case 4:
        case 5:
        case 6:
            return 3;
        default:
            return std::nullopt;
    }
}

LoadResult<StatueData> ParseStatueData(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    if (!parsed)
        return LoadResult<StatueData>::Failure(std::string(fileName) + ": " + parsed.error);
    return FromJson(*parsed, fileName);
}

// Messages from FromJson carry only the file's name without its folder; an error from reading the
// file is passed on unchanged.
LoadResult<StatueData> LoadStatueData(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    if (!parsed)
        return LoadResult<StatueData>::Failure(parsed.error);
    return FromJson(*parsed, file.filename().string());
}

}  // namespace legion
