#pragma once

#include "kit/popup.h"
#include "shell/popups/exit.h"
#include "shell/popups/level_complete_popup.h"
#include "shell/popups/pause.h"
#include "shell/popups/quit_btn.h"

namespace shell {

// Each builds a hidden popup, with its buttons bound, on a canvas of either size. Add them after
// what they must cover. The button that opens one is the scene's own.

Exit& AddExitPopup(Node& canvas);
QuitBtn& AddQuitPopup(Node& canvas);
Pause& AddPausePopup(Node& canvas);
PauseBtn& AddPauseBtnPopup(Node& canvas, const std::string& homeScene);

// With a loading panel of its own above it. The scene gives it `onDone` and `onHome`.
LevelCompletePopup& AddLevelCompletePopup(Node& canvas, int patient);

// The look of the exit and quit popups, with nothing bound.
kit::QuestionParts LeaveQuestion(Node& parent, std::string name);

}  // namespace shell
