#pragma once

#include "dentist/common/fade_dentist.h"
#include "dentist/common/keys.h"
#include "dentist/common/setting_buttons.h"
#include "shell/popups/level_complete_popup.h"

namespace dentist {

// The canvas of any dentist scene. It makes sure of the sound controller, and has the scene's
// Fade_Dentist above it.
Node& ClinicCanvas(Scene& scene);

// All that lies over a level, so add it last: the pause button in the top left corner, the settings
// bar in the top right, and the popups. The one returned unlocks the next level, sends the event
// and pays when it is first shown, and its buttons lead out through the loading panel.
shell::LevelCompletePopup& AddLevelOverlays(Node& canvas, int patient = kPatient);

// The selection screen's bar, which fans out below and to the right of `place`.
SettingButtonsScript2& AddSettingsFan(Node& canvas, Vec2 place);

}  // namespace dentist
