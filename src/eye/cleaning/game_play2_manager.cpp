/*
 * Runs the cleaning of one eye as a fixed sequence, with canSelectToolCount naming the tool whose
 * turn it is. The catcher's routine opens the eye and unlocks the other tools; from then on each
 * removed target goes through Count, which passes the turn on and checks whether the eye is
 * finished. Meanwhile a looping routine pulses the due tool while none is in hand. Finishing
 * either ends the level or loads the scene in nextLevelToLoad.
 */
#include "eye/cleaning/game_play2_manager.h"

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"
#include "services/gameplay_ads.h"

namespace eye {
namespace {

struct Opening {
  float up, down;  // where the catcher's halves are
  float dirtHeight;
};

// One entry per opening step: the gap between the halves grows from 1147 (582 + 565) to 1240 (616
// + 624). The dirt reaches its full height of 1 only after the last step.
constexpr std::array<Opening, 4> kOpenings{
    {{582, -565, 0.8f}, {597, -584, 0.85f}, {603, -600, 0.9f}, {616, -624, 0.95f}}};

void Resize(Node& tool, float scale, Ease ease = Ease::OutExpo) {
  ScaleTo(tool, Uniform(scale), {.time = 0.3f, .ease = ease});
}

}  // namespace

void GamePlay2Manager::OnStart() {
  services::ShowTopBanner();
  eyeWaterGO->image().CrossFadeAlpha(0, 0);
  showerDirtGO->SetLocalScale({1, 0.8f, 1});
  MyUtils_Eye::SetBool(MyConstants_Eye::EYE_INFECTED, false);
}

void GamePlay2Manager::OnUpdate() {
  if (DebugKeyPressed('a')) _fade->FadeIn();
}

void GamePlay2Manager::CatcherToolMethod() {
  StartRoutine(&GamePlay2Manager::CatcheEyeAnimE);
  // The turn passes to the tweezer at once, but MayTake still refuses it until the animation sets
  // canMoveOtherTool.
  ++canSelectToolCount;
}

Routine GamePlay2Manager::CatcheEyeAnimE() {
  Sounds().PLAY_PopupSound();
  co_await Seconds(waitTimeForCatcher);
  for (std::size_t step = 0; step < kOpenings.size(); ++step) {
    eyeBaseGO->image().picture = spritesOfEyeBase_[step];
    catcherUp->SetLocalPosition({0, kOpenings[step].up});
    catcherDown->SetLocalPosition({0, kOpenings[step].down});
    showerDirtGO->SetLocalScale({1, kOpenings[step].dirtHeight, 1});
    co_await Seconds(waitTimeForCatcher);
  }
  eyeWaterGO->image().CrossFadeAlpha(1, 1, Clock::Real);
  showerDirtGO->SetLocalScale(Uniform(1));
  problemsGO->SetActive(true);
  canMoveOtherTool = true;
  co_await Seconds(1);
  // Must be set before the routine starts, as ToolPopAnimE tests it on entry and would end
  // immediately.
  canPopTool = true;
  StartRoutine(&GamePlay2Manager::ToolPopAnimE);
}

void GamePlay2Manager::BugRemoveCounter() {
  Count(bugRemoveCount, kBugs, bugRemoveToolBool, "All Bug Removed");
}

void GamePlay2Manager::DirtRemoveCounter() {
  Count(dirtRemoveCount, kDirtSpots, dirtRemoveToolBool, "Removed All Dirt GO");
}

void GamePlay2Manager::ShowerDirtRemoveCounter() {
  Count(showerDirtRemoveCount, 1, showerDirtRemoveToolBool, "ShowerDirtRemoved");
}

void GamePlay2Manager::EyeWaterRemoveCounter() {
  Count(eyeWaterRemoveCount, 1, eyeWaterRemoveToolBool, "EyewaterRemoved");
}

void GamePlay2Manager::Count(int& removed, int total, bool& toolIsDone, std::string_view message) {
  // Only the call that reaches the total gets through: with two bugs, the first returns here and
  // the second finishes the job. Further calls do nothing.
  if (++removed != total) return;
  LogDebug("{}", message);
  GamePlayEnd();
  toolIsDone = true;
  // The tissue is last, so the counter stays at 5 and eyeWaterRemoveToolBool alone shows that its
  // job is done.
  if (canSelectToolCount < kTissue) ++canSelectToolCount;
}

void GamePlay2Manager::ToolNotSelected() {
  noToolSelected = true;
  StartRoutine(&GamePlay2Manager::ToolPopAnimE);
}

Routine GamePlay2Manager::ToolPopAnimE() {
  // Checked once a round, so a tool taken in mid-round ends the loop only after the current pulse
  // and the two-second wait.
  while (canPopTool && noToolSelected) {
    co_await PulseIfDue(kTweezer, bugRemoveToolBool, tweezerGO);
    co_await PulseIfDue(kLaser, dirtRemoveToolBool, laserGO);
    co_await PulseIfDue(kShower, showerDirtRemoveToolBool, showerGO);
    co_await PulseIfDue(kTissue, eyeWaterRemoveToolBool, tissueGO);
    co_await Seconds(2);
  }
}

Routine GamePlay2Manager::PulseIfDue(int number, bool toolIsDone, Ref<Node> tool) {
  if (canSelectToolCount != number || toolIsDone) co_return;
  Resize(*tool, 1.3f);
  co_await Seconds(0.3f);
  Resize(*tool, 1);
  co_await Seconds(0.5f);
}

// Counted from the start, the catcher shrinks at 0.5 s and the tweezer at 0.6 s; the laser, shower
// and tissue grow at 1.1, 1.2 and 1.3 s.
Routine GamePlay2Manager::NextToolSet_E() {
  co_await Seconds(0.5f);
  Resize(*catcherGO, 0, Ease::InBack);
  co_await Seconds(0.1f);
  Resize(*tweezerGO, 0, Ease::InBack);
  co_await Seconds(0.5f);
  laserGO->SetActive(true);
  Resize(*laserGO, 1, Ease::OutBack);
  co_await Seconds(0.1f);
  Resize(*showerGO, 1, Ease::OutBack);
  co_await Seconds(0.1f);
  Resize(*tissueGO, 1, Ease::OutBack);
}

void GamePlay2Manager::GamePlayEnd() {
  if (dirtRemoveCount != kDirtSpots || bugRemoveCount != kBugs || showerDirtRemoveCount != 1 ||
      eyeWaterRemoveCount != 1) {
    return;
  }
  LogDebug("GamePlayCompleted");
  LastEye ? FinishLevel() : NextScreenButton();
}

void GamePlay2Manager::NextScreenButton() {
  exit->StopIEnum();
  StartRoutine(&GamePlay2Manager::GamePlayEndAnimE);
}

Routine GamePlay2Manager::GamePlayEndAnimE() {
  Sounds().PLAY_WeldoneSound();
  co_await Seconds(0.5f);
  _fade->FadeIn();
  // Gives the fade time to run before the scene is replaced, 2 s after the routine began.
  co_await Seconds(1.5f);
  LoadScene(nextLevelToLoad);
}

void EyeSelect::OnStart() {
  node().image().picture = fmt::format("eye/cleaning/iris_{}", KitPatientFor(SelectedCharacter()));
}

}  // namespace eye
