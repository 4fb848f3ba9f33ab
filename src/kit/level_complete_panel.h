#pragma once

#include "engine/engine.h"

namespace kit {

inline constexpr float kFullBar = 7;

// Showing the root is enough: the panel springs in and confetti falls.
struct LevelCompleteParts {
  Node& root;  // hidden
  Node& shade;
  Node& panel;
  Image& patient;
  Text& coinText;   // "0"
  Node& coinBurst;  // hidden; throws coins while shown
  Slider& skill;    // both from 0 to kFullBar
  Slider& dedication;
  Node& video;
  Node& home;  // home and done have no size until their tweeners are enabled
  Node& done;
  ScaleTweener& homePopIn;
  ScaleTweener& donePopIn;
};

// How far the buttons and the card's foot rise once the video button has gone, into its row.
inline constexpr float kVideoRowHeight = 134;

LevelCompleteParts LevelCompletePanel(Node& parent, int patient, int videoCoins = 100);

}  // namespace kit
