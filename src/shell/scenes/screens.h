#pragma once

#include "engine/engine.h"

namespace shell {

void BuildSplash(Scene& scene);
// Holds the main menu's largest pictures, so that they are decoded before it comes.
void MainMenuAhead(Node& parent);
void BuildMainMenu(Scene& scene);
void BuildHub(Scene& scene);

}  // namespace shell
