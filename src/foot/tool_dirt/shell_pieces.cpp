/*
 * Runs the menus and small animations around the levels: two settings menus, a blinking face,
 * hopping letters, the level selection and the choice of the next level. These pieces mostly meet
 * through stored preferences rather than calls. When a level is left, LoadSceneScript stores the
 * next scene's name under SELECTED and loads the selection scene, where SelectionScreenManager
 * takes the name, removes it and goes on to that scene. The LEVEL preference decides which buttons
 * open and how the next scene is picked, and both menus share one music switch.
 */
#include "foot/tool_dirt/shell_pieces.h"

#include "foot/tool_dirt/fade.h"
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/legs.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/sound_controller_script.h"
#include "shell/popups/exit.h"

namespace foot::tool_dirt {
namespace {

// The music button's face, which shows the stored switch.
Image& MusicFace(Node& musicBtn, Ref<Image>& face, const Picture& on, const Picture& off) {
  // The image found here is kept in the caller's own field, which the click handlers later
  // dereference without a check, so OnStart has to come before the first click.
  if (!face) face = musicBtn.image();
  face->picture = Prefs::GetBool(Constants::KEY_BGSOUND) ? on : off;
  return *face;
}

// Flips the music switch, and gives whether it is now on.
bool FlipMusic(Image& face, const Picture& on, const Picture& off) {
  if (Prefs::GetBool(Constants::KEY_BGSOUND)) {
    face.picture = off;
    WithSound([](auto& sound) { sound.Stop_BG(); });
    Prefs::SetBool(Constants::KEY_BGSOUND, false);
    return false;
  }
  face.picture = on;
  Prefs::SetBool(Constants::KEY_BGSOUND, true);
  return true;
}

// An unset button is passed over, but one that is set must carry a Button.
void SetInteractable(const Ref<Node>& button, bool on) {
  if (button) button->Require<Button>().interactable = on;
}

}  // namespace

void SettingButtonsScript_New::OnStart() {
  MusicFace(*musicBtn, imgMusicBtn, musicOnSprite, musicOffSprite);
}

// A true settingClick means the bar is away and the next press brings it in. The button is dead
// while the bar moves, so presses can't start overlapping slides; on the way out the bar is hidden
// only after its full 0.5 s.
Routine SettingButtonsScript_New::Slide() {
  SetInteractable(settingBtn, false);
  if (settingClick) {
    settingClick = false;
    bar->SetActive(true);
    MoveTo(*bar, barMoveInPosition, Evenly(0.5f));
    co_await Seconds(0.4f);
  } else {
    settingClick = true;
    MoveTo(*bar, barMoveOutPosition, Evenly(0.5f));
    co_await Seconds(0.5f);
    bar->SetActive(false);
  }
  SetInteractable(settingBtn, true);
}

void SettingButtonsScript_New::MusicBtnClick() {
  if (FlipMusic(*imgMusicBtn, musicOnSprite, musicOffSprite)) {
    WithSound([](auto& sound) { sound.Play_Laser_Tool(); });
  }
}

void SettingButtonsScript_New::RateBtnClick() { OpenUrl(storePage); }

void SettingButtonsScript2::OnStart() {
  MusicFace(*musicBtn, imgMusicBtn, musicOnSprite, musicOffSprite);
}

void SettingButtonsScript2::Fan(Node& button, Vec3 to, bool last) {
  auto& tween =
      button.Add<PositionTweener>(button.LocalPosition(), to, TweenerOptions{.time = 0.2f});
  // All three buttons travel for the same 0.2 s, so one of them reporting its end is enough to
  // finish the whole fan.
  if (last) tween.onFinished.Add(*this, &SettingButtonsScript2::settigAnimFinish);
}

void SettingButtonsScript2::settingBtnClick() {
  SetInteractable(settingBtn, false);
  const Vec3 gear = settingBtn->LocalPosition();
  const Vec3 home = homeBtn->LocalPosition(), music = musicBtn->LocalPosition(),
             rate = rateBtn->LocalPosition();
  // Read before settingClick flips below: true still means closed, so the panel grows to full
  // size.
  if (fanPanel) {
    const float open = settingClick ? 1.f : 0.f;
    ScaleTo(*fanPanel, {open, open, 1}, {.time = 0.2f, .ease = Ease::OutCubic});
  }
  if (settingClick) {
    settingClick = false;
    // Offsets count from where the buttons stand now, so they must be at rest in the closed place.
    // With the gear at y 300, home goes from (-6, 300) to (-6, 175), and closing takes it back to
    // (-6, 300).
    Fan(*homeBtn, {home.x, home.y - 125, 0}, false);
    Fan(*musicBtn, {music.x + 90, music.y - 92, 0}, false);
    Fan(*rateBtn, {rate.x + 123, rate.y, 0}, true);
  } else {
    settingClick = true;
    Fan(*homeBtn, {-6, gear.y, 0}, false);
    Fan(*musicBtn, gear, false);
    Fan(*rateBtn, gear, true);
  }
}

void SettingButtonsScript2::settigAnimFinish() {
  SetInteractable(settingBtn, true);
  for (const Ref<Node>& button : {homeBtn, musicBtn, rateBtn}) {
    // Removed so that each press starts with a fresh tweener and Get can't find a spent one.
    if (auto* tween = button->Get<PositionTweener>()) tween->Destroy();
  }
}

void SettingButtonsScript2::HomeButtonClick(std::string scene) {
  shell::Exit::CloseGate();
  engine::LoadScene(scene);
}

void SettingButtonsScript2::MusicBtnClick() {
  if (FlipMusic(*imgMusicBtn, musicOnSprite, musicOffSprite)) {
    // The volume comes up first so that the sound below is heard; switching off here mutes every
    // sound, not just the music.
    SetListenerVolume(1);
    WithSound([](auto& sound) { sound.Play_Laser_Tool(); });
  } else {
    SetListenerVolume(0);
  }
}

void SettingButtonsScript2::RateButtonClick() { OpenUrl(Constants::RATE_APP_URL); }

void EyeBlinkCanvas::OnStart() {
  if (!imgOfEyeBlink) imgOfEyeBlink = node().Get<Image>();
  isFirstTimeRunningScript = false;
  StartRoutine(&EyeBlinkCanvas::EyeBlinkAnimE);
}

void EyeBlinkCanvas::OnEnable() {
  // The first showing is left to OnStart, so that two blink loops don't run at once.
  if (!isFirstTimeRunningScript) StartRoutine(&EyeBlinkCanvas::EyeBlinkAnimE);
}

Routine EyeBlinkCanvas::EyeBlinkAnimE() {
  while (true) {
    // The upper bound is exclusive, so the eyes rest 1 or 2 s, plus the 0.1 s below.
    ran = RandomInt(1, 3);
    imgOfEyeBlink->SetEnabled(true);
    if (halfLids) {
      const Picture& shut = shutsFully ? closedLids : halfLids;
      const std::array<const Picture*, 3> frames{&halfLids, &shut, &halfLids};
      for (const Picture* lids : frames) {
        imgOfEyeBlink->picture = *lids;
        // Compares addresses: a full blink lasts 0.03 + 0.04 + 0.03 = 0.1 s, but without
        // shutsFully all three frames are halfLids and take 0.04 s each.
        co_await Seconds(lids == &shut ? 0.04f : 0.03f);
      }
    } else {
      co_await Seconds(0.1f);
    }
    imgOfEyeBlink->SetEnabled(false);
    co_await Seconds(0.1f);
    co_await Seconds(static_cast<float>(ran));
  }
}

void LettersAnimation::OnStart() {
  if (!src) src = node().Get<AudioSource>();
  CallEvery(1, 2.2f, &LettersAnimation::playAnimationStart);
}

Routine LettersAnimation::playAnimation() {
  co_await Seconds(0.1f);
  if (src) src->Play();
  for (const Ref<Node>& letter : letters) {
    const Vec3 at = letter->LocalPosition();
    co_await Hop(letter, {at.x, at.y + 12, at.z});
    co_await Seconds(0.01f);
    // Comes down to y 0, not to at.y, so the letters are expected to rest at 0 in their parent.
    co_await Hop(letter, {at.x, 0, at.z});
  }
}

Routine LettersAnimation::Hop(Ref<Node> letter, Vec3 to) {
  tween = letter->Add<PositionTweener>(letter->LocalPosition(), to, TweenerOptions{.time = 0.05f});
  co_await Seconds(0.05f);
  tween->Destroy();
}

void KeyToCheck::OnStart() {
  if (Prefs::GetBool(keyToCheck) && videoLockIcon) videoLockIcon->SetActive(false);
}

void KeyToCheck::KeyCheck() {
  if (!Prefs::GetBool(keyToCheck)) StartRoutine(&KeyToCheck::Wait);
}

Routine KeyToCheck::Wait() { co_await Seconds(1); }

void Stop::OnStart() {
  LogDebug("Starting {}", Now());
  StartRoutine(&Stop::WaitAndPrint);
  LogDebug("Done {}", Now());
}

Routine Stop::WaitAndPrint() {
  while (true) {
    co_await Seconds(3);
    LogDebug("WaitAndPrint {}", Now());
  }
}

void Stop::RightButtonDown() {
  StopRoutine(&Stop::WaitAndPrint);
  LogDebug("Stopped {}", Now());
}

void SelectionScreenManager::OnStart() {
  if (settings::Has(Constants::SELECTED)) {
    // The name is read before its key is removed, and the removal lets the next visit show the
    // selection as usual.
    StartRoutine(&SelectionScreenManager::ChangeScene, Prefs::GetString(Constants::SELECTED));
    settings::Remove(Constants::SELECTED);
    return;
  }
  level = Prefs::GetInt(Constants::LEVEL);
  // LEVEL is the index of the highest open button: 2 opens buttons 0, 1 and 2, and a value past
  // the end opens them all.
  for (int i = 0; i <= level && i < std::ssize(levelButtonArray); ++i) {
    levelButtonArray[i]->interactable = true;
  }
  if (selectionParticles && level < std::ssize(levelButtonArray)) {
    selectionParticles->SetParent(levelButtonArray[level]->node());
    if (level < std::ssize(particlePosition)) {
      selectionParticles->SetLocalPosition(particlePosition[level]);
    }
  }
}

void SelectionScreenManager::LoadScene(std::string scene) {
  WithSound([](auto& sound) { sound.Play_ButtonTap(); });
  Fade::_instance->FadeIn();
  shell::Exit::CloseGate();
  StartRoutine(&SelectionScreenManager::ChangeScene, std::move(scene));
}

// Waits 4.5 s on the loading screen, then 0.5 s for the curtain, so the scene changes after about
// 5 s.
Routine SelectionScreenManager::ChangeScene(std::string scene) {
  if (GO_Loading) GO_Loading->SetActive(true);
  co_await Seconds(1);
  co_await Seconds(1);
  co_await Seconds(2.5f);
  // The curtain that the next scene lifts comes down over the loading screen.
  if (GO_Loading && Fade::_instance->node().Parent()) Fade::_instance->node().BringToFront();
  Fade::_instance->FadeInFast();
  co_await Seconds(0.5f);
  // Without engine:: the name would find this class's own LoadScene and start the wait over again.
  engine::LoadScene(scene);
}

void SelectionScreenManager::AdPopUpCrossClicked() {
  if (trans) trans->SetActive(false);
  if (adPopUp) ScaleTo(*adPopUp, {0, 0, 0}, Evenly(0.2f));
}

void LoadSceneScript::OnStart() {
  // With no manager in the scene, -1 matches no draw, so the first of 0 to 3 is taken; otherwise
  // it draws until the character changes.
  const int current = Find<GamePlayManager>() ? Find<GamePlayManager>()->ch_no : -1;
  do {
    ch_no = RandomInt(0, 4);
  } while (ch_no == current);
  Prefs::SetInt(Constants::Character, ch_no);
}

std::string LoadSceneScript::NextScene(const std::string& current, int openLevel) {
  const auto found = std::ranges::find(kLevelScenes, current);
  // Below 8 the scenes go in list order, and the last one or an unknown name leads to kChainMain.
  // From 8 on, any scene but the current one may come.
  if (openLevel < 8) {
    if (found == kLevelScenes.end() || found + 1 == kLevelScenes.end()) return kChainMain;
    return *(found + 1);
  }
  std::vector<std::string> others;
  for (const char* scene : kLevelScenes) {
    if (scene != current) others.emplace_back(scene);
  }
  return others[RandomInt(0, static_cast<int>(others.size()))];
}

void LoadSceneScript::LoadScene(std::string current) {
  Prefs::SetString(Constants::SELECTED, NextScene(current, Prefs::GetInt(Constants::LEVEL)));
  engine::LoadScene(kChainSelection);
}

}  // namespace foot::tool_dirt
