#pragma once

#include "eye/common/level_manager.h"
#include "kit/patient_face.h"

namespace eye {

// Level 7, the trial lenses, and level 8, the frames.
class GamePlay4Manager final : public LevelManager {
 public:
  static constexpr int kLensLevel = 7, kGlassesLevel = 8;

  GamePlay4Manager() : LevelManager(kLensLevel, kGlassesLevel) {}

  void LensHappyExpression();
  void LensNormalExpression() { lensFace->SetMood(kit::Mood::Calm); }
  void LensPainExpression();
  // Counts a right lens. The second ends level 7.
  void SwitchToGlassesGamePlay();
  // Ends level 8, whether or not a frame is worn.
  void GlassesDoneButton();
  // Leaves for the patient carousel of the clinic's own start screens.
  void DoneHomeButton();
  // Unlocks the next level and opens the popup at once, and ends `Sec` seconds later.
  Routine ShowLevelCompletePopup(float Sec);
  // Shows nothing: the banner is up from the start.
  void ShowAd() { StartRoutine(&GamePlay4Manager::ShowBanner); }

  Ref<Node> lenseGO, glassesGO;  // all that belongs to each game
  Ref<kit::PatientFace> lensFace;
  std::array<std::string, 2> _strings;
  Ref<Text> _descriptiontext;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowGameOf(int level);
  Routine DoneHomeE();
  Routine ShowBanner() { co_await Seconds(1); }

  int correctLensCount = 0;
};

}  // namespace eye
