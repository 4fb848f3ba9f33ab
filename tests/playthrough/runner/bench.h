#pragma once

#include <string>
#include <vector>

#include "engine/game.h"
#include "support/photographer.h"

namespace playthrough {

// Draws and times every frame, and after each one a floor frame of one full-screen picture alone,
// so that each floor is taken under the same load on the machine as the frame it is set against.
class Bench {
 public:
  Bench(Game& game, Photographer& camera);

  void Frame();
  // Menus and loading panels are cheap, and would flatter a level: once this has been called, only
  // the frames within levels count towards the percentiles.
  void SetInLevel(bool inLevel);
  // One JSON object, over this run and the script's earlier runs.
  std::string Report() const;

 private:
  struct Samples {
    std::vector<double> floors, frames, logic;
    double longestLoad = 0;
    double peakMegabytes = 0;
  };

  Game& game_;
  Photographer& camera_;
  const Picture floor_;  // held throughout, so that no scene change releases it
  Samples samples_;
  bool counting_ = true;
  bool sawLevel_ = false;
};

}  // namespace playthrough
