#pragma once

#include "script/script.h"

namespace playthrough {

const Clinic& HospitalClinic();

// Taps the narration away, as every level begins with it.
void Listen(Player& player);
// Rubs `target` with the tool in the tray until `done`, `swing` to each side.
void Wipe(Player& player, const Thing& tool, const Thing& target, const Condition& done,
          Vec2 swing = {100, 0});

}  // namespace playthrough
