#pragma once

#include "heart/common/settings_button.h"
#include "heart/common/sp_bar.h"
#include "heart/common/sp_slowdown.h"
#include "shell/popups/level_complete_popup.h"
#include "shell/tween_player.h"

namespace heart {

// The canvas of any heart scene. It makes sure of the hub's sound controller and fader.
Node& ClinicCanvas(Scene& scene);

// Her faces while awake: the ward's, but she winces, bravely, where the ward's child would cry.
inline constexpr const char* kBraveFaces = "heart/brave";
// The head of a patient under anaesthetic, as kit::PatientHead gives it, but whatever her mood
// her eyes stay shut: pleased, she smiles in her sleep.
Node& SleeperHead(Node& parent, int patient);

// The nurse's word on what the matter is. It waits out of sight at height `y`.
struct NurseNote {
  Text& words;
  PositionTweener& slideIn;
  shell::TweenPlayer& shrinkAway;
};
NurseNote AddNurseNote(Node& canvas, float y);

// These go over the patient and the tools, in this order, and shell::AddExitPopup over them.
SP_Bar& AddProgressBar(Node& canvas);
SP_Slowdown& AddSlowdownWarning(Node& canvas);
// The pause button, its popups, and the settings corner.
SettingsButton& AddLevelHud(Node& canvas);
// Opening it stores the progress and pays. The level gives it `onDone` and `onHome`.
shell::LevelCompletePopup& AddLevelComplete(Node& canvas, int patient);

// The gear in the bottom left corner, with home and music folded behind it.
SettingsButton& AddSettingsCorner(Node& canvas, const std::string& homeScene);

}  // namespace heart
