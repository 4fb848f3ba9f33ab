/*
 * Plays a component's sounds as mixer voices, and keeps its own account of when each one ends.
 * IsPlaying compares those times with the real clock and never asks the mixer. The main voice can
 * be paused and resumed, while one-shots sit in a list and can only be cut.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/game.h"

namespace engine {
namespace {

Mixer& TheMixer() { return Game::Current().mixer; }
double RealNow() { return Game::Current().clocks.real; }

}  // namespace

Clip::Clip(const std::string& name) : info_(Game::Current().assets.FindClip(name)) {}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

AudioSource::Voice AudioSource::Begin(const Clip& sound, bool looping) {
  // A looping voice gets an endless end time, so it counts as playing until it is paused or
  // stopped.
  return {TheMixer().Play(sound, muted_ ? 0 : volume_, looping), sound,
          looping ? std::numeric_limits<double>::infinity()
                  : RealNow() + sound.Seconds() - kTimeTolerance};
}

void AudioSource::Play() {
  if (!clip || !IsLive()) return;
  Game::Current().world.CreateNow(*this);
  // The exchange forgets the pause whichever way this goes. Pause sets pausedAt_ only when there
  // is a main voice, so main_ can be followed here. If the clip was changed during the pause, the
  // new one starts from its beginning.
  if (const auto pausedAt = std::exchange(pausedAt_, {}); pausedAt && main_->clip == clip) {
    // Moves the end by the length of the pause: due at 5, paused at 3 and resumed at 10, the voice
    // now ends at 12.
    main_->endsAt += RealNow() - *pausedAt;
    TheMixer().SetPaused(main_->id, false);
    return;
  }
  if (main_) TheMixer().Stop(main_->id);
  main_ = Begin(clip, loop);
}

void AudioSource::PlayOneShot(const Clip& shot) {
  if (!shot || !IsLive()) return;
  Game::Current().world.CreateNow(*this);
  // Drops the one-shots that have run out, or the list would grow with every shot.
  std::erase_if(oneShots_, [](const Voice& voice) { return voice.endsAt <= RealNow(); });
  oneShots_.push_back(Begin(shot, false));
}

// One-shots are not kept to be resumed: a pause cuts them as a stop does.
void AudioSource::Pause() {
  CutOneShots();
  // A second Pause must not move pausedAt_, or Play would add too little to the end time.
  if (!main_ || pausedAt_ || main_->endsAt <= RealNow()) return;
  pausedAt_ = RealNow();
  TheMixer().SetPaused(main_->id, true);
}

void AudioSource::Stop() {
  CutOneShots();
  if (main_) TheMixer().Stop(main_->id);
  main_.reset();
  pausedAt_.reset();
}

void AudioSource::CutOneShots() {
  for (const Voice& voice : oneShots_) TheMixer().Stop(voice.id);
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
  const auto sounding = [](const Voice& voice) { return voice.endsAt > RealNow(); };
  return (main_ && !pausedAt_ && sounding(*main_)) || std::ranges::any_of(oneShots_, sounding);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
  // volume_ is left alone, so unmuting brings back the level set last, even one set while muted.
  muted_ = muted;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  const float volume = muted_ ? 0 : volume_;
  if (main_) TheMixer().SetVolume(main_->id, volume);
  for (const Voice& voice : oneShots_) TheMixer().SetVolume(voice.id, volume);
}

float ListenerVolume() { return TheMixer().listenerVolume(); }
void SetListenerVolume(float volume) { TheMixer().SetListenerVolume(volume); }

}  // namespace engine
