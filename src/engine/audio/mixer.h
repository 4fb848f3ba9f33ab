#pragma once

#include "engine/assets.h"
#include "platform/speaker.h"

namespace engine {

// Passes the sources' voices on to the speaker, if there is one.
class Mixer {
 public:
  Mixer(const Assets& assets, platform::Speaker* speaker) : assets_(assets), speaker_(speaker) {}

  int Play(const Clip& clip, float volume, bool loop);
  void Stop(int voice);
  void SetPaused(int voice, bool paused);
  void SetVolume(int voice, float volume);
  void SetSuspended(bool suspended);
  void SetListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }
  void ReleaseUnusedClips();

 private:
  std::filesystem::path FileOf(std::string_view clipName) const;

  const Assets& assets_;
  platform::Speaker* speaker_;
  float listenerVolume_ = 1;
  int lastVoice_ = 0;
};

}  // namespace engine
