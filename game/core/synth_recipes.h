// The recipes behind Synth: one function per sound effect and a composer for the music tracks.
// Internal to the game's sound code; Synth wraps their samples into clips.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace legion::synth {

struct EffectRecipe {
    std::string_view name;
    std::vector<float> (*make)();  // mono samples at kRate, peak below 1
};
// Every effect, in SoundEffect order (ClickButton … bossWarning), then SpawnCat1 …
// SpawnCat10.
std::span<const EffectRecipe> EffectRecipes();

inline constexpr int kMusicCount = 4;
// The tracks are mono, as the consoles this style comes from were: stereo doubled their memory
// (45 MB) and the time to make them at start-up, for a width few players would hear on a phone.
// Everything in the composer pans as if stereo, so setting 2 here is all stereo takes.
inline constexpr int kMusicChannels = 1;
// The track's name ("music_home", "music_level", "music_challenge", "music_defense") for
// index 0 … 3, "" otherwise.
std::string_view MusicName(int index);
// Samples (kMusicChannels, interleaved) of a loopable track: its end runs seamlessly into its
// start. Empty for an index out of range.
std::vector<float> ComposeMusic(int index);

}  // namespace legion::synth
