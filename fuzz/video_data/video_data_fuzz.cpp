// Feeds arbitrary bytes to the promotional clips' table. A refused file names itself; an accepted
// one has 1 to 12 clips, each with a length the player's stand-in can play and a size whose
// aspect ratio the gallery can draw.
#include "fuzz/support/fuzz_checks.h"
#include "game/data/video_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    auto videos = ParseVideoData(fuzz::Text(data, size), "videos.json");
    if (fuzz::Refused(videos, "videos.json"))
        return 0;
    Require(!videos->clips.empty() && videos->clips.size() <= 12);
    for (const PromoClip& clip : videos->clips) {
        Require(clip.seconds > 0 && clip.seconds <= 600);
        Require(clip.width >= 1 && clip.width <= 8192 && clip.height >= 1 && clip.height <= 8192);
        Require(clip.sky <= 0xffffff && clip.ground <= 0xffffff);
    }
    return 0;
}
