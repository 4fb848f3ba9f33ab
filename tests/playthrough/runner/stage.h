#pragma once

#include "runner/bench.h"
#include "runner/options.h"
#include "runner/watchman.h"
#include "script/script.h"

namespace playthrough {

// One run of the real game, with whatever is watching it.
class Stage {
 public:
  Stage(const Options& options, const Journey& journey, int run);

  void Frame();
  void Shot(const std::string& label);
  void SetInLevel(bool inLevel);
  // Under --bench, the frames that count, with pictures and checks as they were.
  void SetTimed(bool timed);
  // Into the benchmark's report, if there is one.
  void NoteMemory(std::string label);
  // Prints the benchmark, if there is one.
  void Finish();

  bool inLevel() const { return inLevel_; }
  bool draws() const { return camera_.has_value(); }
  Game& game() { return game_; }
  // Suspended frames too.
  std::int64_t frames() const { return frames_; }

 private:
  // Throws when more of the screen than the options allow shows the camera's bare background,
  // unless the whole screen is one colour, as under a fade.
  void CheckPainted();

  const Options& options_;
  int run_;
  Game game_;
  std::optional<Photographer> camera_;
  std::optional<Bench> bench_;
  Watchman watchman_;
  std::int64_t frames_ = 0;
  std::int64_t lastShotFrame_ = 0;
  int shots_ = 0;
  bool inLevel_ = false;
  bool sawLevel_ = false;
};

}  // namespace playthrough
