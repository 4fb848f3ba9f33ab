#pragma once

#include <filesystem>

#include "engine/engine.h"

namespace app {

// Every scene of the game.
SceneCatalogue Catalogue();

// Beside the program in a build folder, or under share/ in an installed one.
std::filesystem::path AssetFolder();

}  // namespace app
