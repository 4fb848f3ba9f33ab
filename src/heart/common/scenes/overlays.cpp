#include "heart/common/scenes/overlays.h"

#include "heart/common/constans.h"
#include "heart/common/progress.h"
#include "kit/kit.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"

namespace heart {

Node& ClinicCanvas(Scene& scene) {
  shell::AddHubSound(scene);
  shell::AddHubFader(scene);
  return kit::Canvas(scene);
}

Node& SleeperHead(Node& parent, int patient) {
  return kit::PatientHead(
      parent, patient, {.mood = kit::Mood::Asleep, .blinks = false, .faceFolder = "heart/sleeper"});
}

NurseNote AddNurseNote(Node& canvas, float y) {
  const Vec2 away{640, y};
  Node& note = canvas.Child("NurseNote").At(away);
  kit::Sway(note.Sprite("Portrait", "kit/nurse_portrait").At(-148, 0));
  Node& bubble = note.Sprite("Bubble", "heart/level/nurse_note").At(148, 0).Scaled(0.88f);
  const TweenerOptions slide{.time = 0.5f, .ease = Ease::OutBack, .enabled = false};
  const shell::TweenRecipe shrink{.callType = shell::CallType::WhenEnabled,
                                  .tweenType = shell::TweenType::ScaleTo,
                                  .duration = 0.25f,
                                  .easeType = Ease::InBack};
  Text& words = kit::Speech(bubble, "", 37, {390, 112});
  words.node().At(8, 0);
  return {words, note.Add<PositionTweener>(away, Vec2{0, y}, slide),
          note.Add<shell::TweenPlayer>(shrink, false)};
}

SP_Bar& AddProgressBar(Node& canvas) {
  constexpr Vec2 kPlace{302, 60};
  Node& track = canvas.Child("BarTrack").At(kPlace - SP_Bar::kShown);
  Node& tube = track.Sprite("ProgressBar", "heart/level/progress_tube").At(SP_Bar::kHidden);
  auto& bar = tube.Add<SP_Bar>();
  bar.bar_load = tube.Sprite("Fill", "heart/level/progress_fill").At(0, -6).image();
  bar.bar_load->SetFillAmount(0).fill = Fill::FromBottom;
  return bar;
}

SP_Slowdown& AddSlowdownWarning(Node& canvas) {
  Node& warning = canvas.Sprite("Slowdown", "heart/level/alarm_glow");
  Node& sign = warning.Sprite("Sign", "heart/level/slow_sign").At(0, 320).Scaled(0);
  kit::Title(sign, "Slow down!", 60, kit::Hue::Red).At(82, 0);
  return warning.Add<SP_Slowdown>();
}

namespace {

// The bar starts a little way in, so that a first level's skill of nothing is not an empty bar.
constexpr float kSkillToStart = 1;

// The panel shows her dressed as the level leaves her: the gown goes on in level 3, and the
// operations end under the theatre's sheet.
void DressPortrait(Node& popup, int patient) {
  const char* dress = Constans::GP_NO >= 4 ? "sheet-gown" : Constans::GP_NO == 3 ? "gown" : nullptr;
  Node* portrait = popup.Descendant("Portrait");
  if (dress && portrait) {
    portrait->image().picture = fmt::format("heart/level/portrait_{}_{}", patient, dress);
  }
}

}  // namespace

shell::LevelCompletePopup& AddLevelComplete(Node& canvas, int patient) {
  shell::LevelCompletePopup& popup = shell::AddLevelCompletePopup(canvas, patient);
  DressPortrait(popup.node(), patient);
  popup._skillsSlider->SetValue(kSkillToStart);
  popup.onOpen.Add(RecordLevelCompleted);
  popup.skillLevel = AssigneDrSkill;
  popup.onBarsStart.Add(UnlockLevel);
  return popup;
}

SettingsButton& AddSettingsCorner(Node& canvas, const std::string& homeScene) {
  const kit::FoldOutParts corner = kit::SettingsFoldOut(canvas, {-290, -566});
  auto& settings = corner.root.Add<SettingsButton>();
  settings.setting = corner.settings;
  settings.home = corner.home;
  settings.music = corner.music;
  settings.home_offset = settings.music_offset = 120;
  kit::OnClick(corner.settings).Add(settings, &SettingsButton::SettingButtonClick);
  kit::OnClick(corner.home).Add(settings, &SettingsButton::HomeButtonClick, homeScene);
  kit::OnClick(corner.music).Add(settings, &SettingsButton::MusicBtnClick);
  settings.musicSwitch = corner.music.Add<shell::MusicSwitch>(kit::IconOf(corner.music));
  return settings;
}

SettingsButton& AddLevelHud(Node& canvas) {
  SettingsButton& settings = AddSettingsCorner(canvas, kSelectionScene);
  kit::OnClick(kit::RoundButton(canvas, "Pause", kit::icon::kPause).At(kit::kTopLeftButton))
      .Add(settings, &SettingsButton::PauseClicked);

  const kit::PopupParts paused = kit::Popup(canvas, "Paused", "Paused", {560, 460}, kit::Hue::Blue);
  settings.resumeGO = paused.root;
  kit::OnClick(kit::WideButton(paused.panel, "Resume", kit::icon::kPlay).At(0, 40))
      .Add(settings, &SettingsButton::ResumeClicked);
  kit::OnClick(kit::RoundButton(paused.panel, "Leave", kit::icon::kHome).At(-84, -110))
      .Add(settings, &SettingsButton::HomeButtonClick, std::string(kSelectionScene));
  Node& quit = kit::RoundButton(paused.panel, "Quit", kit::icon::kPower, kit::Hue::Red);
  kit::OnClick(quit.At(84, -110)).Add(shell::AddQuitPopup(canvas), &shell::QuitBtn::QuitClicked);
  return settings;
}

}  // namespace heart
