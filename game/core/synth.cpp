/*
 * Turns the effect and music recipes into audio clips. Effects are found by name and rendered on a
 * match; tracks are composed by index, and the name overload first resolves to one. No clip is
 * kept here, so every successful request synthesises its samples again.
 */
#include "game/core/synth.h"

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "game/core/synth_recipes.h"

namespace legion {

namespace {

constexpr int kEffectCount = kSoundEffectCount + Synth::kSpawnCatCount;

const std::array<std::string_view, kEffectCount>& Names() {
    // Built on the first call and static, so the span from EffectNames stays valid.
    static const std::array<std::string_view, kEffectCount> names = [] {
        std::array<std::string_view, kEffectCount> out{};
        const auto recipes = synth::EffectRecipes();
        // A shorter recipe table leaves trailing names empty; recipes past the end go unlisted,
        // though MakeEffect still finds them.
        for (std::size_t i = 0; i < out.size() && i < recipes.size(); ++i)
            out[i] = recipes[i].name;
        return out;
    }();
    return names;
}

}  // namespace

static_assert(synth::kMusicCount == Synth::kMusicCount);

std::span<const std::string_view> Synth::EffectNames() {
    return Names();
}

std::shared_ptr<const AudioClip> Synth::MakeEffect(std::string_view name) {
    for (const synth::EffectRecipe& recipe : synth::EffectRecipes()) {
        if (recipe.name == name)
            return AudioClip::Create(std::string(name), 1, recipe.make());
    }
    return nullptr;
}

std::string_view Synth::MusicName(int index) {
    return synth::MusicName(index);
}

std::shared_ptr<const AudioClip> Synth::MakeMusic(int index) {
    // ComposeMusic answers a bad index with empty samples, so this check is what yields nullptr.
    if (index < 0 || index >= kMusicCount)
        return nullptr;
    return AudioClip::Create(std::string(synth::MusicName(index)), synth::kMusicChannels,
                             synth::ComposeMusic(index));
}

std::shared_ptr<const AudioClip> Synth::MakeMusic(std::string_view name) {
    for (int i = 0; i < kMusicCount; ++i) {
        if (synth::MusicName(i) == name)
            return MakeMusic(i);
    }
    return nullptr;
}

std::vector<std::shared_ptr<const AudioClip>> Synth::MakeAll() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    clips.reserve(kEffectCount + kMusicCount);
    for (std::string_view name : EffectNames())
        clips.push_back(MakeEffect(name));
    // Track i lands at kEffectCount + i.
    for (int i = 0; i < kMusicCount; ++i)
        clips.push_back(MakeMusic(i));
    return clips;
}

}  // namespace legion
