#pragma once

#include "dentist/treatment/scenes/treatment_room.h"

namespace dentist {

// Each adds the tweezers, three things stuck in the mouth, and the dish for them.
void AddLeafTweezers(const TreatmentRoom& room, Vec2 place);
void AddWoodTweezers(const TreatmentRoom& room, Vec2 place);

}  // namespace dentist
