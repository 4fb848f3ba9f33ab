#pragma once

#include <functional>

#include "engine/engine.h"

namespace shell {

// The two things that last the whole run. Each does nothing if it is there already, so call them
// in any scene that needs SoundController::_sc or Fade::_Fade, and it can be loaded on its own.
void AddHubSound(Scene& scene);
void AddHubFader(Scene& scene);

// A dark full-screen image that blocks the pointer, for a Fader. Add it after the scene's canvas.
Node& AddFadeImage(Scene& scene);
// Makes `cover` the curtain that fades hide the screen behind: a wallpaper that blocks the pointer,
// with a badge in the middle that clears ahead of it as the curtain fades. `shown` tells how far
// the curtain covers the screen, by default its wallpaper's own alpha. Gives the wallpaper.
Image& DressAsCurtain(Node& cover, std::function<float()> shown = {});

}  // namespace shell
