#include "dentist/common/scenes/overlays.h"

#include "dentist/common/progress.h"
#include "dentist/common/scenes/clinic_sound.h"
#include "kit/kit.h"
#include "shell/scene_names.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"

namespace dentist {
namespace {

using kit::OnClick;
using shell::LevelCompletePopup;

template <class Bar>
Bar& WireSettingsBar(const kit::FoldOutParts& parts, const std::string& homeScene) {
  auto& bar = parts.root.Add<Bar>();
  bar.foldOut = parts.root.Add<shell::SlidingFoldOut>(parts.settings.Require<Button>());
  bar.musicSwitch = parts.music.Add<shell::MusicSwitch>(kit::IconOf(parts.music));
  // Small enough to stand apart when they are out.
  parts.home.Scaled(0.9f);
  parts.music.Scaled(0.9f);
  OnClick(parts.settings).Add(bar, &Bar::settingBtnClick);
  OnClick(parts.home).Add(bar, &Bar::HomeButtonClick, homeScene);
  OnClick(parts.music).Add(bar, &Bar::MusicBtnClick);
  return bar;
}

void AddSettingsColumn(Node& canvas) {
  const kit::FoldOutParts parts = kit::SettingsFoldOut(canvas, kit::kTopRightButton);
  WireSettingsBar<SettingButtonsScript>(parts, kSelectionScene).foldOut->leaves = {
      {.button = parts.home, .offset = {0, -107}, .closeDelay = 0.2f},
      {.button = parts.music, .offset = {0, -212}, .openDelay = 0.2f, .closeDelay = 0.4f}};
}

LevelCompletePopup& AddLevelComplete(Node& canvas, int patient) {
  LevelCompletePopup& popup = shell::AddLevelCompletePopup(canvas, patient);
  popup.onOpen.Add(UnlockGameplay);
  popup.onOpen.Add(RecordLevelCompleted);
  popup.skillLevel = AssigneDrSkill;
  popup.barDelay = 0.3f;
  popup.onDone.Add(popup, &LevelCompletePopup::LeaveFor, kSelectionScene);
  popup.onHome.Add(popup, &LevelCompletePopup::LeaveFor, shell::kHubScene);
  return popup;
}

}  // namespace

Node& ClinicCanvas(Scene& scene) {
  AddClinicSound(scene);
  Node& canvas = kit::Canvas(scene);
  shell::AddFadeImage(scene).Add<Fade_Dentist>();
  return canvas;
}

LevelCompletePopup& AddLevelOverlays(Node& canvas, int patient) {
  AddSettingsColumn(canvas);
  Node& pause = kit::RoundButton(canvas, "Pause", kit::icon::kPause).At(kit::kTopLeftButton);
  LevelCompletePopup& popup = AddLevelComplete(canvas, patient);
  OnClick(pause).Add(shell::AddPausePopup(canvas), &shell::Pause::PauseClicked);
  shell::AddExitPopup(canvas);
  return popup;
}

SettingButtonsScript2& AddSettingsFan(Node& canvas, Vec2 place) {
  const kit::FoldOutParts parts = kit::SettingsFoldOut(canvas, place);
  Node& rate = kit::RoundButton(parts.root, "Rate", kit::icon::kStar, kit::Hue::Gold).Scaled(0.9f);
  parts.settings.BringToFront();
  auto& bar = WireSettingsBar<SettingButtonsScript2>(parts, shell::kHubScene);
  bar.foldOut->leaves = {{parts.home, {0, -125}}, {parts.music, {90, -92}}, {rate, {123, 0}}};
  OnClick(rate).Add(bar, &SettingButtonsScript2::RateButtonClick);
  return bar;
}

}  // namespace dentist
