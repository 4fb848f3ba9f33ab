#include "minigames/jump/ui_manager.h"

#include "kit/press_hold.h"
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

// Where a flying coin lands on the counter's pill, and how big it starts beside the one there.
constexpr Vec2 kCoinOnPill{-78, 0};
constexpr float kCoinFlightScale = 0.8f, kCoinOnPillScale = 0.92f;
// The bar's length: with the flag beyond it, it stays clear of the screen's edges.
constexpr float kTrailWidth = 500;
// How far in from either end of it the middle of the hopper's face rides at most: past its own
// half width, so that it covers neither the bar's round end nor the flag beyond.
constexpr float kFaceInset = 42;
// When the count of the coins picked up in a won run goes on past the first, which it shows as it
// pops in under the stars, never a "+0", and how many it counts a second.
constexpr float kRunCoinsPop = 1.6f, kRunCoinsASecond = 12;
// How long the end panel's buttons wait, once it is up, before they take a press, and pop in.
constexpr float kEndButtonsSettle = 1.0f;
constexpr float kEndButtonsPop = 0.3f;
// How long the end takes to clear away once Again or Next is pressed.
constexpr float kEndLeaving = 0.2f;
// How long the new pond takes to clear from under the blue that a run begun again fades through.
constexpr float kVeilLifts = 0.3f;
// One gem flies into the gift's purse for every few counted, and lands on the purse's own gem.
constexpr int kGemsAFlight = 3;

// Where a node shows, in the space of `space` on the same screen.
Vec2 Within(const Node& space, const Node& node) {
  float size = 1;
  for (const Node* part = &space; part && !part->Get<ScreenCanvas>(); part = part->Parent())
    size *= part->LocalScale().x;
  return (ScreenPixelOf(node) - ScreenPixelOf(space)) / std::max(size, 0.01f);
}
// The pond's surface: a hopper below it stands in the water.
constexpr float kPondTop = -0.75f;
constexpr Vec2 kGemInPurse{-38, 0};
// The end's ribbon: half its height with its tails, its usual height on the screen, how high it
// may go, under the counters, and the top of the end's card, which it and what hangs under it stay
// above; what hangs under a won level's ribbon: the stars.
constexpr float kRibbonHalfHeight = 90, kRibbonRestY = 200, kRibbonHighest = 350, kEndCardTop = -50,
                kUnderTheRibbon = 115;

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
  box.SetLocalScale(rest);
  // The box opens: its lid flies up and off, turning, stars fly out of it, and the gem inside
  // rises from it; then the open box sinks away under the prize.
  if (burst) burst->Play();
  if (lid) {
    Node& top = *lid;
    const Vec3 shut = top.LocalPosition();
    std::vector<std::pair<Image*, Color>> looks{{&top.image(), top.image().color}};
    constexpr float kFlying = 0.5f;
    for (float t = 0; t < kFlying; t += DeltaTime()) {
      const float s = t / kFlying;
      top.SetLocalPosition(shut + Vec3{70 * s, 150 * Eased(Ease::OutQuad, s), 0});
      top.SetLocalRotation({0, 0, -40 * s});
      for (auto& [look, opaque] : looks) look->color.a = opaque.a * Clamp01(2 - 2.5f * s);
      co_await NextFrame();
    }
    top.SetActive(false);
    top.SetLocalPosition(shut);
    top.SetLocalRotation({});
    for (auto& [look, opaque] : looks) look->color = opaque;
  }
  for (float t = 0; t < 0.25f; t += DeltaTime()) {
    box.SetLocalScale(rest * (1 - Eased(Ease::InBack, t / 0.25f)));
    co_await NextFrame();
  }
  box.SetActive(false);
  box.SetLocalScale(rest);
  if (lid) lid->SetActive(true);
  Show(reward, true);
  arcade::SoundManager* sounds = arcade::SoundManager::Instance();
  // Gems fly from the big one into the purse while they are counted, one for every few: over
  // the card, wherever the purse is, so that each is seen all the way.
  const Node* bigGem = reward ? reward->Descendant("Gem") : nullptr;
  Node* card = reward ? reward->Parent() : nullptr;
  const Node* purseGem = purse ? purse->Descendant("Gem") : nullptr;
  for (int count = 1; count <= value; ++count) {
    if (rewardText) rewardText->text = std::to_string(count);
    if (sounds) sounds->PlaySound(sounds->tick);
    if (purse && bigGem && card && count % kGemsAFlight == 1) {
      const Vec2 from = Within(*card, *bigGem);
      const Vec2 to = purseGem ? Within(*card, *purseGem)
                               : Within(*card, *purse) + kGemInPurse * purse->LocalScale().x;
      Node& gem = card->Sprite("FlyingGem", gemPicture).At(from);
      StartRoutine(&RewardUIController::FlyGem, Ref(gem), from, to);
    }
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

Routine RewardUIController::FlyGem(Ref<Node> gem, Vec2 from, Vec2 to) {
  constexpr float kTime = 0.4f;
  const Vec2 bend{from.x - 60, Lerp(from.y, to.y, 0.3f)};
  for (float t = 0; t < kTime && gem; t += DeltaTime()) {
    const float s = Eased(Ease::InOutSine, t / kTime);
    const Vec2 at = (1 - s) * (1 - s) * from + 2 * (1 - s) * s * bend + s * s * to;
    gem->SetLocalPosition({at.x, at.y, 0});
    gem->SetLocalScale(Uniform(Lerp(1.1f, 0.62f, s)));
    co_await NextFrame();
  }
  if (gem) gem->Destroy();
  if (purse) PunchScale(*purse, {0.18f, 0.18f, 0}, {.time = 0.25f});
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
  // Begun again, the run goes on at once: the start screen never shows between, not even a frame.
  // The pond keeps its counter, its trail and its colour buttons from the first frame.
  if (GameManager_Jump::isRestart) {
    StartRoutine(&UIManager_Jump::LiftTheVeil);
    Show(header, true);
    Show(restartBtn, false);
    Show(counted, true);
    Show(coloredButtons, true);
  } else {
    ShowStartUI();
  }
  currentLevel = settings::GetInt(kLevelKey, 1);
  const Levels& level = GameManager_Jump::Instance()->levelManager.Entry(currentLevel);
  if (levelNumberText) levelNumberText->text = level.LevelName;
  textForTotalScore = "/" + std::to_string(level.totalBlocks);
  if (score) score->text = "0" + textForTotalScore;
  LayTrail(level.totalBlocks);
  services::HideTopBanner();
  services::ShowTopBanner();
}

void UIManager_Jump::LayTrail(int hops) {
  if (!trail) return;
  trailHops_ = std::max(hops, 1);
  // Only the flag at its end: marks along the bar would mean nothing to a child.
  trail->Sprite("Finish", "minigames/jump/goal").At(kTrailWidth / 2 + 18, 14).Scaled(0.9f);
  progressShown_ = 0;
  if (progress) progress->SetValue(0);
}

void UIManager_Jump::OnUpdate() {
  const ScoreManager_Jump* scores = ScoreManager_Jump::Instance();
  if (score && scores) score->text = std::to_string(scores->Score) + textForTotalScore;
  const int landed = scores ? std::min(scores->Score, trailHops_) : 0;
  if (runCoins && runCoins->IsActive() && runCoinsText) {
    runCoinsCounting_ += DeltaTime();
    const int counted =
        std::clamp(1 + static_cast<int>((runCoinsCounting_ - kRunCoinsPop) * kRunCoinsASecond), 1,
                   runCoinsWon_);
    runCoinsText->text = "+" + std::to_string(counted);
  }
  // The bar fills toward the flag, the hopper's face gliding along on its tip.
  if (progress) {
    const float wanted = static_cast<float>(landed) / static_cast<float>(trailHops_);
    progressShown_ += (wanted - progressShown_) * std::min(DeltaTime() * 8, 1.f);
    if (std::abs(wanted - progressShown_) < 0.001f) progressShown_ = wanted;
    progress->SetValue(progressShown_ * progress->Maximum());
    if (progressFace) {
      const Vec3 was = progressFace->LocalPosition();
      // On the fill's tip, but never out over the bar's ends: at the start the whole bar shows
      // beside it, as wide as it stays, and at the end it stops short of the flag.
      const float tip = (progressShown_ - 0.5f) * kTrailWidth;
      const float inside = kTrailWidth / 2 - kFaceInset;
      progressFace->SetLocalPosition({std::clamp(tip, -inside, inside), was.y, was.z});
    }
  }
  // The colour buttons go as the hopper goes into the water on a pad sunk under it, not a second
  // later when it is lost; a hop out of the water before then brings them back, while they last.
  if (playerController && coloredButtons) {
    const PlayerController_Jump& hopper = *playerController;
    const bool wading = hopper.TakeInput && !hopper.isGameOver &&
                        hopper.node().Position().y < kPondTop &&
                        hopper.jumpCount < hopper.hideButtonsJumpCount;
    if (wading && !hiddenWading_ && coloredButtons->IsActive()) {
      hiddenWading_ = true;
      HideColoredButtons();
    } else if (!wading && hiddenWading_) {
      hiddenWading_ = false;
      if (hopper.TakeInput && !hopper.isGameOver) {
        Show(coloredButtons, true);
        SetColoredButtonsGrown(0);
        StopRoutine(&UIManager_Jump::FadeColoredButtons);
        StartRoutine(&UIManager_Jump::FadeColoredButtons, 1.f, 0.f);
      }
    }
  }
  // The sides' colours, while the run goes on without its buttons and a hop is still to come; they
  // pop in as the buttons finish shrinking away.
  if (sideColours && playerController && coloredButtons) {
    const PlayerController_Jump& hopper = *playerController;
    const GameManager_Jump* game = GameManager_Jump::Instance();
    const bool shown = game && game->State() == GameState::Playing && hopper.TakeInput &&
                       !hopper.isGameOver && hopper.jumpCount >= hopper.hideButtonsJumpCount &&
                       !coloredButtons->IsActive() &&
                       hopper.currentPlaneIndex + 1 < static_cast<int>(hopper.listPlane.size());
    if (shown != sideColours->IsActive()) {
      sideColours->SetActive(shown);
      // Each from its own middle, where it stays.
      for (int i = 0; shown && i < sideColours->ChildCount(); ++i) {
        Node& mark = sideColours->ChildAt(i);
        const Vec3 size = mark.LocalScale();
        mark.SetLocalScale({0, 0, 1});
        ScaleTo(mark, size, {.time = 0.3f, .ease = Ease::OutBack});
      }
    }
  }
  if (coinText) {
    if (const CoinManager_Jump* wallet = CoinManager_Jump::Instance()) {
      // A coin still on its way up is counted as it lands.
      coinText->text = std::to_string(wallet->Coins - coinsInFlight_);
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
  for (const Ref<Node>& part :
       {header, title, newBestScore, playBtn, playBtnBackgoung, menuButtons, settingsUI, shareUI,
        nextBtn, watchRewardedAdBtn, endCard, shareBtn}) {
    Show(part, false);
  }
  Show(counted, false);
}

// How big Play is drawn as the start screen shows, beside its full size.
constexpr float kPlayFrom = 0.85f;

void UIManager_Jump::ShowStartUI() {
  Show(settingsUI, false);
  for (const Ref<Node>& part : {header, title, playBtn, playBtnBackgoung, menuButtons})
    Show(part, true);
  // Play is there at once, all but full size, as a look is chosen or the pond first shows: it
  // grows the last little way, never popping in small and late.
  for (const Ref<Node>& part : {playBtn, playBtnBackgoung}) {
    if (!part) continue;
    part->SetLocalScale({kPlayFrom, kPlayFrom, 1});
    ScaleTo(*part, {1, 1, 1}, {.time = 0.2f, .ease = Ease::OutBack});
  }
  Show(restartBtn, false);
  Show(coloredButtons, false);
  Show(endCard, false);
  Show(shareBtn, false);
  for (Node* part : EndButtons()) kit::PressHold::End(*part, true);
  PlaceMenu(false);
  if (playBtnBackgoung && playBtn) playBtnBackgoung->SetLocalPosition(playBtn->LocalPosition());
}

void UIManager_Jump::PlaceMenu(bool atTheEnd) {
  if (!menuButtons) return;
  menuButtons->SetLocalPosition(atTheEnd ? menuAtEnd : menuAtStart);
  menuButtons->SetLocalScale({1, 1, 1});
  const std::vector<float>& xs = atTheEnd ? menuEndX : menuStartX;
  const float size = atTheEnd ? menuAtEndSize : 1.f;
  for (int i = 0; i < menuButtons->ChildCount() && i < static_cast<int>(xs.size()); ++i) {
    Node& button = menuButtons->ChildAt(i);
    button.SetLocalPosition({xs[static_cast<std::size_t>(i)], 0, 0});
    button.SetLocalScale({size, size, 1});
    if (button.ChildCount() > 0) {
      const float face = atTheEnd ? menuFaceAtEnd : 1.f;
      button.ChildAt(0).SetLocalScale({face, face, 1});
    }
  }
}

std::vector<Node*> UIManager_Jump::EndPresses() const {
  std::vector<Node*> parts;
  for (const Ref<Node>& part : {menuButtons, restartBtn, nextBtn}) {
    if (part) parts.push_back(part.get());
  }
  if (shareBtn) parts.push_back(shareBtn.get());
  return parts;
}

std::vector<Node*> UIManager_Jump::EndButtons() const {
  std::vector<Node*> parts;
  for (const Ref<Node>& part :
       {menuButtons, restartBtn, nextBtn, shareBtn, LevelFailedLabel, LevelCompletedLabel}) {
    if (part) parts.push_back(part.get());
  }
  return parts;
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
  Show(counted, true);
  for (const Ref<Node>& part : {playBtn, playBtnBackgoung, menuButtons, watchRewardedAdBtn})
    Show(part, false);
  // At their full size from the run's first frame: the first pads are up by now, with something
  // to hop to.
  Show(coloredButtons, true);
  if (coloredButtons) {
    StopRoutine(&UIManager_Jump::FadeColoredButtons);
    SetColoredButtonsGrown(1);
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
  // A quick pop back in, a slower shrink away.
  const float kTime = to > from ? 0.15f : 0.25f;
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

void UIManager_Jump::CoinTaken(Vec3 at) {
  const Camera* camera = Camera::Main();
  if (!camera || !coinFlights || !coinText || !coinText->node().Parent()) return;
  const Vec2 from = camera->WorldToScreen(at) - kScreenSize / 2.f;
  // The coin on the counter's pill, at its left end.
  const Node& pill = *coinText->node().Parent();
  const Vec2 to = pill.LocalPosition().xy() + kCoinOnPill;
  Node& coin = coinFlights->Sprite("FlyingCoin", "minigames/jump/coin").At(from);
  coin.SetLocalScale(Uniform(kCoinFlightScale));
  ++coinsInFlight_;
  StartRoutine(&UIManager_Jump::FlyCoin, Ref(coin), from, to);
}

// Up and over in a curve, slowing as it comes to the counter, and a little smaller there: it is
// the size of the coin on the pill by the time it lands on it.
Routine UIManager_Jump::FlyCoin(Ref<Node> coin, Vec2 from, Vec2 to) {
  const Vec2 bend{Lerp(from.x, to.x, 0.25f), std::max(from.y, to.y) - 40};
  constexpr float kTime = 0.6f;
  for (float t = 0; t < kTime && coin; t += DeltaTime()) {
    const float s = Eased(Ease::InOutSine, t / kTime);
    const Vec2 at = (1 - s) * (1 - s) * from + 2 * (1 - s) * s * bend + s * s * to;
    coin->SetLocalPosition({at.x, at.y, 0});
    // A pop as it leaves the pad, then down to the pill's coin.
    const float pop = 1 + 0.3f * std::sin(std::min(t / 0.2f, 1.f) * 3.14159f);
    coin->SetLocalScale(Uniform(Lerp(kCoinFlightScale, kCoinOnPillScale, s) * pop));
    co_await NextFrame();
  }
  if (coin) coin->Destroy();
  coinsInFlight_ = std::max(coinsInFlight_ - 1, 0);
  if (coinText && coinText->node().Parent()) {
    PunchScale(*coinText->node().Parent(), {0.22f, 0.22f, 0}, {.time = 0.3f});
  }
}

void UIManager_Jump::PlaceClearOfThePath(Node& ribbon, float cardTop) const {
  const Camera* camera = Camera::Main();
  const PlayerController_Jump* hopper = playerController.get();
  if (!camera || !hopper) return;
  // What must stay in sight, as the stretch of the screen's height that it takes up, and how much
  // it matters: the hopper, wherever it ended, and the finish most; the next pad, then the rest.
  struct Span {
    float low, high, weight;
  };
  std::vector<Span> spans;
  // Each by rings round its middle: a height and how far out the ring reaches there.
  struct Ring {
    float up, reach;
  };
  const auto add = [&](Vec3 middle, std::initializer_list<Ring> rings, float weight) {
    Span span{1e9f, -1e9f, weight};
    for (const Ring& ring : rings) {
      for (int i = 0; i < 8; ++i) {
        const float angle = glm::radians(45.f * static_cast<float>(i));
        const Vec3 point =
            middle + Vec3{ring.reach * std::cos(angle), ring.up, ring.reach * std::sin(angle)};
        const float y = camera->WorldToScreen(point).y - kScreenSize.y / 2;
        span.low = std::min(span.low, y);
        span.high = std::max(span.high, y);
      }
    }
    spans.push_back(span);
  };
  // A pad from its top down to the pond, the hopper to the top of its head, and the finish's flag.
  const std::initializer_list<Ring> pad{{0, 1.3f}, {-0.75f, 1.3f}};
  add(hopper->node().Position(), {{-0.2f, 0.8f}, {2, 0.8f}}, 10);
  if (const Node* pond = playerController->node().Descendant("InThePond");
      pond && pond->IsActive()) {
    add(pond->Position(), {{-0.4f, 1.2f}, {1.6f, 1.2f}}, 10);
  }
  const auto& pads = hopper->listPlane;
  for (std::size_t i = static_cast<std::size_t>(std::max(hopper->currentPlaneIndex, 0));
       i < pads.size(); ++i) {
    if (!pads[i]) continue;
    // One still waiting under the water for the camera shows nothing to hide.
    if (const Node* stone = pads[i]->Descendant("Stone"); stone && stone->LocalScale().x < 0.5f) {
      continue;
    }
    const Vec3 at = pads[i]->Position();
    if (i + 1 == pads.size()) {
      add(at, {{0, 1.3f}, {-0.75f, 1.3f}, {1.6f, 1.1f}}, 10);
    } else {
      add(at, pad, static_cast<int>(i) == hopper->currentPlaneIndex + 1 ? 3.f : 1.f);
    }
  }
  // The ribbon's own height, and what hangs under it: the stars of a won level.
  const float above = kRibbonHalfHeight;
  const float below =
      ribbon.Descendant("Stars") ? kRibbonHalfHeight + kUnderTheRibbon : kRibbonHalfHeight;
  float bestY = kRibbonRestY, bestCost = 1e9f;
  for (float y = kRibbonHighest; y >= cardTop + below; y -= 10) {
    float cost = 0;
    for (const Span& span : spans) {
      // Each thing in the way costs the more, the more of it is hidden.
      const float hidden = std::min(span.high, y + above) - std::max(span.low, y - below);
      if (hidden > 0) cost += span.weight * hidden;
    }
    // Nearer its usual place on a tie.
    cost += std::abs(y - kRibbonRestY) * 0.001f;
    if (cost < bestCost) bestCost = cost, bestY = y;
  }
  const Vec3 was = ribbon.LocalPosition();
  ribbon.SetLocalPosition({was.x, bestY, was.z});
}

// The card and every button on it grow as one piece from the card's middle: at every size each
// button keeps its own place on the card, never beyond its end nor over its neighbour.
void UIManager_Jump::SetEndBarGrown(float grown) {
  if (!endCard) return;
  const Vec3 middle = endCard->LocalPosition();
  const Vec3 size{std::max(grown, 0.f), std::max(grown, 0.f), 1};
  endCard->SetLocalScale(size);
  // Each moved toward the card's middle as it shrinks: the menu's row, Next and Again with the
  // glow behind them, and the picture button's spot, which keeps its size while the button on it
  // grows.
  Node* spot = shareBtn ? shareBtn->Parent() : nullptr;
  if (shareBtn) shareBtn->SetLocalScale(size);
  for (Node* part :
       {menuButtons.get(), restartBtn.get(), nextBtn.get(), playBtnBackgoung.get(), spot}) {
    if (!part) continue;
    const Vec3 rest =
        endBarRest_.try_emplace(part, part == menuButtons.get() ? menuAtEnd : part->LocalPosition())
            .first->second;
    part->SetLocalPosition(middle + (rest - middle) * grown);
    if (part != spot) part->SetLocalScale(size);
  }
}

Routine UIManager_Jump::PopEndBar() {
  SetEndBarGrown(0);
  co_await Seconds(kEndButtonsSettle);
  for (float t = 0; t < kEndButtonsPop; t += DeltaTime()) {
    // No overshoot: the card is nearly as wide as the screen, and would pass its sides.
    SetEndBarGrown(Eased(Ease::OutCubic, t / kEndButtonsPop));
    co_await NextFrame();
  }
  SetEndBarGrown(1);
}

void UIManager_Jump::ShowGameOverUI() {
  // A lost run's card is shorter, with its buttons alone, as it comes.
  const GameManager_Jump* game = GameManager_Jump::Instance();
  const bool won = game && game->successFlag;
  const float cardTop = won ? endCardTop.first : endCardTop.second;
  if (endCard) {
    endCard->image().SetSize({endCard->image().Size().x, cardTop - endCardBottom});
    const Vec3 was = endCard->LocalPosition();
    endCard->SetLocalPosition({was.x, (cardTop + endCardBottom) / 2, was.z});
  }
  for (Node* part : EndButtons()) kit::PressHold::Hold(*part, kEndButtonsSettle);
  Show(header, true);
  Show(title, false);
  Show(counted, false);
  for (const Ref<Node>& part : {playBtn, playBtnBackgoung, menuButtons, shareBtn}) Show(part, true);
  PlaceMenu(true);
  // The glow behind Next or Again, where they stand, once they have come.
  if (playBtnBackgoung && restartBtn) {
    playBtnBackgoung->SetLocalPosition(restartBtn->LocalPosition());
    playBtnBackgoung->SetActive(false);
    CallAfter(kEndButtonsSettle, [glow = playBtnBackgoung] {
      if (glow) glow->SetActive(true);
    });
  }
  // The card comes with the buttons it holds on it, as they begin to take presses: it is never
  // seen bare, and nothing of it that takes presses is drawn before then, under a finger still
  // tapping.
  Show(endCard, true);
  StopRoutine(&UIManager_Jump::PopEndBar);
  StartRoutine(&UIManager_Jump::PopEndBar);
  Show(settingsUI, false);
  Show(coloredButtons, false);
  // What a won run won, at the card's top: the coins it picked up, counted up from the first once
  // they have popped in, one coin at a time, or with none, the level it played. A lost run's card
  // is shorter, with its buttons alone.
  runCoinsWon_ = WalletCoins() - coinsAtStart_;
  runCoinsCounting_ = 0;
  if (runCoinsText) runCoinsText->text = "+1";
  Show(runCoins, won && runCoinsWon_ > 0);
  if (endLevelText) endLevelText->text = "Level " + std::to_string(currentLevel);
  Show(endLevel, won && runCoinsWon_ <= 0);
  if (won) {
    if (LevelCompletedLabel) PlaceClearOfThePath(*LevelCompletedLabel, cardTop);
    for (const Ref<Node>& part : {LevelCompletedLabel, LevelCompletedParticals, nextBtn})
      Show(part, true);
    Show(playBtn, false);
    services::LogLevelProgress(kLevelEvent, "Completed",
                               std::to_string(GameManager_Jump::currentLevel));
  } else {
    if (LevelFailedLabel) PlaceClearOfThePath(*LevelFailedLabel, cardTop);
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
  GameManager_Jump* game = GameManager_Jump::Instance();
  if (!game || leaving_) return;
  leaving_ = true;
  StartRoutine(&UIManager_Jump::ClearTheEnd, kEndLeaving);
  game->RestartGame(kEndLeaving);
}

// The card and its buttons drop away, the ribbon with them, as the pads sink a little under the
// water: the next run's pads rise where they were.
Routine UIManager_Jump::ClearTheEnd(float time) {
  for (Node* part : EndButtons()) kit::PressHold::Hold(*part, time + 1);
  std::vector<std::pair<Ref<Node>, Vec3>> pads;
  if (playerController) {
    const Vec3 hopper = playerController->node().Position();
    for (const Ref<Node>& pad : playerController->listPlane) {
      if (!pad) continue;
      // Not the one that the hopper stands on.
      const Vec3 apart = pad->Position() - hopper;
      if (std::hypot(apart.x, apart.z) > 1) pads.emplace_back(pad, pad->Position());
    }
  }
  std::vector<Node*> ribbons;
  for (const Ref<Node>& ribbon : {LevelFailedLabel, LevelCompletedLabel})
    if (ribbon && ribbon->IsActive()) ribbons.push_back(ribbon.get());
  if (veil) {
    veil->node().SetActive(true);
    SetVeil(0);
  }
  for (float t = 0; t < time; t += DeltaTime()) {
    const float gone = Eased(Ease::InQuad, t / time);
    // The curtain draws over the end as it goes, wholly by the time the new pond is there.
    SetVeil(std::min(1.f, t / time * 1.25f));
    SetEndBarGrown(1 - gone);
    for (Node* ribbon : ribbons) ribbon->SetLocalScale({1 - gone, 1 - gone, 1});
    for (const auto& [pad, at] : pads) {
      if (pad) pad->SetPosition(at - Vec3{0, PlayerController_Jump::kSettling * gone, 0});
    }
    co_await NextFrame();
  }
}

void UIManager_Jump::SetVeil(float shown) {
  if (veil) veil->color.a = shown;
}

// The new pond clears from under the curtain that the old end faded into.
Routine UIManager_Jump::LiftTheVeil() {
  if (!veil) co_return;
  veil->node().SetActive(true);
  for (float t = 0; t < kVeilLifts; t += DeltaTime()) {
    SetVeil(1 - Eased(Ease::OutQuad, t / kVeilLifts));
    co_await NextFrame();
  }
  if (veil) veil->node().SetActive(false);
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
