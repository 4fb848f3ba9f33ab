#include "minigames/hyper/level_flow.h"

#include "minigames/hyper/keys.h"
#include "minigames/hyper/move_me.h"
#include "minigames/hyper/share_screen_shot.h"
#include "minigames/hyper/ui_controller.h"
#include "services/analytics.h"
#include "services/gameplay_ads.h"

namespace hyper {
namespace {

Ref<LevelFlow>& RunningFlow() {
  static Ref<LevelFlow> running;
  return running;
}

TweenOptions Local(float time, Ease ease, float delay = 0) {
  return {.time = time, .delay = delay, .ease = ease, .local = true};
}

}  // namespace

int LevelFlow::levelSinceStart = 0;

LevelFlow* LevelFlow::Running() { return RunningFlow().get(); }

void LevelFlow::OnCreate() { currentLevelIndex = std::max(0, settings::GetInt(kLevelIndexKey)); }

// Mended: the manager belongs to its scene, and stops hearing the hand-over when switched off.
void LevelFlow::OnEnable() {
  RunningFlow() = Ref<LevelFlow>(*this);
  listening_ = MoveMe::CallNextTool().Add(*this, &LevelFlow::HandOver);
}

// The finished tool's cell is ticked at once, so that the strip never marks a step that is over
// as the one in play; the next cell grows when its tool comes.
// Mended: a tool finished within its delay left its opening pending, and that opened the next
// tool as soon as it came, while it was still growing: a piece it gripped then kept its small
// size against a tool that grew, and came out huge.
void LevelFlow::HandOver() {
  CancelCall(&LevelFlow::OpenCanWork);
  TickCell(currentCell_);
  ToolFinished();
}

void LevelFlow::OnDisable() {
  if (RunningFlow().get() == this) RunningFlow() = {};
  MoveMe::CallNextTool().Remove(listening_);
}

void LevelFlow::OnStart() {
  services::HideTopBanner();
  services::ShowTopBanner();
  auto& ui = *UIController_Hyper::instance;
  if (fakePicture) fakePicture->SetActive(true);
  ui.ShowAilments(Ailments());
  ui.patientDetailsPanel->SetActive(true);
}

void LevelFlow::StartLevel() {
  if (started_) return;
  started_ = true;
  StartRoutine(&LevelFlow::StartSequence);
}

Routine LevelFlow::StartSequence() {
  auto& ui = *UIController_Hyper::instance;
  co_await Seconds(0);
  // The cover shows the still picture as it is, with the ailments it shows.
  if (ui.coverPatient && fakePicture) {
    ui.coverPatient->image().picture = fakePicture->image().picture;
    ui.coverPatient->SetLocalPosition(fakePicture->LocalPosition());
    for (int i = 0; i < ui.coverPatient->ChildCount(); ++i) {
      Node& mark = ui.coverPatient->ChildAt(i);
      const Node* own = fakePicture->Descendant(mark.name);
      mark.SetActive(own && own->IsSwitchedOn());
    }
  }
  ScaleTo(*ui.fadePanel, Vec3(1, 1, 1), Local(0.1f, Ease::OutBack));
  co_await Seconds(0.5f);
  ShowPatient();
  co_await Seconds(1);
  ui.inGameUIPanel->SetActive(true);
  if (fakePicture) fakePicture->SetActive(false);
  ui.patientDetailsPanel->SetActive(false);
  ScaleTo(*ui.fadePanel, Vec3(0, 0, 0), Local(0.1f, Ease::InBack));
  if (ShareScreenShot::instance) {
    if (shotArea.width > 0) ShareScreenShot::instance->patientArea = shotArea;
    ShareScreenShot::instance->TakeScreenShot(true);
  }
  ShowFirstTool();
  CallAfter(toolDelayTime, &LevelFlow::OpenCanWork);
  ++levelSinceStart;
  services::LogLevelProgress(kLevelEvent, "Started", std::to_string(levelSinceStart));
}

void LevelFlow::InitializeProgressBar(const std::vector<Picture>& icons) {
  auto& cells = UIController_Hyper::instance->progressBarImages;
  for (std::size_t i = 0; i < icons.size() && i < cells.size(); ++i) {
    cells[i].cell->SetActive(true);
    cells[i].toolImage->image().picture = icons[i];
  }
  currentCell_ = 0;
  if (!cells.empty()) ScaleTo(*cells[0].cell, Vec3(1, 1, 1), Local(0.4f, Ease::OutBack, 2.3f));
}

void LevelFlow::UpdateProgressBar() {
  auto& cells = UIController_Hyper::instance->progressBarImages;
  TickCell(currentCell_);
  ++currentCell_;
  if (currentCell_ < static_cast<int>(cells.size())) {
    ScaleTo(*cells[currentCell_].cell, Vec3(1, 1, 1), Local(0.4f, Ease::OutBack, 0.2f));
  }
}

void LevelFlow::TickCell(int cell) {
  auto& cells = UIController_Hyper::instance->progressBarImages;
  if (cell < 0 || cell >= static_cast<int>(cells.size())) return;
  ScaleTo(*cells[cell].cell, Vec3(0.7f, 0.7f, 0.7f), Local(0.4f, Ease::OutBack));
  cells[cell].tickImage->SetActive(true);
}

void LevelFlow::EndLevel() {
  if (ended_) return;
  ended_ = true;
  toolCanWork = false;
  if (currentLevelIndex < designedLevels) {
    ++currentLevelIndex;
    settings::SetInt(kLevelIndexKey, currentLevelIndex);
  }
  auto& ui = *UIController_Hyper::instance;
  ui.PayLevel();
  services::LogLevelProgress(kLevelEvent, "Completed", std::to_string(levelSinceStart));
  CallAfter(1.5f, Bind(ui, &UIController_Hyper::LevelCompleted));
}

}  // namespace hyper
