#pragma once

#include <filesystem>

#include "engine/engine.h"

namespace app {

struct Options {
  std::filesystem::path dataFolder;
  bool fullscreen = false;
  bool debugKeys = false;
};

// Plays the game in a window until it quits.
void PlayOnDesktop(const Options& options);

}  // namespace app
