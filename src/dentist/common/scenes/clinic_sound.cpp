/*
 * Builds the clinic's one sound controller and gives each of its sources a clip. The controller's
 * play and stop methods work on these fields, so a source left out here would leave its method
 * with nothing to play. Some clips come from the shell's folder and the rest from the clinic's
 * own.
 */
#include "dentist/common/scenes/clinic_sound.h"

#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

void AddClinicSound(Scene& scene) {
  // Each clinic scene calls this through `ClinicCanvas`, so from the second scene on the
  // controller is found here and no second set of sources is made.
  if (SoundController_Dentist::instance) return;
  auto& sound = scene.Child("SoundController_Dentist").Add<SoundController_Dentist>();
  sound._bgMusic = sound.AddSource("dentist/music");
  sound._BPcheckSound = sound.AddSource("shell/pressure_pump");
  sound._BtnButtonTap = sound.AddSource("shell/button_tap");
  // Field and clip names often differ; the methods go by the field, so a clip can be changed here
  // without touching a caller.
  sound._catchingBugs = sound.AddSource("dentist/splinter_pluck");
  sound._characterSelection = sound.AddSource("shell/character_selection");
  sound._doneEffect = sound.AddSource("dentist/done");
  sound._heartbeat = sound.AddSource("dentist/heartbeat");
  sound._injection = sound.AddSource("shell/injection");
  sound._laser = sound.AddSource("dentist/scaler");
  sound._medicine = sound.AddSource("shell/medicine");
  sound._oxygenMask = sound.AddSource("dentist/oxygen_mask");
  sound._popupWoosh = sound.AddSource("shell/popup_whoosh");
  sound._puttingSkullBack = sound.AddSource("dentist/jaw_set");
  sound._puttingTeethBack = sound.AddSource("dentist/tooth_set");
  sound._settingsButtonClicked = sound.AddSource("shell/settings_click");
  sound._teethCleaning = sound.AddSource("dentist/polisher");
  sound._spray = sound.AddSource("shell/spray");
  sound._killingGermsPuchuk = sound.AddSource("dentist/squelch");
  sound._teethFilling = sound.AddSource("dentist/filling_tool");
  sound._teethBrush = sound.AddSource("dentist/brush");
  sound._goodJob = sound.AddSource("dentist/good_job");
  sound._cream = sound.AddSource("dentist/cream");
  sound._waterSucking = sound.AddSource("dentist/water_suction");
  sound._toolBreakSound = sound.AddSource("dentist/tool_break");
  // Not the same source as `scratchSound` below: this one obeys the effects switch, while that one
  // is turned on and off by `ScratchSound`.
  sound._scratchSound = sound.AddSource("dentist/scratch");
  sound._tempAttached = sound.AddSource("shell/thermometer_on");
  sound.tempSound = sound.AddSource("shell/temperature_rising");
  sound._heartBeatBeep = sound.AddSource("dentist/monitor_beep");
  sound._stitch = sound.AddSource("shell/stitch");
  sound.scanner = sound.AddSource("dentist/scanner");
  // Easily mixed up with `tweezerBug`, whose clip is the one called tweezer_pick.
  sound.tweezerPick = sound.AddSource("dentist/tweezers_lift");
  sound.tweezerPlate = sound.AddSource("shell/metal_clink");
  sound.tweezerPlateIn = sound.AddSource("dentist/dish_slide");
  sound.tweezerBug = sound.AddSource("shell/tweezer_pick");
  sound.honeyDrop = sound.AddSource("dentist/honey_drop");
  sound.mixingVeg = sound.AddSource("dentist/stirring");
  sound.teethAD = sound.AddSource("dentist/tooth_pop");
  sound.veg2 = sound.AddSource("dentist/vegetable_chop");
  // Heard in two places: `PlayScrapPick` and the cutting of vegetable 1. Vegetable 2 has `veg2`.
  sound.scrapPick = sound.AddSource("dentist/scrape_chop");
  sound.teethDrill = sound.AddSource("dentist/drill");
  // Also serves `PlayMedicineBurst`, so another clip here changes both moments.
  sound.teethDrillEnd = sound.AddSource("dentist/break_through");
  sound.scratchSound = sound.AddSource("dentist/scraping");
  sound.teethFill = sound.AddSource("dentist/fill_cavity");
  sound.insectDeath = sound.AddSource("dentist/germ_defeated");
  sound.injectionSuction = sound.AddSource("dentist/syringe_suction");
  sound.sprayPick = sound.AddSource("dentist/spray_shake");
  sound.braces = sound.AddSource("dentist/braces");
}

}  // namespace dentist
