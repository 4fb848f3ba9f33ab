/*
 * Leads the operation levels from their first tool or popup to the change of scene.
 * Constans::GP_NO picks the level's course and Constans::CHAR_NO the patient. Between tools,
 * EnableTool sends the tray out of sight and then either ends the level or hands over to the next
 * tool, while ShowTheWay and NotePickUp start and end the pointing hand. DoneClick records the
 * progress and leaves the scene.
 */
#include "heart/transplant/hs_tools.h"

#include "heart/common/constans.h"
#include "heart/common/progress.h"
#include "heart/common/sounds.h"
#include "services/gameplay_ads.h"
#include "shell/fade.h"
#include "shell/keys.h"
#include "shell/scene_names.h"

namespace heart {
namespace {

constexpr int kFirstLevel = 4;

}  // namespace

void HS_Tools::OnStart() {
  ToolSequencer::OnStart();
  LogDebug("Constans.GP_NO  --------- {}", Constans::GP_NO);
  CallAfter(0.8f, &HS_Tools::OpenSurgery);
}

void HS_Tools::OpenSurgery() {
  const auto beginWith = [this](int firstTool) {
    _blackShadowRUN->SetActive(false);
    EnableTool(firstTool);
  };
  const int level = Constans::GP_NO;
  LogDebug("Constans.GP_NO : {}", level);
  if (level == 4) beginWith(0);
  if (level == 5) beginWith(4);
  // These levels raise the popup event and leave the shadow as it is, since only beginWith hides
  // it here.
  if (level >= 6 && level <= 8) OpenPopup();
  if (level == 9) beginWith(8);
}

void HS_Tools::EnableTool(int index) {
  MoveTo(*_Tray, {kOutOfSightX, 0},
         {.time = 0.25f, .delay = 0.2f, .ease = Ease::InBack, .local = true});
  // Tested before ToolIn, so the number that ends a short level need not belong to an existing
  // tool.
  if (IamShort && index == ToolNumToEndLevel) {
    ShowLevelCompletePopup();
  } else if (ToolIn(index)) {
    HandOver(index);
  }
}

void HS_Tools::Enable() {
  // The tray left towards +kOutOfSightX; it is put on the opposite side before the base class goes
  // on.
  _Tray->At(-kOutOfSightX, 0);
  ToolSequencer::Enable();
}

void HS_Tools::ShowTheWay(Node& from, Node& to, float delay) {
  // Drops a request that is still waiting, so the latest one decides where the hand points.
  StopRoutine(&HS_Tools::PointFromTo);
  StartRoutine(&HS_Tools::PointFromTo, Ref(from), Ref(to), delay);
}

Routine HS_Tools::PointFromTo(Ref<Node> from, Ref<Node> to, float delay) {
  co_await Seconds(delay);
  StopTweens(*Drag_Hint);
  // Positions are read after the delay, so nodes that are still sliding in when the hint is
  // requested are pointed at where they have got to.
  Drag_Hint->SetPosition(from->Position());
  SendHandTo(to->Position());
}

void HS_Tools::NotePickUp() {
  StopRoutine(&HS_Tools::PointFromTo);
  HideHand();
  onToolPickedUp.Raise();
}

void HS_Tools::ShowWellDonePopup() {
  if (levelComplete->IsOpen()) return;
  ShowLevelCompletePopup();
  Sounds().PlayGoodJobSound();
}

void HS_Tools::DoneClick(bool home) {
  levelComplete->Loading->SetActive(true);
  services::ShowTopBanner();
  // Level 8 leads to the selection scene whatever `home` says, and doesn't call
  // UnlockLevelAfterOperation.
  if (Constans::GP_NO == 8) {
    StartRoutine(&HS_Tools::ChangeScene, kSelectionScene);
  } else {
    UnlockGameplay(home);
  }
}

void HS_Tools::UnlockGameplay(bool home) {
  UnlockLevelAfterOperation();
  StartRoutine(&HS_Tools::ChangeScene, home ? shell::kHubScene : kSelectionScene);
}

Routine HS_Tools::ChangeScene(std::string LevelName) {
  // Marks the patient after the current one, whereas LoadNextGamePlay marks the current one.
  shell::MyUtils::SetBool(PatientKey(Constans::CHAR_NO + 1), true);
  shell::Fade::_Fade->FadeInFadeOut();
  co_await Seconds(0.8f);
  LoadScene(LevelName);
}

Routine HS_Tools::LoadNextGamePlay() {
  shell::MyUtils::SetBool(PatientKey(Constans::CHAR_NO), true);
  shell::Fade::_Fade->FadeInFadeOut();
  co_await Seconds(0.7f);
  LoadScene(kSelectionScene);
}

void HS_Tools::ShowDescription() {
  const int index = Constans::GP_NO - kFirstLevel;
  // Level 4 reads entry 0 and level 9 entry 5; a level without an entry leaves the text and the
  // popup untouched.
  if (index < 0 || index >= std::ssize(_description)) return;
  _descriptionText->text = _description[index];
  _descriptionPopup_Potion->SetEnabled(true);
}

void HS_Tools::CharBody() {
  constexpr std::array<float, kPatientCount> kCutHeights{1, -39, 1, -19, -19};
  const int patient = Constans::CHAR_NO;
  // Patients count from 1, so this has to precede the lookups: patient 2 puts the cut at -39 and
  // the outside colliders at -74.
  if (patient < 1 || patient > kPatientCount) return;
  characterBody->image().picture = charBodyLoc + std::to_string(patient);
  cutParent->At(0, kCutHeights[patient - 1]);
  outsideColliders->At(0, kCutHeights[patient - 1] - 35);
}

}  // namespace heart
