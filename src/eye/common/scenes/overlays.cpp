/*
 * Builds what the clinic's scenes have in common. ClinicCanvas comes first and lays down the sound
 * controller, the canvas and the fader. AddOverlays later adds the drop-down and the two popups,
 * and hands the popups and the fader to the level manager. The level-complete popup reports back
 * to that manager through its Done and Home events.
 */
#include "eye/common/scenes/overlays.h"

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"
#include "kit/kit.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"
#include "shell/scenes/wiring.h"

namespace eye {
namespace {

void AddSoundController(Scene& scene) {
  auto& sound = scene.Child("SoundController_Eye").Add<SoundController_Eye>();
  sound._blood_PressureSound = sound.AddSource("eye/blood_pressure");
  sound._doneEffectSound = sound.AddSource("eye/done");
  sound._gameplayMusicSound = sound.AddSource("eye/music");
  sound._goodJobWithChimeAndApplauseSound = sound.AddSource("eye/good_job");
  sound._tweezerSound = sound.AddSource("shell/tweezer_pick");
  sound._heartbeatSound = sound.AddSource("shell/heartbeat");
  sound._joystickDetectSound = sound.AddSource("eye/marker_locked");
  sound._laserSound = sound.AddSource("eye/laser");
  sound._lenseAttachSound = sound.AddSource("eye/lens_attach");
  sound._mom_Feet_TicklingSound = sound.AddSource("eye/giggle");
  sound._nuhuhSound = sound.AddSource("eye/nuh_uh");
  sound._ouch_FemaleSound = sound.AddSource("eye/ouch_girl");
  sound._ouch_MaleSound = sound.AddSource("eye/ouch_boy");
  sound._popoutSound = sound.AddSource("eye/pop_out");
  sound._popupSound = sound.AddSource("eye/popup");
  sound._showerSound = sound.AddSource("eye/shower");
  sound._splashBackgroundMusicSound = sound.AddSource("eye/menu_music");
  sound._tissueWipingSound = sound.AddSource("eye/tissue_wipe");
  sound._weldoneSound = sound.AddSource("eye/well_done");
  sound._wire_SnapSound = sound.AddSource("eye/wire_snap");
}

// Only the looks wait: the level is paid, and the pointer is shut out, from the first frame.
void DelayEntrance(Node& popup, float seconds) {
  // Child 0 is the shade and child 1 the panel. The shade's hit area covers the screen even while
  // its alpha is 0, which is what holds the pointer off during the wait.
  Node& shade = popup.ChildAt(0).WithHitArea(kScreenSize);
  shade.Add<CanvasGroup>(0);
  shade.Add<AlphaTweener>(0.f, 1.f, TweenerOptions{.time = 0.2f, .delay = seconds});
  // The panel starts to grow at the moment the shade starts to fade in. With seconds at 2, the
  // shade is full at 2.2.
  popup.ChildAt(1).Require<ScaleTweener>().options.delay = seconds;
}

}  // namespace

Node& ClinicCanvas(Scene& scene) {
  // The controller outlives the scene that made it, so a later scene must not build a second one.
  if (!SoundController_Eye::instance) AddSoundController(scene);
  Node& canvas = kit::Canvas(scene, kCanvasSize);
  shell::AddFadeImage(scene).Add<Fade_Eye>();
  return canvas;
}

SettingButtonsScript_Eye& AddSettingsDropDown(Node& canvas, const std::string& homeScene) {
  const kit::FoldOutParts corner =
      kit::SettingsFoldOut(kit::ScreenHolder(canvas, "DropDown"), kit::kTopRightButton);
  return shell::AddSettingsBar<SettingButtonsScript_Eye>(corner, homeScene, 0.92f);
}

void AddOverlays(Node& canvas, LevelManager& manager, const Ending& ending) {
  AddSettingsDropDown(canvas, kSelectionScene);
  auto& popup = shell::AddLevelCompletePopup(canvas, KitPatientFor(SelectedCharacter()));
  // GP_NO is read as the popup opens, not while the scene is being built.
  popup.onOpen.Add([] { kLevels.LogCompleted(Constants_Eye::GP_NO); });
  // Handed over as a function, so that the skill is not fixed here, before the level has been
  // passed.
  popup.skillLevel = LevelManager::AssigneDrSkill;
  // The bar starts well in, so that a first level's skill of nothing is not an empty bar.
  popup._skillsSlider->SetValue(3);
  popup.barDelay = 0.3f;
  popup.onDone.Add(manager, &LevelManager::DonePressed);
  popup.onHome.Add(manager, &LevelManager::GoHome);
  if (ending.coaching) popup.onOpen.Add(*ending.coaching, &Node::SetActive, false);
  // With the default of 0 the popup keeps its own entrance.
  if (ending.secondsOnShow > 0) DelayEntrance(*popup._completePopUp, ending.secondsOnShow);
  manager.popup = popup;
  manager.exit = shell::AddExitPopup(canvas);
  // The search starts from the canvas's parent, since ClinicCanvas adds the fader to the scene and
  // not to the canvas. ClinicCanvas has to run before this.
  manager._fade = canvas.Parent()->Descendant("Fader")->Require<Fade_Eye>();
}

}  // namespace eye
