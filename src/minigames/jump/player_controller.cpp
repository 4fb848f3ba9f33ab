#include "minigames/jump/player_controller.h"

#include <algorithm>

#include "minigames/jump/characters.h"
#include "minigames/jump/decorator.h"
#include "minigames/jump/find_in.h"
#include "minigames/jump/game_manager.h"
#include "minigames/jump/keys.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/sound_manager_jump.h"
#include "minigames/jump/ui_manager.h"
#include "services/analytics.h"

namespace jump {
namespace {

constexpr const char* kJumpClip = "Jump";

void LogProgress(const char* status) {
  services::LogLevelProgress(kLevelEvent, status, std::to_string(GameManager_Jump::currentLevel));
}

void PlaySound(Sound SoundManager_Jump::*sound) {
  if (SoundManager_Jump* manager = SoundManager_Jump::Instance()) {
    manager->PlaySound(manager->*sound);
  }
}

}  // namespace

int DrawRunLength(int low, int high) {
  const auto [from, to] = std::minmax(low, high);
  return std::max(from == to ? from : RandomInt(from, to), 1);
}

void PlayerController_Jump::OnStart() {
  levelThreshhold = GameManager_Jump::Instance()->Level().totalBlocks;
  if (const CharacterManager_Jump* characters = CharacterManager_Jump::Instance();
      characters && model) {
    model->SetMesh(characters->Current().mesh());
  }
  parentPlayer->SetRotation({0, 180, 0});
  TargetRoataion = 180;
  listPlane = {firstPlane};
  currentDirection = {1, 0, 0};
  planeNumber = DrawRunLength(minPlaneNumber, maxPlaneNumber);
  currentPlanePosition = firstPlane->Position();
  for (int i = 0; i < initialPlanes; ++i) CreatePlane(false);
  enableJump = false;
  isPlayerTurnRight = true;
  if (!isFirstLoad) StartGame();
  LogProgress("Started");
}

void PlayerController_Jump::StartGame() {
  // The hopper's first frame and the play screen may both ask; a run starts once.
  if (started_) return;
  started_ = true;
  isFirstLoad = false;
  StartRoutine(&PlayerController_Jump::CRStartGame);
}

Routine PlayerController_Jump::CRStartGame() {
  const Vec3 from = node().Position();
  for (float t = 0; t < 0.5f; t += DeltaTime()) {
    parentPlayer->SetPosition(Lerp(from, Vec3{}, t / 0.5f));
    co_await NextFrame();
  }
  parentPlayer->SetPosition({});
  co_await Seconds(0.5f);
  CheckAndAssigneButtonTap();
  enableJump = true;
}

void PlayerController_Jump::OnUpdate() {
  GameManager_Jump* game = GameManager_Jump::Instance();
  if (PointerPressed() && enableJump && TakeInput && game && game->State() == GameState::Playing) {
    const float half = static_cast<float>(static_cast<int>(kScreenSize.x) / 2);
    StartRoutine(&PlayerController_Jump::ButtonClick,
                 std::string(PointerPosition().x >= half ? "RedButton" : "YellowButton"));
  }
  currentRoataion = Lerp(currentRoataion, TargetRoataion, DeltaTime() * 10);
  node().SetRotation({0, currentRoataion, 0});
}

void PlayerController_Jump::CreatePlane(bool allowCreatingGold) {
  if (++totalCount > levelThreshhold) return;
  ++count;
  const bool red = RandomInt(0, 2) == 0;
  if (levelThreshhold - totalCount <= maxPlaneNumber) maxPlaneNumber = levelThreshhold - count;
  RedPanal.push_back(red);
  if (count >= planeNumber) {
    currentDirection = currentDirection.x > 0 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    count = 0;
    planeNumber = DrawRunLength(minPlaneNumber, maxPlaneNumber);
  }
  currentPlanePosition += currentDirection * planeDistance;
  Node& plane = (red ? redPlanePrefab : yellowPlanePrefab)(currentPlanePosition);
  currentPlane = plane;
  if (planeNumber == count + 1) {
    if (auto* marker = FindIn<PlaneController_Jump>(plane)) marker->isTheLastPlane = true;
  }
  if (totalCount == levelThreshhold) {
    if (auto* decorator = FindIn<Decorator>(plane)) decorator->finalPlatform = true;
    if (Node* floor = plane.Descendant("Floor")) {
      floor->SetActive(true);
      // The flag stands to the side of the pad away from the hop onto it, so that the hopper's arc
      // never passes in front of its pole: to the right for a hop along x, to the left along z.
      floor->SetLocalRotation({0, currentDirection.z > 0 ? 180.f : 0.f, 0});
    }
  }
  listPlane.push_back(plane);
  // The first pads are already up when the pond is first seen, and when a run is begun again: the
  // pond is never empty at a start, nor between the runs.
  if (!allowCreatingGold) {
    plane.SetPosition(currentPlanePosition);
    // Begun again, they settle up the last bit as the last run's pads sink away: the change
    // between the runs, with the pads always there.
    if (GameManager_Jump::isRestart) {
      plane.SetPosition(currentPlanePosition - Vec3{0, kSettling, 0});
      StartRoutine(&PlayerController_Jump::Rise, Ref<Node>(plane), kSettling, kSettlingTime);
    }
    return;
  }
  const Vec3 lowered = currentPlanePosition - Vec3{0, yPosition, 0};
  plane.SetPosition(lowered);
  if (allowCreatingGold && RandomFloatIncluding(0, 1) <= coinFrequency && coinPrefab) {
    Node& coin = coinPrefab(lowered + Vec3{0, 0.5f + planeHalfHeight, 0});
    currentCoin = coin;
    StartRoutine(&PlayerController_Jump::Rise, Ref<Node>(coin), yPosition, movePlaneAndCoinTime);
  }
  StartRoutine(&PlayerController_Jump::Rise, Ref<Node>(plane), yPosition, movePlaneAndCoinTime);
}

Routine PlayerController_Jump::Rise(Ref<Node> thing, float by, float time) {
  const Vec3 from = thing->Position();
  const Vec3 to = from + Vec3{0, by, 0};
  for (float t = 0; t < time; t += DeltaTime()) {
    if (!thing) co_return;
    thing->SetPosition(Lerp(from, to, t / time));
    co_await NextFrame();
  }
  if (thing) thing->SetPosition(to);
}

Routine PlayerController_Jump::ButtonClick(std::string buttonName) {
  if (!enableJump) {
    co_await NextFrame();
    co_return;
  }
  parentPlayer->SetParent(SceneRoot());
  ++currentPlaneIndex;
  enableJump = false;
  // A tap of the wrong colour is known at once: that hop falls short, into the water before the
  // pad, and never seems to land on it.
  if (currentPlaneIndex < static_cast<int>(listPlane.size()) && listPlane[currentPlaneIndex]) {
    const std::string& tag = listPlane[currentPlaneIndex]->tag;
    const bool red = buttonName == "RedButton";
    fallsShort_ = (tag == kYellowPlane && red) || (tag == kRedPlane && !red);
    // The pad that it should have hopped to shows its colour as the hopper falls: that was why.
    if (fallsShort_) StartRoutine(&PlayerController_Jump::FlashPad, listPlane[currentPlaneIndex]);
  }
  if (jumpCount == 0) {
    TargetRoataion = 90;
    StartRoutine(&PlayerController_Jump::TurnHolder, 90.f, 0.1f);
  }
  ++jumpCount;
  HideHints();
  if (jumpCount >= hideButtonsJumpCount) {
    if (UIManager_Jump* ui = UIManager_Jump::Instance()) ui->HideColoredButtons();
  }
  isRedButtonHitted = buttonName == "RedButton";
  isYellowButtonHitted = !isRedButtonHitted;
  PlayerJumped.Raise();
  CreatePlane(true);
  if (anim) anim->Play(kJumpClip);
  PlaySound(&SoundManager_Jump::jump);
  StartRoutine(&PlayerController_Jump::MovePlayer, JumpTime());
  co_await NextFrame();
}

// A few pulses of its own colour, deeper and brighter, the pad swelling a little with each, and
// back to as it was.
Routine PlayerController_Jump::FlashPad(Ref<Node> pad) {
  Node* stone = pad ? pad->Descendant("Stone") : nullptr;
  MeshRenderer* look = stone ? stone->Get<MeshRenderer>() : nullptr;
  if (!look) co_return;
  const Ref<Node> kept(*stone);
  const Color was = look->material().color;
  const Vec3 size = stone->LocalScale();
  // At the height of a pulse: more of the pad's own colour, less of the others.
  const Vec3 deep = pad->tag == kRedPlane ? Vec3{1.3f, 0.75f, 0.75f} : Vec3{1.25f, 1.12f, 0.5f};
  constexpr float kPulse = 0.4f, kPulses = 3, kSwell = 0.1f;
  for (float t = 0; t < kPulse * kPulses && kept; t += DeltaTime()) {
    const float glow = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * t / kPulse);
    const Vec3 tint = Vec3{1, 1, 1} + (deep - Vec3{1, 1, 1}) * glow;
    look->material().color = {was.r * tint.x, was.g * tint.y, was.b * tint.z, was.a};
    stone->SetLocalScale(size * (1 + kSwell * glow));
    co_await NextFrame();
  }
  if (!kept) co_return;
  look->material().color = was;
  stone->SetLocalScale(size);
}

float PlayerController_Jump::JumpTime() const {
  const AnimationClip* clip = anim ? anim->Find(kJumpClip) : nullptr;
  return clip ? clip->length / clip->speed : 0.4f;
}

Routine PlayerController_Jump::TurnHolder(float yaw, float time) {
  const Quat from = parentPlayer->Orientation();
  const Quat to = glm::angleAxis(glm::radians(yaw), Vec3{0, 1, 0});
  for (float t = 0; t < time; t += DeltaTime()) {
    parentPlayer->SetOrientation(glm::slerp(from, to, t / time));
    co_await NextFrame();
  }
  parentPlayer->SetOrientation(to);
}

// The holder's world position is set every frame: a platform under it re-parents and snaps it in
// every physics step, take-off included.
Routine PlayerController_Jump::MovePlayer(float time) {
  const Vec3 from = parentPlayer->Position();
  const Vec3 ahead = isPlayerTurnRight ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
  // A wrong hop goes toward the side of the button pressed, into the open water beside the pad it
  // leaves: the red button's to the right of the screen, the yellow one's to the left. The camera
  // looks along x = z, so +x runs up and to the right and +z up and to the left; the pads lie on
  // those two ways, and the water straight aside is clear of them all.
  const Vec3 screenRight = Vec3{1, 0, -1} * 0.7071f, screenUp = Vec3{1, 0, 1} * 0.7071f;
  const Vec3 aside = screenRight * (isRedButtonHitted ? kAsideHop : -kAsideHop) + screenUp * kUpHop;
  const Vec3 to =
      fallsShort_ ? from + aside + Vec3{0, kInTheWater - from.y, 0} : from + ahead * planeDistance;
  // A wrong hop leaps high in an arc out over the water on its side, plain to see, and drops in.
  const float arc = fallsShort_ ? kWrongLeap : 0;
  for (float t = 0; t < time; t += DeltaTime()) {
    const float u = t / time;
    parentPlayer->SetPosition(Lerp(from, to, u) + Vec3{0, arc * std::sin(glm::pi<float>() * u), 0});
    co_await NextFrame();
  }
  parentPlayer->SetPosition(to);
  CheckAndAssigneButtonTap();
}

void PlayerController_Jump::OnAnimationEnd() {
  if (currentPlaneIndex <= 0 || currentPlaneIndex >= static_cast<int>(listPlane.size())) return;
  const Ref<Node>& plane = listPlane[currentPlaneIndex];
  if (!plane) return;
  const bool miss = (plane->tag == kYellowPlane && isRedButtonHitted) ||
                    (plane->tag == kRedPlane && isYellowButtonHitted);
  if (miss) {
    enableJump = false;
    Miss();
    return;
  }
  if (ScoreManager_Jump* score = ScoreManager_Jump::Instance()) score->AddScore(1);
  const auto* marker = FindIn<PlaneController_Jump>(*plane);
  if (marker && marker->isTheLastPlane) isPlayerTurnRight ? TurnLeft() : TurnRight();
  enableJump = true;
}

void PlayerController_Jump::TurnLeft() {
  isPlayerTurnRight = false;
  TargetRoataion = 0;
  RotateTo(*parentPlayer, {0, 0, 0}, {.time = 0.5f, .ease = Ease::OutSine});
  LogDebug("Rotate Left");
}

void PlayerController_Jump::TurnRight() {
  isPlayerTurnRight = true;
  TargetRoataion = 90;
  RotateTo(*parentPlayer, {0, 90, 0}, {.time = 0.5f, .ease = Ease::OutSine});
  LogDebug("Rotate Stringh");
}

void PlayerController_Jump::CheckAndAssigneButtonTap() {
  if (GameManager_Jump::currentLevel != 1) return;
  // A hop that fell short is lost: no hand shows a next hop that will never come.
  if (TapCount < static_cast<int>(RedPanal.size()) && !fallsShort_ && !isGameOver && TakeInput) {
    Ref<Node>& hint = RedPanal[TapCount] ? TapRed : TapYellow;
    if (hint) hint->SetActive(true);
  }
  ++TapCount;
}

void PlayerController_Jump::Miss() { TheEnd(); }

void PlayerController_Jump::TheEnd() {
  enableJump = false;
  if (Body* body = node().Get<Body>()) body->kinematic = true;
  GameOver();
  CallAfter(1, &PlayerController_Jump::WaitAndDisablePlayer);
}

void PlayerController_Jump::HideHints() {
  for (const Ref<Node>& hint : {TapRed, TapYellow}) {
    if (hint) hint->SetActive(false);
  }
}

void PlayerController_Jump::GameOver() {
  HideHints();
  if (isGameOver) return;
  // Every lost run is reported once, a fall into the water as much as a wrong colour, so that
  // each run begun again follows a failure.
  const GameManager_Jump* game = GameManager_Jump::Instance();
  if (!game || !game->successFlag) {
    LogProgress("Failed");
    // Off the pad that it stood on, which sinks on without it: it stays in sight where it fell.
    if (parentPlayer) parentPlayer->SetParent(SceneRoot());
  }
  // Into the water between the pads, or under with its pad: it goes down where it is. Off a pad
  // of the wrong colour: it tips over the edge.
  if (fallsShort_ || !TakeInput) {
    GoUnder();
  } else if (anim) {
    // Off to the same side on the screen every time, whichever way the path ran, so that a
    // child knows a miss at once: to the right, across the path's diagonal and clear of its pads.
    if (!game || !game->successFlag) {
      TargetRoataion = currentRoataion = kTipsOffToward;
      node().SetRotation({0, kTipsOffToward, 0});
    }
    anim->SetTrigger("Die");
  }
  PlaySound(&SoundManager_Jump::gameOver);
  enableJump = false;
  isCameraFollow = false;
  isGameOver = true;
  PlayerDied.Raise();
}

void PlayerController_Jump::GoUnder() {
  if (wentUnder_ || !anim) return;
  wentUnder_ = true;
  // Off a hop to the wrong side, it plunges into the open water; off a pad going under, it dips.
  anim->Play(fallsShort_ ? "Plunge" : "Sink");
}

void PlayerController_Jump::WaitAndDisablePlayer() {
  if (model) model->SetEnabled(false);
}

void PlayerController_Jump::Retry() {
  if (UIManager_Jump* ui = UIManager_Jump::Instance()) ui->HideMissedGuI();
  TheEnd();
}

void PlayerController_Jump::RestartGame(float delay) {
  CallAfter(delay, [] { LoadScene(CurrentSceneName()); });
}

void PlayerController_Jump::OnTriggerBegin(Node& other) {
  if (other.tag == kCoinTag) {
    PlaySound(&SoundManager_Jump::hitItem);
    if (CoinManager_Jump* wallet = CoinManager_Jump::Instance()) wallet->AddCoins(1);
    if (particle) particle(other.Position());
    other.Destroy();
  } else if (other.tag == kWaterTag) {
    MissByWater();
  }
}

void PlayerController_Jump::MissByWater() {
  if (!TakeInput) return;
  TakeInput = false;
  HideHints();
  // Its pad has gone under: it stays where it went in rather than sinking on with it, and goes
  // under at once, to come up sad in the water.
  if (!isGameOver && parentPlayer) {
    parentPlayer->SetParent(SceneRoot());
    const Vec3 at = parentPlayer->Position();
    parentPlayer->SetPosition({at.x, kInTheWater, at.z});
    parentPlayer->SetRotation({0, parentPlayer->Rotation().y, 0});
    GoUnder();
  }
  if (UIManager_Jump* ui = UIManager_Jump::Instance()) ui->HideColoredButtons();
  CallAfter(1.8f, &PlayerController_Jump::TheEnd);
}

void PlayerController_Jump::RetrivePlayerState() {
  enableJump = true;
  if (currentPlaneIndex >= static_cast<int>(listPlane.size())) return;
  const auto* marker = FindIn<PlaneController_Jump>(*listPlane[currentPlaneIndex]);
  if (marker && marker->isTheLastPlane) {
    isPlayerTurnRight = !isPlayerTurnRight;
    TargetRoataion = isPlayerTurnRight ? 90 : 0;
  }
  // On the final platform there is nothing to jump to.
  if (currentPlaneIndex + 1 >= static_cast<int>(listPlane.size())) return;
  const std::string& next = listPlane[currentPlaneIndex + 1]->tag;
  if (next == kYellowPlane)
    StartRoutine(&PlayerController_Jump::ButtonClick, std::string("YellowButton"));
  if (next == kRedPlane)
    StartRoutine(&PlayerController_Jump::ButtonClick, std::string("RedButton"));
}

}  // namespace jump
