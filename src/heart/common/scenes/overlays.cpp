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

// The bar starts well in, so that a first level's skill of nothing is not an empty bar.
constexpr float kSkillToStart = 3;

// The panel shows her as the level leaves her: the gown goes on in level 3, the operations end
// with her asleep under the theatre's sheet, and the last one with her awake in her gown.
void DressPortrait(Node& popup, int patient) {
  // The clinic's last level wakes her up at its end.
  const char* dress = Constans::GP_NO >= 4 && Constans::GP_NO < 9 ? "asleep"
                      : Constans::GP_NO >= 3                      ? "gown"
                                                                  : nullptr;
  Node* portrait = popup.Descendant("Portrait");
  if (dress && portrait) {
    portrait->image().picture = fmt::format("heart/level/portrait_{}_{}", patient, dress);
  }
}

// A close-up operation closes under a fade, and the panel opens while the fade is still on the
// screen. Where the heart in the chest has been mended (levels 6 and 7), its looks wait until the
// fade has cleared and that heart has been seen; the level is paid, and the pointer shut out, from
// the first frame. The torn heart of level 8 is mended in the close-up only, so there the panel
// comes up under the fade and hides the chest as the fade clears.
void WaitForTheFade(Node& popup) {
  const float seconds = Constans::GP_NO == 7 ? 1.7f : 1.3f;
  Node& shade = popup.ChildAt(0).WithHitArea(kScreenSize);
  shade.Add<CanvasGroup>(0);
  shade.Add<AlphaTweener>(0.f, 1.f, TweenerOptions{.time = 0.2f, .delay = seconds});
  popup.ChildAt(1).Require<ScaleTweener>().options.delay = seconds;
}

}  // namespace

shell::LevelCompletePopup& AddLevelComplete(Node& canvas, int patient) {
  shell::LevelCompletePopup& popup = shell::AddLevelCompletePopup(canvas, patient);
  DressPortrait(popup.node(), patient);
  if (Constans::GP_NO == 6 || Constans::GP_NO == 7) WaitForTheFade(*popup._completePopUp);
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
