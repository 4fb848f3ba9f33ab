/*
 * Shares SDL_mixer's single music stream among numbered voices. Playing a tune moves another
 * voice's tune from current_ to displaced_ along with its position, and resuming a displaced voice
 * plays it again from there, displacing whatever holds the stream by then. Volume and pause are
 * worked out afresh from current_, master_ and suspended_ whenever one of them changes.
 */
#include "platform/jukebox.h"

#include <algorithm>

namespace platform {

bool Jukebox::Play(Tune tune) {
  if (current_ && current_->voice != tune.voice) {
    // Read before Load, which may free the music. The mixer answers -1 where it cannot tell the
    // position, which becomes the start.
    current_->at = std::max(0.0, Mix_GetMusicPosition(music_));
    displaced_.push_back(*current_);
  }
  // If loading fails, no voice is left holding the stream.
  current_.reset();
  if (!Load(tune.file)) return false;
  current_ = tune;
  ApplyVolume();
  // From where it was, within one lock of the device, so that not a buffer of the start sounds.
  Mix_FadeInMusicPos(music_, tune.loop ? -1 : 0, 0, tune.at);
  ApplyPause();
  return true;
}

void Jukebox::Stop(int voice) {
  std::erase_if(displaced_, [&](const Tune& tune) { return tune.voice == voice; });
  if (!IsCurrent(voice)) return;
  Mix_HaltMusic();
  current_.reset();
}

void Jukebox::SetPaused(int voice, bool paused) {
  if (IsCurrent(voice)) {
    current_->paused = paused;
    return ApplyPause();
  }
  const auto displaced = std::ranges::find(displaced_, voice, &Tune::voice);
  if (displaced == displaced_.end() || paused) return;
  // Copied out, since the erase destroys the entry and Play may add to the same list.
  Tune tune = *displaced;
  displaced_.erase(displaced);
  tune.paused = false;
  Play(tune);
}

void Jukebox::SetVolume(int voice, float volume) {
  for (Tune& tune : displaced_) {
    if (tune.voice == voice) tune.volume = volume;
  }
  if (!IsCurrent(voice)) return;
  current_->volume = volume;
  ApplyVolume();
}

void Jukebox::SetSuspended(bool suspended) {
  suspended_ = suspended;
  ApplyPause();
}

void Jukebox::SetMasterVolume(float volume) {
  master_ = volume;
  ApplyVolume();
}

bool Jukebox::IsSounding(const std::filesystem::path& file) const {
  if (std::ranges::find(displaced_, file, &Tune::file) != displaced_.end()) return true;
  return current_ && current_->file == file && Mix_PlayingMusic();
}

void Jukebox::Release(const std::filesystem::path& file) {
  std::erase_if(displaced_, [&](const Tune& tune) { return tune.file == file; });
  // The file stays loaded after Stop, so this asks what is loaded, not what is current.
  if (file != file_) return;
  current_.reset();
  Unload();
}

bool Jukebox::Load(const std::filesystem::path& file) {
  if (music_ && file == file_) return true;
  Unload();
  music_ = Mix_LoadMUS(file.c_str());
  if (music_) file_ = file;
  return music_ != nullptr;
}

void Jukebox::Unload() {
  if (music_) Mix_FreeMusic(music_);  // halting it, if it plays
  music_ = nullptr;
  file_.clear();
}

void Jukebox::ApplyVolume() const {
  // A tune at 0.5 under a master of 0.5 gets level 32 of 128.
  if (current_) Mix_VolumeMusic(MixerLevel(current_->volume * master_));
}

void Jukebox::ApplyPause() const {
  suspended_ || (current_ && current_->paused) ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace platform
