#pragma once

#include "engine/engine.h"

namespace foot {

// Level 4: a bandaged foot whose big toe came off; cut the bandage, put the toe back, mend its
// five veins under the magnifier, and spray.
void BuildSurgery4(Scene& scene);

}  // namespace foot
