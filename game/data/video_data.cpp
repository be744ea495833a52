/*
 * Turns a JSON clip list into a VideoData or a single error text. Both public functions first
 * parse the JSON to a limited depth, then hand the document to FromJson, which reads it through
 * JsonReader. Failed checks do not stop the walk: they are recorded on the readers, and the root
 * reader decides at the end whether the data or the error goes out.
 */
#include "game/data/video_data.h"

#include <cmath>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

// The format nests three containers: the root object, the clip array and the clip object.
constexpr int kMaxDepth = 4;
constexpr std::size_t kMaxClips = 12;

bool ReadColour(const JsonReader& e, std::string_view key, std::uint32_t& out) {
    std::string text;
    if (!ReadField(e, key, text, kRequired))
        return false;
    // Exactly seven characters, so a short form such as "#fff" is refused before a digit is read.
    bool ok = text.size() == 7 && text[0] == '#';
    std::uint32_t value = 0;
    for (std::size_t i = 1; ok && i < text.size(); ++i) {
        const char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        ok = digit >= 0;
        // Each digit shifts the value by four bits: "6f" gives 6, then 6 * 16 + 15 = 111. Six
        // digits need 24 bits, so nothing overflows. A bad digit counts as 0 here, but `ok` then
        // ends the loop and the value is dropped.
        value = value * 16 + static_cast<std::uint32_t>(digit < 0 ? 0 : digit);
    }
    if (!ok) {
        e.FailField(key, "expected a colour written #rrggbb");
        return false;
    }
    // Written only on success, so a failed read leaves the caller's colour as it was.
    out = value;
    return true;
}

LoadResult<VideoData> FromJson(const Json& doc, std::string_view fileName) {
    using Result = LoadResult<VideoData>;
    JsonReader root{std::string(fileName), doc};
    if (!ExpectObject(root))
        return Result::Failure(root.ErrorText());
    OnlyKeys(root, {"clips"});
    JsonReader list = root.Array("clips");
    VideoData data;
    for (JsonReader e : list) {
        PromoClip clip;
        if (ExpectObject(e)) {
            OnlyKeys(e, {"title", "seconds", "width", "height", "sky", "ground"});
            if (ReadField(e, "title", clip.title, kRequired) && clip.title.empty())
                e.FailField("title", "must not be empty");
            float seconds = 0;
            if (ReadField(e, "seconds", seconds, kRequired)) {
                // Written as a negated range so that a NaN, which fails every comparison, is
                // refused too.
                if (!(seconds > 0 && seconds <= 600))
                    e.FailField("seconds", "expected a length above 0 and at most 600 seconds");
                clip.seconds = seconds;
            }
            if (ReadField(e, "width", clip.width, kRequired) &&
                (clip.width < 1 || clip.width > 8192))
                e.FailField("width", "expected 1 to 8192 pixels");
            if (ReadField(e, "height", clip.height, kRequired) &&
                (clip.height < 1 || clip.height > 8192))
                e.FailField("height", "expected 1 to 8192 pixels");
            ReadColour(e, "sky", clip.sky);
            ReadColour(e, "ground", clip.ground);
        }
        // A faulty clip is added as well; that does no harm, because a failed root discards the
        // whole list below.
        data.clips.push_back(std::move(clip));
    }
    if (root.Ok() && (data.clips.empty() || data.clips.size() > kMaxClips))
        list.Fail("expected 1 to 12 clips");
    if (!root.Ok())
        return Result::Failure(root.ErrorText());
    return Result::Ok(std::move(data));
}

}  // namespace

LoadResult<VideoData> ParseVideoData(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    // ParseJson is not given the file name, so it is put in front of the message here.
    if (!parsed)
        return LoadResult<VideoData>::Failure(std::string(fileName) + ": " + parsed.error);
    return FromJson(*parsed, fileName);
}

LoadResult<VideoData> LoadVideoData(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    if (!parsed)
        return LoadResult<VideoData>::Failure(parsed.error);
    return FromJson(*parsed, file.filename().string());
}

}  // namespace legion
