/*
 * Builds the sound controller that the shell's scenes share. It makes one node, adds a source for
 * each sound and stores it in the controller's field for that sound, so that other code plays
 * sounds by field and only this list knows the asset names. The main menu and the hub both call
 * it, and whichever comes first does the work.
 */
#include "shell/scenes/fixtures.h"
#include "shell/sound/sound_controller.h"

namespace shell {

// A new sound needs a field in SoundController and a line here that fills it; without the line,
// this function leaves the field as it was.
void AddHubSound(Scene& scene) {
  // A controller that is already there keeps its node and sources, so a later scene adds no second
  // set.
  if (SoundController::_sc) return;
  auto& sound = scene.Child("SoundController").Add<SoundController>();
  sound._MainMenuBG = sound.AddSource("shell/menu_music");
  // The one asset name that is not spelled out here: it comes from SoundController, so change it
  // there.
  sound._bgMusic = sound.AddSource(SoundController::kHubMusic);
  sound._particlesEffect = sound.AddSource("shell/sparkle");
  sound._heartbeat = sound.AddSource("shell/heartbeat");
  sound._BtnButtonTap = sound.AddSource("shell/button_tap");
  sound._bandageSound = sound.AddSource("shell/bandage");
  sound._characterSelection = sound.AddSource("shell/character_selection");
  sound._cottonBudRubbingSound = sound.AddSource("shell/cotton_rub");
  sound._medicine = sound.AddSource("shell/medicine");
  sound._oxygenMask = sound.AddSource("shell/oxygen_mask");
  sound._popupWoosh = sound.AddSource("shell/popup_whoosh");
  sound._settingsButtonClicked = sound.AddSource("shell/settings_click");
  sound._goodJob = sound.AddSource("shell/good_job");
  sound._finalDoneButton = sound.AddSource("shell/final_done");
  sound._scissorCutting = sound.AddSource("shell/scissors");
  // Three injection sounds are easy to mix up: this one is the general injection, _lvl1Injection
  // is the catheter's and _lvl2Injection is the needle going in.
  sound._injectionInsertSound = sound.AddSource("shell/injection");
  sound._pyodine = sound.AddSource("shell/antiseptic");
  sound._stitchesSound = sound.AddSource("shell/stitch");
  sound._weldoneButtonTap = sound.AddSource("shell/well_done_tap");
  sound._toolbeginSound = sound.AddSource("shell/tool_begin");
  sound._screwTight = sound.AddSource("shell/screw_tighten");
  // The pump of the pressure gauge; _bpMax further down is the sound for full pressure.
  sound.bpClick = sound.AddSource("shell/pressure_pump");
  // A tool touching something, as opposed to _metalCollision below, which is a clink of metal.
  sound._collisionSound = sound.AddSource("shell/tool_contact");
  sound._jhilriwhoosh = sound.AddSource("shell/tray_whoosh");
  sound._plierCut = sound.AddSource("shell/plier_cut");
  sound._metalCollision = sound.AddSource("shell/metal_clink");
  sound._laser = sound.AddSource("shell/laser");
  sound._skinremove = sound.AddSource("shell/peel");
  sound._toolFound = sound.AddSource("shell/tool_found");
  sound._popupDown = sound.AddSource("shell/popup_down");
  sound._alarmSound = sound.AddSource("shell/alarm");
  sound._ambulancemoving = sound.AddSource("shell/ambulance_engine");
  sound._accident = sound.AddSource("shell/accident");
  sound._playTap = sound.AddSource("shell/play_tap");
  sound._ambSiren = sound.AddSource("shell/ambulance_siren");
  sound._spray = sound.AddSource("shell/spray");
  sound._tweezerPick = sound.AddSource("shell/tweezer_pick");
  // Of the three thermometer sounds this is the switching on; _tempIncrease goes with the rising
  // reading and _tempAlert with the alert.
  sound._tempSound = sound.AddSource("shell/thermometer_on");
  sound._stethoscopeFix = sound.AddSource("shell/stethoscope_fix");
  sound._bpMax = sound.AddSource("shell/pressure_full");
  sound._eatingCap = sound.AddSource("shell/swallow_capsule");
  sound._tempAlert = sound.AddSource("shell/temperature_alert");
  sound._tempIncrease = sound.AddSource("shell/temperature_rising");
  sound._lvl1Injection = sound.AddSource("shell/catheter_injection");
  sound._lvl2Injection = sound.AddSource("shell/needle_in");
  sound._clockTick = sound.AddSource("shell/clock_tick");
  sound._clockFinish = sound.AddSource("shell/clock_finish");
  sound._lvl1Pop = sound.AddSource("shell/close_up_pop");
  sound._balloonRel = sound.AddSource("shell/balloon_release");
  sound._lvl1PipeIn = sound.AddSource("shell/catheter_in");
  sound._lvl1PipeOut = sound.AddSource("shell/catheter_out");
  sound._balloonBlow = sound.AddSource("shell/balloon_blow");
  sound._sugerCheck = sound.AddSource("shell/sugar_prick");
  sound._sugerRead = sound.AddSource("shell/sugar_reading");
  // The last four are the patient's own sounds: breathing, a grunt, a murmur and an ouch.
  sound.BreathWhenOxygen = sound.AddSource("shell/breathing");
  sound.GruntOnHeartCheck = sound.AddSource("shell/patient_grunt");
  sound.Bp_Check_Emotions = sound.AddSource("shell/patient_murmur");
  sound.onBpCheckWrong = sound.AddSource("shell/patient_ouch");
}

}  // namespace shell
