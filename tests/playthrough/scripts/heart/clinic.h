#pragma once

#include <list>

#include "script/script.h"

namespace playthrough {

const Clinic& HeartClinic();

// Registers a level once for each patient: "heart/1", then "heart/1-patient2" and so on.
std::list<Level> WithEveryPatient(int level, const Play& play);

}  // namespace playthrough
