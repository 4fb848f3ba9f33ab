#include "foot/tool_dirt/scenes/leg_room.h"
#include "foot/tool_dirt/scenes/levels.h"

namespace foot::tool_dirt {

void BuildFingerBreakLevel(Scene& scene) { BuildLegRoom(scene, 6, 1); }
void BuildBoilsLevel(Scene& scene) { BuildLegRoom(scene, 7, 2); }
void BuildGlassLevel(Scene& scene) { BuildLegRoom(scene, 8, 3); }
void BuildThumbBreakLevel(Scene& scene) { BuildLegRoom(scene, 9, 0); }
void BuildPedicureLevel(Scene& scene) { BuildLegRoom(scene, 10, 1); }
void BuildPinLevel(Scene& scene) { BuildLegRoom(scene, 11, 2); }
void BuildBoneBreakLevel(Scene& scene) { BuildLegRoom(scene, 12, 3); }

}  // namespace foot::tool_dirt
