#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <SDL_mixer.h>

namespace platform {

// 0 to 1 as the device's volume.
inline int MixerLevel(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// The device's one stream of music, for the speaker's voices of music. It holds one piece at a
// time, streamed from its file; a voice that another piece displaced keeps where it was and
// nothing else, and reads its file again if it is resumed. Needs the device open.
class Jukebox {
 public:
  Jukebox() = default;
  Jukebox(const Jukebox&) = delete;
  Jukebox& operator=(const Jukebox&) = delete;
  ~Jukebox() { Unload(); }

  struct Tune {
    int voice = 0;
    std::filesystem::path file;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    double at = 0;  // seconds in, when it was displaced
  };

  // False if the file cannot be read.
  bool Play(Tune tune);
  void Stop(int voice);
  void SetPaused(int voice, bool paused);
  void SetVolume(int voice, float volume);
  void SetSuspended(bool suspended);
  // The device's master volume leaves music alone, so it is applied here.
  void SetMasterVolume(float volume);
  bool IsSounding(const std::filesystem::path& file) const;
  void Release(const std::filesystem::path& file);

 private:
  bool IsCurrent(int voice) const { return current_ && current_->voice == voice; }
  bool Load(const std::filesystem::path& file);
  void Unload();
  void ApplyVolume() const;
  void ApplyPause() const;

  Mix_Music* music_ = nullptr;
  std::filesystem::path file_;   // music_'s
  std::optional<Tune> current_;  // the voice in the stream
  std::vector<Tune> displaced_;
  float master_ = 1;
  bool suspended_ = false;
};

}  // namespace platform
