#include "minigames/hyper/game_manager.h"

#include "services/gameplay_ads.h"

#include "minigames/hyper/keys.h"
#include "minigames/hyper/share_screen_shot.h"
#include "minigames/hyper/ui_controller.h"

namespace hyper {
namespace {

TweenOptions Local(float time, Ease ease) { return {.time = time, .ease = ease, .local = true}; }

}  // namespace

void GameManager_Hyper::OnCreate() {
  LevelFlow::OnCreate();
  designedLevels = static_cast<int>(levels.size());
  if (currentLevelIndex < designedLevels) {
    currentLevel = levels[currentLevelIndex];
  } else {
    GenerateRandomGameplay();
  }
}

void GameManager_Hyper::GenerateRandomGameplay() {
  randomLevel = GenerateLevel(tools, [](int count) { return RandomInt(0, count); });
  currentLevel = randomLevel;
}

// The still picture with the card shows the side the first tool works on, with the ailments that
// the level treats on that side.
void GameManager_Hyper::OnStart() {
  LevelFlow::OnStart();
  if (currentLevel.gameplays.empty()) return;
  const bool back = ToolAt(0).footSide == FootSide::Back;
  if (fakePicture && back) fakePicture->image().picture = footBack;
  const FootSide hidden = back ? FootSide::Front : FootSide::Back;
  for (const auto& [tool, mark] : likeness) {
    const bool treated =
        std::ranges::find(currentLevel.gameplays, tool) != currentLevel.gameplays.end();
    mark->SetActive(treated && tools[static_cast<int>(tool)].footSide != hidden);
  }
}

void GameManager_Hyper::ShowPatient() { footRenderer->SetActive(true); }

void GameManager_Hyper::ApplySide(FootSide side) {
  if (side == FootSide::Both) return;
  frontFootCurrent = side == FootSide::Front;
  footRenderer->image().picture = frontFootCurrent ? footFront : footBack;
}

void GameManager_Hyper::ShowRegions() {
  for (ToolName name : currentLevel.gameplays) {
    const Tool_Hyper& tool = tools[static_cast<int>(name)];
    if (!tool.regionObject) continue;
    const FootSide hidden = frontFootCurrent ? FootSide::Back : FootSide::Front;
    if (tool.footSide != hidden) tool.regionObject->SetActive(true);
  }
}

void GameManager_Hyper::ShowFirstTool() {
  currentGameplayIndex = 0;
  ApplySide(ToolAt(0).footSide);
  ShowRegions();
  ToolAt(0).toolObject->SetActive(true);
  std::vector<Picture> icons;
  for (ToolName name : currentLevel.gameplays) {
    icons.push_back(tools[static_cast<int>(name)].progressBarImage);
  }
  InitializeProgressBar(icons);
}

Routine GameManager_Hyper::GameplayCompleted() {
  auto& ui = *UIController_Hyper::instance;
  toolCanWork = false;
  co_await Seconds(1);
  const Tool_Hyper& done = ToolAt(currentGameplayIndex);
  done.toolObject->SetActive(false);
  if (currentGameplayIndex >= static_cast<int>(currentLevel.gameplays.size()) - 1) {
    if (ShareScreenShot::instance) ShareScreenShot::instance->TakeScreenShot(false);
    TickCell(currentGameplayIndex);
    EndLevel();
    co_return;
  }
  const Tool_Hyper& next = ToolAt(currentGameplayIndex + 1);
  const bool turns = next.footSide != done.footSide;
  if (turns) {
    LogDebug("FADE");
    // The side that is done, for the complete panel, before the foam comes over it.
    if (ShareScreenShot::instance) ShareScreenShot::instance->TakeDoneSide();
    ScaleTo(*ui.fadePanel_GamePlay, Vec3(1, 1, 1), Local(0.6f, Ease::OutBack));
    co_await Seconds(0.6f);
  }
  ++currentGameplayIndex;
  next.toolObject->SetActive(true);
  ApplySide(next.footSide);
  for (ToolName name : currentLevel.gameplays) {
    if (auto& region = tools[static_cast<int>(name)].regionObject) region->SetActive(false);
  }
  ShowRegions();
  ScaleTo(*ui.fadePanel_GamePlay, Vec3(0, 0, 0), Local(0.6f, Ease::InBack));
  // The other side as it comes out, once the foam has gone and before its tool can reach it.
  if (turns && ShareScreenShot::instance) ShareScreenShot::instance->TakeNewSide(0.62f);
  CallAfter(0.5f, &GameManager_Hyper::UpdateProgressBar);
  CallAfter(toolDelayTime, &GameManager_Hyper::OpenCanWork);
}

void ToolsManager::ShowFirstTool() {
  Tools[ToolCount]->SetActive(true);
  InitializeProgressBar(icons);
}

// The next tool comes at once and can work once the delay is over. Mended: the last hand tool
// ends the level, as a foot level's last tool does.
Routine ToolsManager::NextTool() {
  toolCanWork = false;
  if (ToolCount < static_cast<int>(Tools.size()) - 1) {
    Tools[ToolCount]->SetActive(false);
    ++ToolCount;
    Tools[ToolCount]->SetActive(true);
    CallAfter(0.5f, &ToolsManager::UpdateProgressBar);
    CallAfter(toolDelayTime, &ToolsManager::OpenCanWork);
    co_return;
  }
  LogDebug("DONE");
  co_await Seconds(1);
  Tools[ToolCount]->SetActive(false);
  if (ShareScreenShot::instance) ShareScreenShot::instance->TakeScreenShot(false);
  TickCell(ToolCount);
  EndLevel();
}

// Mended: from the pause panel the clock would stay stopped in the first scene.
// Mended as the pause panel's other ways out: the advert that pausing showed goes with it.
void ToolsManager::Reload() {
  services::HideMediumRectangle();
  SetTimeScale(1);
  LoadScene(0);
}

void GameManager_BodyParts::OnCreate() {
  CurrentLevel = std::max(0, settings::GetInt(kLevelIndexKey));
  if (CurrentLevel > _both) {
    a = RandomInt(0, 2);
    (a == 1 ? _handManager : _footManager)->SetActive(true);
  } else if (CurrentLevel <= _footLevels) {
    _footManager->SetActive(true);
  } else if (CurrentLevel <= _handLevels) {
    _handManager->SetActive(true);
  }
}

}  // namespace hyper
