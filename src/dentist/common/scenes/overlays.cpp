/*
 * Puts together what the clinic's scenes have in common around their own content. A scene first
 * takes its canvas from here, which also brings the sound and the fade, and then adds either a
 * level's overlays or the selection screen's fan. The level complete popup is tied to progress
 * through its events: opening it stores the result, and its buttons leave for another scene.
 */
#include "dentist/common/scenes/overlays.h"

#include "dentist/common/progress.h"
#include "dentist/common/scenes/clinic_sound.h"
#include "kit/kit.h"
#include "shell/scene_names.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"
#include "shell/scenes/wiring.h"

namespace dentist {
namespace {

using kit::OnClick;
using shell::LevelCompletePopup;

// Shared by both bars, so that the Rate button, which is made separately, matches the other
// leaves.
constexpr float kLeafScale = 0.9f;

LevelCompletePopup& AddLevelComplete(Node& canvas, int patient) {
  LevelCompletePopup& popup = shell::AddLevelCompletePopup(canvas, patient);
  popup.onOpen.Add(UnlockGameplay);
  popup.onOpen.Add(RecordLevelCompleted);
  // Read while the scene is built, before this popup's opening unlocks anything, so GP_NO must
  // already hold the level.
  popup.skillLevel = AssigneDrSkill;
  // The bar starts well in, so that a first level's skill of nothing is not an empty bar.
  popup._skillsSlider->SetValue(3);
  popup.barDelay = 0.3f;
  popup.onDone.Add(popup, &LevelCompletePopup::LeaveFor, kSelectionScene);
  popup.onHome.Add(popup, &LevelCompletePopup::LeaveFor, shell::kHubScene);
  return popup;
}

}  // namespace

Node& ClinicCanvas(Scene& scene) {
  AddClinicSound(scene);
  Node& canvas = kit::Canvas(scene);
  shell::AddFadeImage(scene).Add<Fade_Dentist>();
  return canvas;
}

LevelCompletePopup& AddLevelOverlays(Node& canvas, int patient) {
  shell::AddSettingsBar<SettingButtonsScript>(kit::SettingsFoldOut(canvas, kit::kTopRightButton),
                                              kSelectionScene, kLeafScale);
  Node& pause = kit::RoundButton(canvas, "Pause", kit::icon::kPause).At(kit::kTopLeftButton);
  LevelCompletePopup& popup = AddLevelComplete(canvas, patient);
  // The panel shows him as he sits in the chair: in his striped shirt and the clinic's bib.
  if (Node* portrait = popup.node().Descendant("Portrait")) {
    portrait->image().picture = "dentist/faces/portrait_happy";
  }
  // The button is made before the popups, and its popup is built only here, in the same step that
  // binds the click.
  OnClick(pause).Add(shell::AddPausePopup(canvas), &shell::Pause::PauseClicked);
  shell::AddExitPopup(canvas);
  return popup;
}

SettingButtonsScript2& AddSettingsFan(Node& canvas, Vec2 place) {
  const kit::FoldOutParts parts = kit::SettingsFoldOut(canvas, place);
  Node& rate =
      kit::RoundButton(parts.root, "Rate", kit::icon::kStar, kit::Hue::Gold).Scaled(kLeafScale);
  // Rate was added after the gear and would lie over it; the gear must cover the leaves while they
  // are folded in.
  parts.settings.BringToFront();
  auto& bar = shell::AddSettingsBar<SettingButtonsScript2>(parts, shell::kHubScene, kLeafScale);
  // A quarter circle round the gear: straight down, diagonally (90 and 92 give about 129) and to
  // the right, all roughly 125 away.
  bar.foldOut->leaves = {{parts.home, {0, -125}}, {parts.music, {90, -92}}, {rate, {123, 0}}};
  OnClick(rate).Add(bar, &SettingButtonsScript2::RateButtonClick);
  return bar;
}

}  // namespace dentist
