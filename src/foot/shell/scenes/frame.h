#pragma once

#include "foot/shell/game_manager.h"
#include "foot/shell/hint_controller.h"
#include "foot/shell/last_popup.h"
#include "foot/shell/sound_controller_foot.h"
#include "foot/shell/tool_controller_script.h"
#include "foot/shell/ui.h"
#include "kit/patient_face.h"
#include "shell/tween_player.h"

namespace foot {

// The clinic's canvas, on which the pictures are drawn to scale.
inline constexpr Vec2 kCanvasSize{1080, 1920};
// The tray's middle once it has come in.
inline constexpr Vec2 kTrayPlace{0, -650};

// A foot scene's canvas, with its sound controller. Add the rest in drawing order.
Node& FootCanvas(Scene& scene);
// Back, and the settings button with home and music on its bar.
UI& AddInGameButtons(Node& canvas);

// What every level scene is built on. The level draws its foot in `stage`, puts its tools in
// `tray` (the first one active, the others hidden) and its hints where they point.
struct LevelFrame {
  Node& canvas;
  Node& stage;
  Node& tray;
  ToolControllerScript& toolController;
  HintController& hintController;
  GameManager& gameManager;
  Ref<LastPopup> popup;  // none in a level's first scene when the level goes on in another
};

// The level-complete panel that `popup` scales up: the patient, happy, and a button that closes it.
Node& AddFinishPanel(Node& parent, LastPopup& popup, int kitPatient);

// With the buttons, the level-complete popup for `level` and the exit popup over the stage.
LevelFrame AddLevelFrame(Scene& scene, int level, bool withPopup = true);

// The treatment room behind the foot, a little larger than the screen so that a shake of the stage
// shows no bare edge.
Node& AddRoom(LevelFrame& frame);
// The patient whom the selection showed, in a frame at the top left of the stage: worried while
// the foot is treated, happy once the level is done. A level may cheer the face up sooner, as
// its last touch goes on.
kit::PatientFace& AddPatientPortrait(LevelFrame& frame);
// The patient in the portrait gets sleepy and falls asleep once `button` is pressed, so that the
// operation it leads to opens on him asleep.
void DozeOffWhenPressed(Node& button, kit::PatientFace& face);
// The patient in the portrait sleeps, with little z's rising beside him, and nothing the tools do
// makes him wince, until a level's end wakes him up happy.
void FallAsleep(LevelFrame& frame, kit::PatientFace& face);

// The shade behind a close-up: it dims the foot but not the blanket, on which the tray with the
// close-up's tool lies. Hidden.
Node& AddCloseUpShade(Node& stage, std::string name);
// A blanket over the shin below the heel, on which the tray rests.
void AddBlanket(LevelFrame& frame);

// A shake of the stage, for the tools that jolt the foot as they pull.
shell::TweenPlayer& StageShake(LevelFrame& frame);

// A hint hand whose fingertip taps at the node, its hand below and to the right of it, or
// `fromTheLeft`, mirrored, for a place whose right has the patient's frame below it.
Node& TapHint(Node& parent, Vec2 place, bool fromTheLeft = false);
// A ring round the place a tool goes, hidden until the tool is held.
Node& RingHint(Node& parent, Vec2 place, float radius);
// The curtain that a level's first scene comes in from, as every scene of the game does: the
// game's navy wallpaper with its patched heart, clearing in two seconds. Add it last, over all.
void AddLevelCurtain(Scene& scene);

// The nurse in the bottom left corner of the clinic's screens, who blinks.
Node& AddBlinkingNurse(Node& screen);

}  // namespace foot
