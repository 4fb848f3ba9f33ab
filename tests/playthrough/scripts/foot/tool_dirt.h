#pragma once

#include "script/script.h"

// What the eight leg levels' scripts share.
namespace playthrough::tool_dirt {

// Waits for the tool to lie pulsing in its tray, and picks it up.
void TakeUp(Player& player, const std::string& tool);
// Rubs every dirt of that name on the leg until none is left.
void RubAll(Player& player, const std::string& tool, const std::string& dirts, float swing = 130);
// Brings the tool to each dirt of that name in turn, and holds it there until the dirt is done.
void TreatEach(Player& player, const std::string& tool, const std::string& dirts);
// The leg in view, "LeftLeg" or "RightLeg", has come to rest.
void AwaitLeg(Player& player, const std::string& leg);

// The levels' scripts, loaded straight into their scene.
void PlayGerms(Player& player);

}  // namespace playthrough::tool_dirt
