/*
 * Records what the game asks of its speaker in a map of voices by id, plus the master volume and
 * suspension, for tests to read. Clips are known by file stem, so a file ding.ogg is heard as
 * ding.
 */
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/speaker.h"

// Keeps every voice sounding until it is stopped.
class FakeSpeaker final : public platform::Speaker {
 public:
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    bool paused = false;
  };

  // Goes by id, not by order of playing, and repeats a clip that several voices play.
  std::vector<std::string> Heard() const {
    std::vector<std::string> clips;
    for (const auto& [id, voice] : voices) {
      if (!suspended && !voice.paused && voice.volume * master > 0) clips.push_back(voice.clip);
    }
    return clips;
  }

  bool Play(int id, const std::filesystem::path& file, float volume, bool loop) override {
    voices[id] = {file.stem(), volume, loop};
    loaded.insert(file.stem());
    return true;
  }
  void Stop(int id) override { voices.erase(id); }
  // Unlike Stop, this and SetVolume throw std::out_of_range for an id with no voice.
  void SetPaused(int id, bool paused) override { voices.at(id).paused = paused; }
  void SetVolume(int id, float volume) override { voices.at(id).volume = volume; }
  void SetSuspended(bool on) override { suspended = on; }
  void SetMasterVolume(float volume) override { master = volume; }
  // Counts paused, muted and suspended voices too, unlike Heard.
  bool IsSounding(const std::filesystem::path& file) const override {
    return std::ranges::any_of(voices,
                               [&](const auto& voice) { return voice.second.clip == file.stem(); });
  }
  void Release(const std::filesystem::path& file) override { loaded.erase(file.stem()); }

  std::map<int, Voice> voices;
  std::set<std::string> loaded;
  bool suspended = false;
  float master = 1;
};
