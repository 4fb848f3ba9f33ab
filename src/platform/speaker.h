#pragma once

#include <filesystem>
#include <memory>

namespace platform {

// The audio device. The caller numbers the voices; one that has ended is ignored.
//
// A WAV file is decoded whole and held. An Ogg Vorbis file is music: streamed from the file and
// decoded as it plays, one piece at a time. A piece played over another that is paused or playing
// lets the first go, and the first comes back where it was if its voice is resumed.
class Speaker {
 public:
  // Throws if there is no device.
  static std::unique_ptr<Speaker> Open();
  virtual ~Speaker() = default;

  // False if the file cannot be read. It stays loaded until it is released (or, for music, until
  // another piece is played).
  virtual bool Play(int voice, const std::filesystem::path& file, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Holds every voice, apart from its own pause.
  virtual void SetSuspended(bool suspended) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  // Whether a voice of the file is playing or paused.
  virtual bool IsSounding(const std::filesystem::path& file) const = 0;
  virtual void Release(const std::filesystem::path& file) = 0;
};

}  // namespace platform
