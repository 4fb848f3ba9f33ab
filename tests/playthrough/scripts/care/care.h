#pragma once

#include "script/script.h"

namespace playthrough::care {

// The tools stand this far above the finger, in screen pixels; the magnet's grip is at the finger.
inline constexpr Vec2 kAbove{0, 90};

// The hub sells the game on its own card, which opens the level straight away.
const Clinic& CareGame();

// From the patient card to the first tool.
void Start(Player& player);
// Waits for a tool to come in and to be ready; `look` is the part that shows it.
void AwaitTool(Player& player, const std::string& tool, const std::string& look = "Look");
// Puts the finger where it holds the tool's tip over `at`, a point on the screen.
void PressOver(Player& player, const std::string& tool, Vec2 at);
// Strokes the tool across each of `targets` that is still there, one touch each.
void Sweep(Player& player, const std::string& tool, const std::string& targets);

// Each tool's turn, from its coming in to its going, which `next` tells.
void Lather(Player& player, const Condition& next);
void Rinse(Player& player, const Condition& next);
void Shave(Player& player, const Condition& next);
void Clip(Player& player, const Condition& next);
void Scrub(Player& player, const Condition& next);
void Squeeze(Player& player, const Condition& next);
void PullOut(Player& player, const std::string& picker, const std::string& piece,
             const Condition& next);

// The hand: a flick of the clippers takes the long nail; the cream rubs the dry skin away.
void ClipNail(Player& player, const Condition& next);
void Cream(Player& player, const Condition& next);

// A made-up level: whichever tools come, in the order they come.
void PlayWhatComes(Player& player);

// The end of a level: the last tool has gone and the panel is coming.
Condition Done(const std::string& tool);

// On the complete panel: the share button writes the latest picture into the cache folder.
void Share(Player& player);

}  // namespace playthrough::care
