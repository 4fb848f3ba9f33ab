#pragma once

#include "engine/engine.h"

namespace kit {

// An ambulance hurrying past the hospital. It starts hidden, fits itself to the canvas, swallows
// the pointer, and moves even while the game is paused.
Node& LoadingPanel(Node& parent, std::string name = "Loading");
// Adds a progress bar to a loading panel, and gives its fill.
Image& LoadingProgress(Node& loadingPanel);

}  // namespace kit
