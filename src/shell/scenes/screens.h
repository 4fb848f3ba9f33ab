#pragma once

#include "engine/engine.h"

namespace shell {

void BuildSplash(Scene& scene);
void BuildMainMenu(Scene& scene);
void BuildHub(Scene& scene);

}  // namespace shell
