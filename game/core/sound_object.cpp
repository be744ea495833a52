/*
 * Plays one entry of a sound list through a source the object owns. Start and PlaySound both pass
 * the chosen entry through Prepare, which sets up the source before any playback. PlaySound then
 * reports the object to SoundManager, but only once a sound has really been started.
 */
#include "game/core/sound_object.h"

#include <random>

#include "game/core/audio_output.h"
#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/services/timer.h"

namespace legion {

namespace {
// The live save record, or nullptr before it is loaded (nothing sounds then).
const GameSave* SavedSettings() {
    DataManager* data = DataManager::TryGet();
    return data ? data->gameSave.get() : nullptr;
}
}  // namespace

SoundObject::SoundObject() = default;
SoundObject::~SoundObject() = default;

// Creates the source on first use, so the other methods also work before Awake has run.
AudioSource& SoundObject::Source() {
    if (!audioSource_)
        audioSource_ = std::make_unique<AudioSource>(AudioOutput::Of(World::Current()));
    return *audioSource_;
}

void SoundObject::Awake() {
    Source();
}

float SoundObject::Prepare(const Data_Sound& entry, float volumeSetting, float pitch) {
    AudioSource& source = Source();
    float volume = entry.volume * volumeSetting * 0.01f;
    source.SetClip(entry.clip);
    source.SetVolume(volume);
    // Zero counts as a real pitch; only a negative value falls back to the entry's own.
    source.SetPitch(pitch >= 0 ? pitch : entry.pitch);
    source.SetLoop(entry.isLoop);
    return volume;
}

void SoundObject::Start() {
    if (playRandom && !listDataSound.empty()) {
        // Both bounds are inclusive, hence size - 1; the empty check above keeps the upper bound
        // from becoming -1.
        std::uniform_int_distribution<int> pick(0, static_cast<int>(listDataSound.size()) - 1);
        id = pick(Util::rng());
    }
    const GameSave* save = SavedSettings();
    if (!save || id < 0 || id >= static_cast<int>(listDataSound.size()))
        return;
    Prepare(listDataSound[static_cast<std::size_t>(id)], static_cast<float>(save->volumeSound), -1);
    if (!playOnAwake)
        return;
    if (delay <= 0)
        Source().Play();
    else
        Timer::Schedule(this, delay, [this] { Source().Play(); });
}

void SoundObject::PlaySound(int index, float pitch) {
    if (!enabled_ || index < 0 || index >= static_cast<int>(listDataSound.size()))
        return;
    const Data_Sound& entry = listDataSound[static_cast<std::size_t>(index)];
    const GameSave* save = SavedSettings();
    if (!entry.clip || !save)
        return;
    // The loop flag picks the setting: with volumeMusic 0 and volumeSound 100, a one-shot is heard
    // and a loop is not.
    float setting = static_cast<float>(entry.isLoop ? save->volumeMusic : save->volumeSound);
    if (Prepare(entry, setting, pitch) <= 0.01f)
        return;
    Source().PlayDelayed(entry.delay);
    if (SoundManager* manager = SoundManager::TryGet())
        manager->Remember(*this);
}

void SoundObject::Pause() {
    Source().Pause();
}

void SoundObject::UnPause() {
    Source().UnPause();
}

void SoundObject::Enable() {
    enabled_ = true;
}

// Stopping does not clear the source's setup, and Enable only lifts the block: sound returns with
// the next PlaySound.
void SoundObject::Disable() {
    enabled_ = false;
    Source().Stop();
}

}  // namespace legion
