#pragma once

#include <list>

#include "script/script.h"

namespace playthrough {

const Clinic& HeartClinic();

Condition HandedOver(const Thing& tool);
// Waits for the tool and brings it to its target, whose child it becomes as it lands.
void Place(Player& player, const Thing& tool, const std::string& target);

// Registers a level once for each patient: "heart/1", then "heart/1-patient2" and so on.
std::list<Level> WithEveryPatient(int level, const Play& play);

}  // namespace playthrough
