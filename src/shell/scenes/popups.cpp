/*
 * Builds the exit, quit, pause and level-end popups. Each Add function makes a node for the
 * popup's controller, builds the popup beneath it, hands over the parts the controller works with
 * and binds the buttons to its methods. Because the controller sits on the parent node, the
 * popup's root can be switched off without switching off the controller.
 */
#include "shell/scenes/popups.h"

#include "kit/kit.h"
#include "shell/wallet.h"

namespace shell {
namespace {

using kit::Hue;
using kit::OnClick;

// Refers to nodes that live in the scene, so it can be passed by value and dropped once the
// buttons are bound.
struct PauseParts {
  Node& root;
  Node& panel;
  Node& resume;
  Node& home;
};

PauseParts PausePanel(Node& holder) {
  const auto [root, shade, panel] =
      kit::Popup(holder, "PausePopup", "Paused", {580, 520}, Hue::Blue);
  // Starts at scale 0, so switching the root on is not enough to see the panel: it must also be
  // scaled up.
  panel.At(0, 60).Scaled(0);
  panel.Sprite("Mascot", "shell/mascot_asleep").At(0, 14);
  // These places suit a row of three, with home at -204, resume at 0 and room for a quit button at
  // 204. A caller with only two buttons moves them.
  return {
      .root = root,
      .panel = panel,
      .resume = kit::WideButton(panel, "Resume", kit::icon::kPlay, Hue::Green, "", 260).At(0, -252),
      .home = kit::RoundButton(panel, "Home", kit::icon::kHome, Hue::Orange).At(-204, -248)};
}

}  // namespace

// Binds nothing, so that the main menu, Exit and QuitBtn can share the look and each attach its
// own answers. `name` tells their nodes apart.
kit::QuestionParts LeaveQuestion(Node& parent, std::string name) {
  const auto parts = kit::QuestionPopup(parent, std::move(name), "Leaving?", "Quit the game?");
  parts.question.node().At(0, -78);
  parts.panel.Sprite("Mascot", "shell/mascot_sad").At(0, 34).Scaled(0.86f);
  return parts;
}

Exit& AddExitPopup(Node& canvas) {
  auto& exit = canvas.Child("Exit").Add<Exit>();
  const auto parts = LeaveQuestion(exit.node(), "ExitPopup");
  exit.exitPopupParent = parts.root;
  // Exit gets both root and panel: the root to show or hide the whole popup, the panel to scale.
  exit.popup = parts.panel.Scaled(0);
  OnClick(parts.yes).Add(exit, &Exit::YesClick);
  OnClick(parts.no).Add(exit, &Exit::NoClick);
  return exit;
}

QuitBtn& AddQuitPopup(Node& canvas) {
  auto& quit = canvas.Child("QuitBtn").Add<QuitBtn>();
  const auto parts = LeaveQuestion(quit.node(), "QuitPopup");
  quit.quitPopup = parts.root;
  parts.panel.Scaled(0);
  OnClick(parts.yes).Add(quit, &QuitBtn::QuitYes);
  OnClick(parts.no).Add(quit, &QuitBtn::No);
  return quit;
}

Pause& AddPausePopup(Node& canvas) {
  auto& pause = canvas.Child("Pausing").Add<Pause>();
  const auto parts = PausePanel(pause.node());
  pause.pausePopupParent = parts.root;
  pause.popup = parts.panel;
  // With no quit button in the row, resume and home shift to 70 and -146 to look centred.
  OnClick(parts.resume.At(70, -252)).Add(pause, &Pause::ResumeClick);
  OnClick(parts.home.At(-146, -248)).Add(pause, &Pause::Home);
  return pause;
}

PauseBtn& AddPauseBtnPopup(Node& canvas, const std::string& homeScene) {
  auto& pause = canvas.Child("Pausing").Add<PauseBtn>();
  const auto parts = PausePanel(pause.node());
  pause.pausePopup = parts.root;
  OnClick(parts.resume).Add(pause, &PauseBtn::Resume);
  // The scene to return to is bound with the click, since it differs from clinic to clinic.
  OnClick(parts.home).Add(pause, &PauseBtn::Home, homeScene);
  OnClick(kit::RoundButton(parts.panel, "Quit", kit::icon::kPower, Hue::Red).At(204, -248))
      .Add(pause, &PauseBtn::Quit);
  return pause;
}

LevelCompletePopup& AddLevelCompletePopup(Node& canvas, int patient) {
  auto& popup = canvas.Child("LevelEnd").Add<LevelCompletePopup>();
  const auto parts = kit::LevelCompletePanel(popup.node(), patient, wallet::kVideoReward);
  popup._completePopUp = parts.root;
  popup._coinText = parts.coinText;
  popup._coins_particals = parts.coinBurst;
  popup._skillsSlider = parts.skill;
  popup._dedicationSlider = parts.dedication;
  popup._buttonTween = parts.donePopIn;
  popup._buttonTween2 = parts.homePopIn;
  popup._rewardButton = parts.video;
  popup.card = parts.panel.image();
  popup.homeButton = parts.home;
  popup.doneButton = parts.done;
  // Added after the level-end panel under the same node, so that it covers the panel.
  popup.Loading = kit::LoadingPanel(popup.node());
  OnClick(parts.video).Add(popup, &LevelCompletePopup::ShowRewardVedio);
  OnClick(parts.done).Add(popup, &LevelCompletePopup::DonePressed);
  OnClick(parts.home).Add(popup, &LevelCompletePopup::GoHome);
  return popup;
}

}  // namespace shell
