#pragma once

#include "engine/engine.h"

namespace services {

// Makes the facade, its managers and dialogs, and the ad cards. They last for the whole run and
// draw above every scene. Call it once, from the builder of the start scene.
void BuildServices(Scene& scene, std::string startScene = "Splash",
                   std::string mainMenuScene = "MainMenu");

}  // namespace services
