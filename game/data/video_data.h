// VideoData: the promotional clips of the "more fun" gallery (assets/data/videos.json). A clip
// has no pictures, only what the player's stand-in needs — a length — and what its thumbnail and
// animated panel are drawn from: a title (a text id), a size for the aspect ratio, two colours.
//
//     auto videos = LoadVideoData(root / "assets/data/videos.json");
//     if (!videos) LogError(videos.error);    // "videos.json: clips[1].seconds: ..."
//
// File format: {"clips": [{"title": "video_siege", "seconds": 12, "width": 1080, "height":
// 1920, "sky": "#6fb7ff", "ground": "#5aa04a"}, ...]}. Every field is required, no other field
// is allowed; 1 to 12 clips.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_save.h"

namespace legion {

struct PromoClip {
    std::string title;   // text id
    double seconds = 0;  // length, (0, 600]
    int width = 16;      // pixels, 1..8192; only the ratio matters
    int height = 9;
    std::uint32_t sky = 0x6fb7ff;     // 0xRRGGBB, the panel's upper colour
    std::uint32_t ground = 0x5aa04a;  // the lower colour
};

struct VideoData {
    std::vector<PromoClip> clips;
};

LoadResult<VideoData> ParseVideoData(std::string_view text, std::string_view fileName);
LoadResult<VideoData> LoadVideoData(const std::filesystem::path& file);

}  // namespace legion
