#pragma once

#include "eye/common/level_manager.h"
#include "eye/common/setting_buttons_script_eye.h"

namespace eye {

inline constexpr Vec2 kCanvasSize{1080, 1920};

// What every scene begins with: the sound controller if there is none yet, a canvas of
// kCanvasSize, and above it the scene's fader.
Node& ClinicCanvas(Scene& scene);

// In the top right corner. Open, it covers x > 340 and y > 300.
SettingButtonsScript_Eye& AddSettingsDropDown(Node& canvas, const std::string& homeScene);

// How a level makes way for its level-complete popup.
struct Ending {
  Node* coaching = nullptr;  // the nurse and the hand, who leave as it opens
  float secondsOnShow = 0;   // for which the cure stays in view before the panel comes in
};

// What every level ends with: the drop-down, the level-complete popup with its loading panel, and
// the exit popup. They and the fader are connected to the manager.
void AddOverlays(Node& canvas, LevelManager& manager, const Ending& ending = {});

}  // namespace eye
