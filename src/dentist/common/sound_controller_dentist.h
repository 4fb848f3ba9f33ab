/*
 * Gives the clinic one object through which all its sounds are played. Callers reach it through
 * `Sounds()` and name a moment, and the method picks the source and decides which switch, if any,
 * applies. Starting a sound may depend on a stored switch, but stopping one does not. The sources
 * are public because `AddClinicSound` fills them from outside, right after it adds the component.
 */
#pragma once

#include "shell/sound/sound_bank.h"

namespace dentist {

// The clinic's sounds. There is one for the whole run, and its music plays whenever it is on.
class SoundController_Dentist final : public shell::SoundBank {
 public:
  // Set through `KeepFirst` in `OnCreate`; `AddClinicSound` reads it to tell whether a controller
  // is still needed.
  static inline Ref<SoundController_Dentist> instance;

  // Does nothing while the music switch is off, so callers need not ask first.
  void PlayBgMusic() { PlayIfMusicOn(_bgMusic); }
  void StopBgMusic() { Stop(_bgMusic); }
  // These two also store the music switch.
  void DisableBgMusic();
  void EnableBgMusic();

  // Heard only while the effects switch is on.
  void PlayButtonTapSound() { PlayIfEffectsOn(_BtnButtonTap); }
  void PlayDoneEffectSound() { PlayIfEffectsOn(_doneEffect); }
  void PlayBP_CheckSound() { PlayIfEffectsOn(_BPcheckSound); }
  void PlayCatchingBugsSound() { PlayIfEffectsOn(_catchingBugs); }
  void PlayCharacterSelectionSound() { PlayIfEffectsOn(_characterSelection); }
  void PlayMedicineSound() { PlayIfEffectsOn(_medicine); }
  void PlayPopupWooshSound() { PlayIfEffectsOn(_popupWoosh); }
  void PlayPuttingSkullBackSound() { PlayIfEffectsOn(_puttingSkullBack); }
  void PlayPuttingTeethBackSound() { PlayIfEffectsOn(_puttingTeethBack); }
  void PlaySettingButtonClickedSound() { PlayIfEffectsOn(_settingsButtonClicked); }
  void PlaySpraySound() { PlayIfEffectsOn(_spray); }
  void PlayGoodJobSound() { PlayIfEffectsOn(_goodJob); }
  void PlayCreamSound() { PlayIfEffectsOn(_cream); }
  void PlayGermsKillingPuchukSound() { PlayIfEffectsOn(_killingGermsPuchuk); }
  void PlayToolBreakSound() { PlayIfEffectsOn(_toolBreakSound); }
  // Uses `_scratchSound`; `ScratchSound(bool)` further down uses the separate `scratchSound`.
  void PlayScratchSound() { PlayIfEffectsOn(_scratchSound); }

  // Likewise, and they go on until they are stopped.
  void PlayHeartbeatSound() { PlayIfEffectsOn(_heartbeat); }
  // Takes no notice of the effects switch, as do the other stops here, so a sound that is running
  // can be ended even if effects were turned off after it began.
  void StopHeartbeatSound() { Stop(_heartbeat); }
  void PlayLaserSound() { PlayIfEffectsOn(_laser); }
  void StopLaserSound() { Stop(_laser); }
  void PlayOxygenMaskSound() { PlayIfEffectsOn(_oxygenMask); }
  void StopOxygenMaskSound() { Stop(_oxygenMask); }
  void PlayTeethCleaningSound() { PlayIfEffectsOn(_teethCleaning); }
  void StopTeethCleaningSound() { Stop(_teethCleaning); }
  // Differs from `TeethFilling(bool)` in both source and rule: that one plays `teethFill` whatever
  // the effects switch says.
  void PlayTeethFillingSound() { PlayIfEffectsOn(_teethFilling); }
  void StopTeethFillingSound() { Stop(_teethFilling); }
  void PlayTeethBrushSound() { PlayIfEffectsOn(_teethBrush); }
  void StopTeethBrushSound() { Stop(_teethBrush); }
  void PlayWaterSuckingSound() { PlayIfEffectsOn(_waterSucking); }
  void StopWaterSuckingSound() { Stop(_waterSucking); }

  // Heard whatever the switches say.
  void PlayStitchSound() { Play(_stitch); }
  void PlayThempratureAttached() { Play(_tempAttached); }
  void PlayHeartbeatBeep() { Play(_heartBeatBeep); }
  void PlayTweezerPick() { Play(tweezerPick); }
  // The clink of `tweezerPlate`; the sliding dish in the next method is `tweezerPlateIn`.
  void PlayTweezerBugPlate() { Play(tweezerPlate); }
  void PlayTweezerPlateInOut() { Play(tweezerPlateIn); }
  void PlayTweezerBug() { Play(tweezerBug); }
  void PlayHoneyDrop() { Play(honeyDrop); }
  // One sound serves for taking a tooth out and for putting it in.
  void PlayTeethDetachedAttached() { Play(teethAD); }
  void PlayScrapPick() { Play(scrapPick); }
  void PlayTeethDrillEnd() { Play(teethDrillEnd); }
  // Borrows the drill's end sound, so it has no source of its own.
  void PlayMedicineBurst() { Play(teethDrillEnd); }
  void PlayInsectDeath() { Play(insectDeath); }
  void InjectionSuction() { Play(injectionSuction); }
  void SprayPick() { Play(sprayPick); }
  void PlayBrasesSound() { Play(braces); }
  // Only the first two vegetables have a sound.
  void PlayVegetableCutting(int vegetable);
  // From here on one method both starts and stops its sound: true plays it and false ends it. Each
  // call with true needs a later one with false.
  void TemperatureSound(bool on) { PlayOrStop(tempSound, on); }
  void Scanner(bool on) { PlayOrStop(scanner, on); }
  void PlayTeethDrill(bool on) { PlayOrStop(teethDrill, on); }
  void TeethFilling(bool on) { PlayOrStop(teethFill, on); }
  void MixingVeg(bool on) { PlayOrStop(mixingVeg, on); }
  void ScratchSound(bool on) { PlayOrStop(scratchSound, on); }

  // No operation plays `_injection`; the syringe is heard through `injectionSuction`.
  Source _bgMusic, _BPcheckSound, _BtnButtonTap, _catchingBugs, _characterSelection, _doneEffect,
      _heartbeat, _injection, _laser, _medicine, _oxygenMask, _popupWoosh, _puttingSkullBack,
      _puttingTeethBack, _settingsButtonClicked, _teethCleaning, _spray, _killingGermsPuchuk,
      _teethFilling, _teethBrush, _goodJob, _cream, _waterSucking, _toolBreakSound, _scratchSound,
      _tempAttached, tempSound, _heartBeatBeep, _stitch, scanner, tweezerPick, tweezerPlate,
      tweezerPlateIn, tweezerBug, honeyDrop, mixingVeg, teethAD, veg2, scrapPick, teethDrill,
      teethDrillEnd, scratchSound, teethFill, insectDeath, injectionSuction, sprayPick, braces;

 private:
  void OnCreate() override;
  // The music starts with the controller, with no call from a scene, provided the music switch is
  // on.
  void OnEnable() override { PlayBgMusic(); }
  void OnUpdate() override;
};

// Needs a living controller, since it dereferences `instance` directly. `ClinicCanvas` makes sure
// of one before it builds anything else.
inline SoundController_Dentist& Sounds() { return *SoundController_Dentist::instance; }

}  // namespace dentist
