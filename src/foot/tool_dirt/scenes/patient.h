#pragma once

#include "engine/engine.h"

namespace foot::tool_dirt {

// The kit's colours of patient `patient` (0 to 3).
int SkinOf(int patient);
// The patient of leg level `level` (5 to 12): the four take turns.
constexpr int PatientOfLevel(int level) { return (level - 5) % 4; }

// The patient above the leg: four variants of whom `patient` is shown, with a GamePlayManager and
// a SlideCharacter on the node.
// A relaxed patient, as at the foot spa, waits calm rather than worried.
Node& AddPatient(Node& parent, int patient, bool relaxed = false);
// While the legs change, the patient's frame hops, whole and over `legs`, to the other corner
// through the room between them, never over a leg.
void CrossClearOfTheLegs(Node& patient, Node& legs);

}  // namespace foot::tool_dirt
