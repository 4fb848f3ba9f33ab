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
// The patient's frame stays whole in its corner, over `legs`, while they change, and hops across
// the top of the bed to the other corner once the coming leg lies in its place.
void CrossOnceTheLegIsIn(Node& patient, Node& legs);

}  // namespace foot::tool_dirt
