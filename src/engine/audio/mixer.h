#pragma once

#include <map>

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
  // At a scene change: lets go of the sound of every clip that nothing holds, and of every other
  // that is not sounding and was not played in the scene just left. Modes keep their sound
  // controllers from scene to scene, and a device would otherwise hold every clip a mode has
  // played.
  void ReleaseStaleClips();

 private:
  std::filesystem::path FileOf(std::string_view clipName) const;

  const Assets& assets_;
  platform::Speaker* speaker_;
  float listenerVolume_ = 1;
  int lastVoice_ = 0;
  int scene_ = 0;
  // The scene in which each clip the speaker holds was last played.
  std::map<std::string, int, std::less<>> playedIn_;
};

}  // namespace engine
