#pragma once

#include "engine/engine.h"

namespace shell {

// In real time, since a popup stops the game's clock.
inline void ScalePanel(Node& panel, float scale, float seconds) {
  ScaleTo(panel, Uniform(scale), {.time = seconds, .ease = Ease::Linear, .clock = Clock::Real});
}

// A popup's first child is its shade, and its second the panel.
inline Node& PanelOf(Node& popup) { return popup.ChildAt(1); }

}  // namespace shell
