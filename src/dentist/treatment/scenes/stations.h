#pragma once

#include "dentist/treatment/scenes/treatment_room.h"

// Each adds its tools, their targets and their close-ups to the room.
namespace dentist {

void AddGumLevel(const TreatmentRoom& room);
void AddDecayLevel(const TreatmentRoom& room);
void AddStainLevel(const TreatmentRoom& room);
void AddSwellingLevel(const TreatmentRoom& room);
void AddGermLevel(const TreatmentRoom& room);
void AddBracesLevel(const TreatmentRoom& room);
void AddTartarLevel(const TreatmentRoom& room);

// Suction and oxygen, which every level has.
void AddFreeTools(const TreatmentRoom& room);
// Once `mended` is raised he swallows: the water in his mouth shrinks away and stays away, though
// its refill may still be under way.
void DryMouthOn(Event& mended, const TreatmentRoom& room);
// The hidden popup in which the toothpaste is mixed. It makes `brush` pulse when that is done.
Node& AddPastePanel(const TreatmentRoom& room, DragTool& brush);

}  // namespace dentist
