#pragma once

#include "script/script.h"

// What the eight leg levels' scripts share.
namespace playthrough::tool_dirt {

// Waits for the tool to lie pulsing in its tray, and picks it up.
void TakeUp(Player& player, const std::string& tool);
// Rubs every dirt of that name on the leg until none is left.
void RubAll(Player& player, const std::string& tool, const std::string& dirts);
// Brings the tool to each dirt of that name in turn, and holds it there until the dirt is done.
void TreatEach(Player& player, const std::string& tool, const std::string& dirts);
// The syringe sticks in each boil, and a tap draws it out.
void DrawEach(Player& player, const std::string& boils);
// The leg in view, "LeftLeg" or "RightLeg", has come to rest.
void AwaitLeg(Player& player, const std::string& leg);
// The x-ray, and the tools of the bone-break panel that it opens.
void MendBone(Player& player, bool chips, bool setsBone);

// Each level, from its scene's first frame to the popup.
void PlayGerms(Player& player);
void PlayFingerBreak(Player& player);
void PlayBoils(Player& player);
void PlayGlass(Player& player);
void PlayThumbBreak(Player& player);
void PlayPedicure(Player& player);
void PlayPin(Player& player);
void PlayBoneBreak(Player& player);

}  // namespace playthrough::tool_dirt
