/*
 * Drives a treatment from the opening of the tray to the completion popup. The static
 * currentLevelIndex picks a range of tools from the start and end lists, and currentSelectedTool
 * walks through it. NextTool ticks off the tool in turn, advances, and leaves it to a routine on
 * the next frame to pulse the new tool or end the level. The oxygen, mouth water and gum popup
 * methods work beside this sequence and do not advance it.
 */
#include "dentist/treatment/gameplay_main_manager.h"

#include "dentist/common/drag_tool.h"
#include "dentist/common/fade_dentist.h"
#include "dentist/common/keys.h"
#include "dentist/common/sound_controller_dentist.h"
#include "services/gameplay_ads.h"
#include "shell/popups/exit.h"
#include "shell/scene_names.h"

namespace dentist {
namespace {

constexpr int kGumLevel = 0;
constexpr int kBlackToothLevel = 1;
constexpr int kFirstNewBarLevel = 6;
constexpr float kCureShownSeconds = 1.5f;

// An empty reference is skipped, which lets a scene leave unbound what its level does not use.
void Switch(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void GameplayMainManager::OnStart() {
  _startingDescription->text = _descriptions.at(currentLevelIndex);
  // Set before OpenTray, whose loop starts from this tool.
  currentSelectedTool = levelsStartIndexes.at(currentLevelIndex);
  if (currentLevelIndex == kBlackToothLevel) BigTooth->SetEnabled(false);
  OpenTray();
  services::ShowTopBanner();
  PulseToolInTurn(true);
}

void GameplayMainManager::OpenTray() {
  // The new bar has its own list of troubles. The early return also keeps index 6 away from the
  // lookup below, where 6 / 2 = 3 is past the end of the three bars.
  if (currentLevelIndex >= kFirstNewBarLevel) {
    ActivateBarNew();
    for (const Ref<Node>& trouble : _gandagiForNewBar) Switch(trouble, true);
    return;
  }
  // Two levels share a bar: indexes 0 and 1 open bar1, 2 and 3 open bar2, 4 and 5 open bar3.
  ShowOnlyBar(std::array{bar1, bar2, bar3}.at(currentLevelIndex / 2));
  for (int tool = currentSelectedTool; tool < levelsEndIndexes.at(currentLevelIndex); ++tool) {
    Switch(bottomTools.at(tool), true);
    Switch(_gandagi.at(tool), true);
  }
}

void GameplayMainManager::ShowOnlyBar(Ref<Node> bar) {
  for (const Ref<Node>& each : {bar1, bar2, bar3, barNew}) Switch(each, each == bar);
}

bool GameplayMainManager::AllToolsDone() const {
  return currentSelectedTool >= levelsEndIndexes.at(currentLevelIndex);
}

void GameplayMainManager::PulseToolInTurn(bool on) {
  const Ref<Node>& tool = bottomTools.at(currentSelectedTool);
  if (!tool) return;
  tool->Require<ScaleTweener>().SetEnabled(on);
  if (on) tool->BringToFront();
}

void GameplayMainManager::NextTool() {
  // Keeps a late call from moving past the end and starting the level's ending again.
  if (AllToolsDone()) return;
  toolSelected = false;
  // Both calls work on the tool whose turn is ending, so they must come before the increment.
  PulseToolInTurn(false);
  TickOff(currentSelectedTool);
  ++currentSelectedTool;
  NextToolCoroutineMethod();
}

// An enabled tweener or a scale above zero marks a tick as shown, so a tool ticked off early does
// not pop again when NextTool reaches it.
void GameplayMainManager::TickOff(int tool) {
  const Ref<Tweener>& tick = doneTicks.at(tool);
  if (!tick || tick->IsEnabled() || tick->node().LocalScale().x > 0) return;  // shown already
  tick->node().BringToFront();  // over its tool, which came to the front for its turn
  tick->SetEnabled(true);
}

Routine GameplayMainManager::NextTool_Coroutine() {
  co_await NextFrame();
  if (AllToolsDone()) {
    // The mended mouth shows for a moment before the popup covers it.
    onCured.Raise();
    co_await Seconds(kCureShownSeconds);
    ShowLevelCompletePopup();
  } else {
    PulseToolInTurn(true);
  }
}

void GameplayMainManager::EnableGreenOxygen() { Switch(greenOxygen, true); }

void GameplayMainManager::DisableGreenOxygen() { Switch(greenOxygen, false); }

// The event comes at least 25 seconds after the call: a random wait of 10 or more, then 15 of
// refilling.
Routine GameplayMainManager::ResetMouthE() {
  constexpr float kRefillSeconds = 15;
  co_await Seconds(RandomInt(10, 15));
  ScaleTo(*mouthWaterGO, Uniform(1), Steadily(kRefillSeconds));
  co_await Seconds(kRefillSeconds);
  onMouthWaterBack.Raise();
}

void GameplayMainManager::EnableGumInjuryPopup() {
  Switch(gumInjuryPopup, true);
  Switch(bottomToolInjury, true);
}

void GameplayMainManager::DisableGumInjuryPopup() {
  Switch(bottomTools[0], false);
  StartRoutine(&GameplayMainManager::DisableGumInjuryPopupE);
}

// The popup stays active for a second so that its reverse tween can be seen. Then the next tool is
// woken: slot 1 on the gum level, slot 2 on the others.
Routine GameplayMainManager::DisableGumInjuryPopupE() {
  if (_tweenInjuryPopup) _tweenInjuryPopup->PlayReverse();
  co_await Seconds(1);
  Switch(gumInjuryPopup, false);
  Switch(bottomToolInjury, false);
  if (const Ref<Node>& next = bottomTools[currentLevelIndex == kGumLevel ? 1 : 2]) {
    next->Send(&DragTool::EnableTween);
    next->BringToFront();
  }
}

// Completes the level at once, without onCured or the pause that NextTool_Coroutine allows.
void GameplayMainManager::GameFinished() {
  Sounds().PlayGoodJobSound();
  ShowLevelCompletePopup();
}

void GameplayMainManager::DoneButtonMethod() {
  shell::Exit::stopAtLoading = true;
  LoadScene(kSelectionScene);
  Fade_Dentist::_instance->FadeIn();
}

void GameplayMainManager::LoadMainmenu() { LoadScene(shell::kMainMenuScene); }

}  // namespace dentist
