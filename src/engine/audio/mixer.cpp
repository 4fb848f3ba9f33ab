/*
 * Numbers the voices and passes their commands to the speaker; with no speaker, voices still get
 * numbers and the commands do nothing. It also notes the scene in which each clip was last played,
 * from which ReleaseStaleClips decides what the speaker may let go.
 */
#include "engine/audio/mixer.h"

#include "engine/core/log.h"

namespace engine {

// Music is baked compressed, to be streamed; effects are baked as they will be held.
std::filesystem::path Mixer::FileOf(std::string_view clipName) const {
  const auto info = assets_.clips().find(std::string(clipName));
  const bool music = info != assets_.clips().end() && info->second->isMusic;
  return assets_.folder() / fmt::format("sounds/{}.{}", clipName, music ? "ogg" : "wav");
}

int Mixer::Play(const Clip& clip, float volume, bool loop) {
  // Goes up even when nothing will sound, so each call gives its caller a number of its own.
  ++lastVoice_;
  if (!speaker_) return lastVoice_;
  if (speaker_->Play(lastVoice_, FileOf(clip.Name()), volume, loop)) {
    playedIn_.insert_or_assign(std::string(clip.Name()), scene_);
  } else {
    LogWarning("the clip \"{}\" cannot be read", clip.Name());
  }
  return lastVoice_;
}

void Mixer::Stop(int voice) {
  if (speaker_) speaker_->Stop(voice);
}

void Mixer::SetPaused(int voice, bool paused) {
  if (speaker_) speaker_->SetPaused(voice, paused);
}

void Mixer::SetVolume(int voice, float volume) {
  if (speaker_) speaker_->SetVolume(voice, volume);
}

void Mixer::SetSuspended(bool suspended) {
  if (speaker_) speaker_->SetSuspended(suspended);
}

void Mixer::SetListenerVolume(float volume) {
  listenerVolume_ = Clamp01(volume);
  if (speaker_) speaker_->SetMasterVolume(listenerVolume_);
}

void Mixer::ReleaseStaleClips() {
  ++scene_;
  if (!speaker_) return;
  std::erase_if(playedIn_, [this](const auto& played) {
    const auto& [name, scene] = played;
    const auto info = assets_.clips().find(name);
    // The index holds one reference itself, so a count above one means that something else holds
    // the clip too.
    const bool held = info != assets_.clips().end() && info->second.use_count() > 1;
    const auto file = FileOf(name);
    // scene_ has already gone up, so scene_ - 1 is the scene just left. On going from 4 to 5, a
    // held clip last played in 4 stays, and one from 3 stays only if it is sounding.
    if (held && (scene >= scene_ - 1 || speaker_->IsSounding(file))) return false;
    speaker_->Release(file);
    return true;
  });
}

}  // namespace engine
