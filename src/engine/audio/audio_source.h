#pragma once

#include <optional>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace engine {

// Plays clips. It is silent while it is disabled or its node is inactive, and it answers from the
// clip's length and the real clock, so the game is the same with no audio device.
class AudioSource final : public Component {
 public:
  // Loops if the clip was made to.
  explicit AudioSource(Clip clip = {}) : clip(clip), loop(clip.Loops()) {}

  // From the start, or from where it was paused.
  void Play();
  // Over whatever else the source is playing, paused or not.
  void PlayOneShot(const Clip& shot);
  // Both cut the one-shots that are sounding; Play resumes only the source's own clip.
  void Pause();
  void Stop();
  bool IsPlaying() const;

  void SetVolume(float volume);
  void SetMuted(bool muted);

  Clip clip;
  bool loop;
  bool playOnEnable = false;

 private:
  struct Voice {
    int id;
    Clip clip;
    double endsAt;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
  Voice Begin(const Clip& sound, bool looping);
  void CutOneShots();
  void ApplyVolume();

  std::optional<Voice> main_;
  std::optional<double> pausedAt_;
  std::vector<Voice> oneShots_;
  float volume_ = 1;
  bool muted_ = false;
};

// Scales every sound in the game.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace engine
