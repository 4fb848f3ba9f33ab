#pragma once

#include "script/script.h"

namespace playthrough {

const Clinic& DentistClinic();

// Takes an any-time tool to its place on him and waits for it to come home.
void UseFreeTool(Player& player, const Thing& tool, const Thing& target);
// Oxygen, then suction: a rinse between steps, after which his tongue stays dry for a good while.
void RinseAndBreathe(Player& player);
// The same, but whatever of it is left once `overtaken` holds is skipped.
void RinseAndBreathe(Player& player, const Condition& overtaken);

}  // namespace playthrough
