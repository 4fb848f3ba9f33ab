#pragma once

#include "engine/engine.h"

namespace heart {

// Level 4: the anaesthetic, the incision, and the ribs lifted off.
void BuildChestOpening(Scene& scene);
// Level 5: the chest spread, the membranes and lungs drawn aside, and the heart cut free.
void BuildHeartFreeing(Scene& scene);
// Level 9: the new heart, and everything put back.
void BuildTransplant(Scene& scene);

}  // namespace heart
