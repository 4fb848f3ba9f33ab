#include "minigames/jump/ui_manager.h"

#include "minigames/arcade/coin_manager.h"
#include "minigames/arcade/revive.h"
#include "minigames/arcade/sound_manager.h"
#include "minigames/jump/app_info.h"
#include "minigames/jump/daily_reward.h"
#include "minigames/jump/game_manager.h"
#include "minigames/jump/keys.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/share.h"
#include "minigames/jump/sound_manager_jump.h"
#include "services/analytics.h"
#include "services/gameplay_ads.h"
#include "shell/scene_names.h"

namespace jump {
namespace {

void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

// The analytics hook, when the scene has its manager.
void Hook(void (FireBaseAnalyticsManager::*hook)()) {
  if (FireBaseAnalyticsManager* analytics = FireBaseAnalyticsManager::Instance())
    (analytics->*hook)();
}

}  // namespace

void RewardUIController::Reward(int value, Action paid) {
  if (isRewarding) return;
  StartRoutine(&RewardUIController::CRReward, value, std::move(paid));
}

void RewardUIController::Close() {
  if (!isRewarding) node().SetActive(false);
}

Routine RewardUIController::CRReward(int value, Action paid) {
  isRewarding = true;
  for (const Ref<Node>& part : {congratsText, reward, sunburst, closeButton}) Show(part, false);
  Show(animatedGiftBox, true);
  Node& box = *animatedGiftBox;
  const Vec3 rest = box.LocalScale();
  for (float shaken = 0; shaken < 2; shaken += 0.07f) {
    box.SetLocalRotation({0, 0, RandomFloat(-10, 10)});
    box.SetLocalScale(rest * Vec3{RandomFloat(0.9f, 1.3f), RandomFloat(0.9f, 1.3f), 1});
    co_await Seconds(0.07f);
  }
  box.SetLocalRotation({});
  // The box bursts open: stars fly out of it, and it fades as it grows, gone before it is much
  // wider than the card, so the scene behind never turns into a close-up of its ribbon.
  if (burst) burst->Play();
  Image& look = box.image();
  const Color opaque = look.color;
  for (float t = 0; t < 0.15f; t += DeltaTime()) {
    box.SetLocalScale(Lerp(box.LocalScale(), Vec3(rest * 20.f), Clamp01(t / 0.2f)));
    const float grown = box.LocalScale().x / rest.x;
    look.color.a = opaque.a * Clamp01((3.f - grown) / 2.f);
    co_await NextFrame();
  }
  box.SetActive(false);
  box.SetLocalScale(rest);
  look.color = opaque;
  Show(reward, true);
  arcade::SoundManager* sounds = arcade::SoundManager::Instance();
  for (int count = 1; count <= value; ++count) {
    if (rewardText) rewardText->text = std::to_string(count);
    if (sounds) sounds->PlaySound(sounds->tick);
    co_await Seconds(0.03f);
  }
  // The panel blocks the screen until the gems are in the wallet.
  if (arcade::CoinManager* wallet = arcade::CoinManager::Instance()) wallet->AddCoins(value);
  if (paid) paid();
  co_await Seconds(0.2f);
  if (sounds) sounds->PlaySound(sounds->rewarded);
  Show(congratsText, true);
  Show(sunburst, true);
  if (reward) PunchScale(*reward, {0.3f, 0.3f, 0}, {.time = 0.5f});
  co_await Seconds(3);
  isRewarding = false;
  Show(closeButton, true);
}

void UIManager_Jump::OnCreate() {
  if (!instance_) instance_ = *this;
  GameManager_Jump::GameStateChanged.Add(*this, &UIManager_Jump::GameStateChanged);
  ScoreManager_Jump::ScoreUpdated.Add(*this, &UIManager_Jump::ScoreUpdated);
}

void UIManager_Jump::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void UIManager_Jump::OnStart() {
  Reset();
  ShowStartUI();
  currentLevel = settings::GetInt(kLevelKey, 1);
  const Levels& level = GameManager_Jump::Instance()->levelManager.Entry(currentLevel);
  if (levelNumberText) levelNumberText->text = level.LevelName;
  textForTotalScore = "/" + std::to_string(level.totalBlocks);
  services::HideTopBanner();
  services::ShowTopBanner();
}

void UIManager_Jump::OnUpdate() {
  const ScoreManager_Jump* scores = ScoreManager_Jump::Instance();
  if (score && scores) score->text = std::to_string(scores->Score) + textForTotalScore;
  if (coinText) {
    if (const CoinManager_Jump* wallet = CoinManager_Jump::Instance()) {
      coinText->text = std::to_string(wallet->Coins);
    }
  }
  if (settingsUI && settingsUI->IsActive()) {
    const bool soundOff = SoundManager_Jump::IsSoundOff();
    const bool musicOff = SoundManager_Jump::IsMusicOff();
    Show(soundOnBtn, !soundOff);
    Show(soundOffBtn, soundOff);
    Show(musicOnBtn, !musicOff);
    Show(musicOffBtn, musicOff);
  }
}

void UIManager_Jump::GameStateChanged() {
  if (!IsLive()) return;
  if (GameManager_Jump::newState == GameState::GameOver) {
    // Won or lost, there is nothing more to press until the end panel comes.
    HideColoredButtons();
    CallAfter(1, &UIManager_Jump::ShowGameOverUI);
  } else if (GameManager_Jump::newState == GameState::Playing) {
    ShowGameUI();
  }
}

void UIManager_Jump::ScoreUpdated() {
  if (IsLive() && score) PunchScale(score->node(), {0.35f, 0.35f, 0}, {.time = 0.3f});
}

void UIManager_Jump::Reset() {
  for (const Ref<Node>& part : {header, title, newBestScore, playBtn, playBtnBackgoung, menuButtons,
                                settingsUI, shareUI, nextBtn, watchRewardedAdBtn}) {
    Show(part, false);
  }
  if (score) score->node().SetActive(false);
}

void UIManager_Jump::ShowStartUI() {
  Show(settingsUI, false);
  for (const Ref<Node>& part : {header, title, playBtn, playBtnBackgoung, menuButtons})
    Show(part, true);
  // Play pops up once the first pads have risen out of the water: the run never starts with the
  // hopper alone on the pond.
  for (const Ref<Node>& part : {playBtn, playBtnBackgoung}) {
    if (!part) continue;
    part->SetLocalScale({0, 0, 1});
    ScaleTo(*part, {1, 1, 1}, {.time = 0.3f, .delay = 0.55f, .ease = Ease::OutBack});
  }
  Show(restartBtn, false);
  Show(coloredButtons, false);
}

int UIManager_Jump::WalletCoins() {
  const CoinManager_Jump* wallet = CoinManager_Jump::Instance();
  return wallet ? wallet->Coins : 0;
}

void UIManager_Jump::ShowGameUI() {
  coinsAtStart_ = WalletCoins();
  if (playerController) playerController->StartGame();
  Show(header, true);
  Show(title, false);
  if (score) score->node().SetActive(true);
  for (const Ref<Node>& part : {playBtn, playBtnBackgoung, menuButtons, watchRewardedAdBtn})
    Show(part, false);
  Show(coloredButtons, true);
  // They come once the first pads have risen out of the water, with something to hop to.
  if (coloredButtons) {
    SetColoredButtonsGrown(0);
    StopRoutine(&UIManager_Jump::FadeColoredButtons);
    StartRoutine(&UIManager_Jump::FadeColoredButtons, 1.f, 0.45f);
  }
}

void UIManager_Jump::HideColoredButtons() {
  if (!coloredButtons || !coloredButtons->IsActive()) return;
  StopRoutine(&UIManager_Jump::FadeColoredButtons);
  StartRoutine(&UIManager_Jump::FadeColoredButtons, 0.f, 0.f);
}

// Each button, and its hand, grows from its own middle: always in its full colour, never
// see-through over the water, which would tint the yellow green and the red mauve.
void UIManager_Jump::SetColoredButtonsGrown(float grown) {
  if (coloredButtonSizes_.empty()) {
    for (int i = 0; i < coloredButtons->ChildCount(); ++i) {
      Node& part = coloredButtons->ChildAt(i);
      coloredButtonSizes_.emplace_back(part, part.LocalScale());
    }
  }
  for (const auto& [part, size] : coloredButtonSizes_) {
    if (part) part->SetLocalScale(size * std::max(grown, 0.f));
  }
  coloredButtonsGrown_ = grown;
}

// Where they stand, without moving: they pop up after `delay`, or shrink away and are hidden.
Routine UIManager_Jump::FadeColoredButtons(float to, float delay) {
  const float from = coloredButtonsGrown_ > 0.5f ? 1.f : 0.f;
  if (delay > 0) co_await Seconds(delay);
  constexpr float kTime = 0.25f;
  for (float t = 0; t < kTime; t += DeltaTime()) {
    const float share = t / kTime;
    SetColoredButtonsGrown(to > from ? Eased(Ease::OutBack, share)
                                     : Lerp(from, to, Eased(Ease::InQuad, share)));
    co_await NextFrame();
  }
  SetColoredButtonsGrown(to);
  if (to == 0) {
    coloredButtons->SetActive(false);
    SetColoredButtonsGrown(1);
  }
}

void UIManager_Jump::ShowGameOverUI() {
  Show(header, true);
  Show(title, false);
  if (score) score->node().SetActive(false);
  for (const Ref<Node>& part : {playBtn, playBtnBackgoung, menuButtons}) Show(part, true);
  Show(settingsUI, false);
  Show(coloredButtons, false);
  const GameManager_Jump* game = GameManager_Jump::Instance();
  if (game && game->successFlag) {
    for (const Ref<Node>& part : {LevelCompletedLabel, LevelCompletedParticals, nextBtn})
      Show(part, true);
    const int picked = WalletCoins() - coinsAtStart_;
    if (runCoinsText) runCoinsText->text = "+" + std::to_string(picked);
    Show(runCoins, picked > 0);
    Show(playBtn, false);
    services::LogLevelProgress(kLevelEvent, "Completed",
                               std::to_string(GameManager_Jump::currentLevel));
  } else {
    Show(LevelFailedLabel, true);
    Show(restartBtn, true);
    Show(playBtn, false);
  }
}

void UIManager_Jump::Myrestart() {
  Reset();
  ShowStartUI();
}

void UIManager_Jump::StartGame() {
  if (GameManager_Jump* game = GameManager_Jump::Instance()) game->StartGame();
  Hook(&FireBaseAnalyticsManager::LevelStarted);
  Hook(&FireBaseAnalyticsManager::PlayClicked);
}

void UIManager_Jump::EndGame() {
  if (GameManager_Jump* game = GameManager_Jump::Instance()) game->GameOver();
  Hook(&FireBaseAnalyticsManager::LevelFailed);
}

void UIManager_Jump::RestartGame() {
  Hook(&FireBaseAnalyticsManager::RestartLevel);
  arcade::reviveFlag = false;
  if (GameManager_Jump* game = GameManager_Jump::Instance()) game->RestartGame(0.2f);
}

void UIManager_Jump::ToggleSound() {
  if (SoundManager_Jump* sound = SoundManager_Jump::Instance()) sound->ToggleSound();
}

void UIManager_Jump::ToggleMusic() {
  if (SoundManager_Jump* sound = SoundManager_Jump::Instance()) sound->ToggleMusic();
}

void UIManager_Jump::GrabDailyReward() {
  DailyRewardController_Jump* timer = DailyRewardController_Jump::Instance();
  // Without the wallet that it pays into, the gift waits.
  if (!timer || !timer->CanRewardNow() || !arcade::CoinManager::Instance() || !rewardUI) return;
  auto* panel = rewardUI->Get<RewardUIController>();
  if (!panel || panel->isRewarding) return;
  rewardUI->SetActive(true);
  // The next gift's time is stored in the frame the gems are paid, as one write: a game ended
  // while the box is still shaking has given nothing, and the gift waits for it.
  panel->Reward(timer->GetRandomReward() / 5 * 5,
                Bind(*timer, &DailyRewardController_Jump::ResetNextRewardTime));
}

void UIManager_Jump::ShowRewardUI(int reward) {
  if (!rewardUI) return;
  rewardUI->SetActive(true);
  if (auto* panel = rewardUI->Get<RewardUIController>()) panel->Reward(reward);
}

void UIManager_Jump::HideRewardUI() {
  if (auto* panel = rewardUI ? rewardUI->Get<RewardUIController>() : nullptr) panel->Close();
}

void UIManager_Jump::ShowShareUI() {
  const ScreenshotSharer* sharer = ScreenshotSharer::Instance();
  if (!sharer || sharer->disableSharing || !shareUI) return;
  if (shareUIController) shareUIController->ImgTex = sharer->CapturedScreenshot;
  shareUI->SetActive(true);
}

void UIManager_Jump::LoadCharacterScene() { engine::LoadScene(kCharacterScene); }

void UIManager_Jump::GoHome() {
  if (GameManager_Jump* game = GameManager_Jump::Instance()) game->LoadScene(shell::kHubScene);
}

void UIManager_Jump::RevivePlayer() {
  HideMissedGuI();
  if (playerController) playerController->RetrivePlayerState();
}

void UIManager_Jump::ShowRewardVedio() { Hook(&FireBaseAnalyticsManager::ReviveAdShown); }

void UIManager_Jump::OpenFacebookPage() { Utilities::OpenFacebookPage(); }

void UIManager_Jump::OpenTwitterPage() { Utilities::OpenTwitterPage(); }

void UIManager_Jump::RateUs(const std::string& Link) { Utilities::OpenLink(Link); }

}  // namespace jump
