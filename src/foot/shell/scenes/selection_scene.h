#pragma once

#include "engine/engine.h"

namespace foot {

void BuildSelection(Scene& scene);

// A title of one node a letter, whose letters hop one after another.
Node& AddHoppingTitle(Node& parent, std::string_view text);

}  // namespace foot
