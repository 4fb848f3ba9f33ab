/*
 * Runs the ride itself: steering, shooting, energy, pickups and crashes, with the drops and
 * blinking cells that go with them. Steering sets wantedRotation, and the physics step eases the
 * rider towards it while moving him forward at speed. A crash and an empty energy bar both end in
 * miss(), which goes through the EventManager to game over or to a revive. acceptInput gates
 * steering, draining, speeding up and crashing, while Revived keeps threats from counting. The
 * start, fixed-angle turns and shots all step one row of hints, whose end switches on threats and
 * scoring.
 */
#include "minigames/tunnel/player_controller.h"

#include "minigames/arcade/character_index.h"
#include "minigames/arcade/coin_manager.h"
#include "minigames/arcade/revive.h"
#include "minigames/tunnel/audio_manager.h"
#include "minigames/tunnel/event_manager.h"
#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/score_manager.h"
#include "minigames/tunnel/tunnel_manager.h"
#include "services/analytics.h"
#include "services/gameplay_ads.h"

namespace tunnel {
namespace {

void LogProgress(const char* status) { services::LogLevelProgress(kLevelEvent, status, "1"); }

// How long the germ he hit stays in sight beside him before it shrinks away.
constexpr float kGermSeenAfterTheHit = 1.f;

}  // namespace

void PlayerController::OnCreate() {
  scoreManager = Find<ScoreManager>();
  eventManager = Find<EventManager>();
  if (eventManager) {
    eventManager->playerController = *this;
    eventManager->scoreManager = scoreManager;
  }
  player = node().Get<Body>();
  // The division drops the remainder: a screen 1000 wide gives 333, so the right zone begins past
  // 666.
  screenWidthBy3 = static_cast<int>(kScreenSize.x) / 3;
}

void PlayerController::OnStart() {
  AssigneEnergyBar();
  services::HideTopBanner();
  services::ShowTopBanner();
  speed = idelSpeed;
  CallEvery(1, 30, &PlayerController::AdToScore);
  CallEvery(1, 5, &PlayerController::TheEnergyLevel);
}

bool PlayerController::TutorialDone() const { return settings::GetString(RunTutorial) == kDone; }

void PlayerController::SetAnimation(std::string_view name, bool value) {
  if (Ani) Ani->SetBool(name, value);
}

// Leaves acceptInput alone, so he moves off here while steering, draining and crashing still wait
// for that flag.
void PlayerController::TapToStart() {
  LogProgress("Started");
  dazed = false;
  wantedRotation.z = 0;
  if (Character)
    RotateTo(*Character, {0, 0, 0}, {.time = 0.7f, .ease = Ease::Linear, .local = true});
  speed = Speeds.at(0);
  SetAnimation("Start", true);
  SetAnimation("Running", true);
  if (playerShooting) playerShooting->currentBullets = playerShooting->maxBullets;
  NextHint();
}

// Each call moves on one hint, whatever the action was. With four hints, the start shows the
// second, two turns or shots reach the fourth, and the next one ends the tutorial. Once it is
// stored as done, the start goes straight to the last branch, and later calls repeat it to the
// same effect.
void PlayerController::NextHint() {
  if (Hints.empty()) return;
  if (hintcount < static_cast<int>(Hints.size()) - 1 && !TutorialDone()) {
    Hints[hintcount]->SetActive(false);
    ++hintcount;
    Hints[hintcount]->SetActive(true);
    return;
  }
  Hints[hintcount]->SetActive(false);
  settings::SetString(RunTutorial, kDone);
  TunnelManager::generateThreats = true;
  ScoreManager::calculateScore = true;
}

void PlayerController::OnPhysicsStep() {
  if (!player) return;
  Node& self = node();
  player->MoveTo(Vec3(self.Position() + self.Forward() * (kPhysicsStepSeconds * speed)));
  // The slerp takes the shorter way round, so a target more than 180 degrees off is reached from
  // the other side. Its share is capped at 1 so that a step cannot overshoot.
  const Quat wanted(glm::radians(glm::vec3(wantedRotation)));
  self.SetOrientation(
      glm::slerp(self.Orientation(), wanted, std::min(kPhysicsStepSeconds * rotationSpeed, 1.f)));
}

// Adds to the target, not to the present angle: two quick taps of 45 degrees make 90 even while
// the first turn is still easing.
void PlayerController::Turn(float degrees) {
  wantedRotation.z += degrees;
  AudioManager::moved = true;
}

void PlayerController::SteerByKeys() {
  if (rotationType == RotationType::FixedAngle) {
    for (const auto& [key, sign] : {std::pair{Key::Right, 1.f}, std::pair{Key::Left, -1.f}}) {
      if (!KeyReleased(key)) continue;
      Turn(sign * fixedAngle);
      NextHint();
    }
    return;
  }
  // In degrees: at a rotationSpeed of 10 a held key moves the target 100 degrees a second, and a
  // held pointer, with its factor of 20, moves it 200.
  const float step = rotationSpeed * DeltaTime() * 10;
  if (KeyHeld(Key::Right)) Turn(step);
  if (KeyHeld(Key::Left)) Turn(-step);
}

void PlayerController::OnUpdate() {
  // The press that let him ride, such as a quick click on Go pressed and let go within one frame,
  // is not also a steer or a shot: input counts from the next frame on.
  const bool justAccepting = acceptInput && !acceptedBefore_;
  acceptedBefore_ = acceptInput;
  if (!acceptInput || justAccepting) return;
  SteerByKeys();
  const float x = PointerPosition().x;
  const auto third = static_cast<float>(screenWidthBy3);
  if (rotationType == RotationType::FixedAngle) {
    if (!PointerPressed()) return;
    // Both comparisons are strict, so a tap exactly on a boundary belongs to the middle and
    // shoots.
    if (x > 2 * third) {
      Turn(fixedAngle);
      NextHint();
    } else if (x < third) {
      Turn(-fixedAngle);
      NextHint();
    } else if (playerShooting) {
      playerShooting->Shoot();
    }
    return;
  }
  const float step = rotationSpeed * DeltaTime() * 20;
  if (PointerHeld() && x > 2 * third) Turn(step);
  if (PointerHeld() && x < third) Turn(-step);
  if (PointerPressed() && x >= third && x <= 2 * third && playerShooting) playerShooting->Shoot();
}

// Cells out of range are ignored, so callers need not check. Clearing the flag does not stop the
// timer; the cell's next tick brings it back to full alpha.
void PlayerController::BlinkCell(int cell, bool active) {
  if (cell < 0 || cell >= static_cast<int>(EnergyObjects.size())) return;
  if (auto* blink = EnergyObjects[cell]->Get<BlinkImage>()) {
    blink->Active = active;
    if (active) blink->Blink();
  }
}

// From 15 cells, fourteen ticks bring the level down to 1; the fifteenth finds it below 2, takes
// the last cell and is a miss. Nothing drains before the tutorial is done or while input is off.
void PlayerController::TheEnergyLevel() {
  if (!TutorialDone()) return;
  if (EnergyLevel == kCells) BlinkCell(kCells - 1, true);
  if (EnergyLevel < 2 && acceptInput) {
    MinusEnergyBar();
    miss();
    SetAnimation("Out Of Energy", true);
  } else if (acceptInput) {
    MinusEnergyBar();
    if (Slider) Slider->SetValue(static_cast<float>(EnergyLevel));
  }
}

void PlayerController::MinusEnergyBar() {
  // Once lowered, the level is also the index of the cell just lost: 15 becomes 14, cell 14 goes
  // out and cell 13, now the top one, blinks.
  --EnergyLevel;
  if (EnergyLevel < 0) return;
  if (EnergyLevel < static_cast<int>(EnergyObjects.size()))
    EnergyObjects[EnergyLevel]->SetActive(false);
  if (EnergyLevel >= 1) BlinkCell(EnergyLevel - 1, true);
}

// Going from 13 to 14 lights cell 13, sets it blinking and settles cell 12. The count rises before
// the limit is tested, so the caller checks for room first.
void PlayerController::PlusEnergyBar() {
  ++EnergyLevel;
  if (EnergyLevel > kCells) return;
  if (EnergyLevel - 1 < static_cast<int>(EnergyObjects.size())) {
    EnergyObjects[EnergyLevel - 1]->SetActive(true);
  }
  BlinkCell(EnergyLevel - 1, true);
  if (EnergyLevel >= 2) BlinkCell(EnergyLevel - 2, false);
}

// Redraws the bar from EnergyLevel, which must therefore be set first.
void PlayerController::AssigneEnergyBar() {
  for (Ref<Node>& cell : EnergyObjects) cell->SetActive(false);
  for (int i = 0; i < EnergyLevel && i < static_cast<int>(EnergyObjects.size()); ++i) {
    EnergyObjects[i]->SetActive(true);
    if (auto* blink = EnergyObjects[i]->Get<BlinkImage>()) blink->Active = false;
  }
}

void PlayerController::AdToScore() {
  // Tested before adding: from 12 he gains 1 at a time, still gains at 22, and stops at 23.
  if (speed <= Speeds.at(0) + 10 && acceptInput) speed += 1;
}

void PlayerController::OnTriggerBegin(Node& other) {
  const bool pickup = other.tag == kGemTag || other.tag == kEnergyTag;
  if (!Revived && !pickup && threatLayer.Contains(other.layer) && acceptInput) {
    SetAnimation("Start", false);
    dazed = true;
    crashedInto = other;
    // On the camera's side of the germ, which would hide a burst at its middle.
    if (crashBurst) crashBurst(other.Position() + Vec3{0, 0, -0.7f});
    // The germ bumps off him: knocked out to its own side of him, beside his shoulder and low,
    // so that it is seen beside him and never over or behind his helmet, and tipped there, dizzy
    // as he is, while the camera pulls back over them both; it shrinks away only as the card is
    // due, so that it does not stand up again before him while the tube is still, and a child
    // sees what he hit. Straight ahead of him it goes to his right.
    const Node& self = node();
    // How far the germ lies to his right, negative for left. The push makes this up to 1.15: a
    // germ 0.3 to the right moves 0.85, one 0.2 to the left moves 0.95 further left.
    const float across = glm::dot(other.Position() - self.Position(), self.Right());
    const float side = across < 0 ? -1.f : 1.f;
    const Vec3 out = self.Right() * (side * 1.15f - across) + self.Forward() * 0.3f;
    const Vec3 hop = self.Up() * 0.35f;
    // Takes back the whole hop, so the germ ends at its starting height and 0.4 further ahead.
    const auto land = [germ = Ref(other), rest = self.Forward() * 0.1f - hop] {
      if (germ) MoveAdd(*germ, rest, {.time = 0.3f, .ease = Ease::OutBounce});
    };
    MoveAdd(other, out + hop, {.time = 0.2f, .ease = Ease::OutQuad, .onComplete = land});
    // Tipped, not rolled over: upside down, its face would seem to slide off it.
    RotateAdd(other, {0, 0, side * -35}, {.time = 0.6f, .ease = Ease::OutQuad});
    ScaleTo(other, {0, 0, 0}, {.time = 0.3f, .delay = kGermSeenAfterTheHit, .ease = Ease::InQuad});
    miss();
  }
  if (other.tag == kGemTag) {
    if (auto* wallet = arcade::CoinManager::Instance()) wallet->AddCoins(1);
    if (gemBurst) gemBurst(other.Position());
    other.SetActive(false);
  }
  if (other.tag == kEnergyTag) {
    // A full bar gains nothing, yet the battery is still caught and sparkles.
    if (EnergyLevel <= kCells - 1) {
      PlusEnergyBar();
      if (Slider) Slider->SetValue(static_cast<float>(EnergyLevel));
    }
    if (pickupBurst) pickupBurst(other.Position(), other.tag);
    other.SetActive(false);
  }
  if (other.tag == kRefillTag) {
    if (playerShooting) playerShooting->RestockBullets();
    if (pickupBurst) pickupBurst(other.Position(), other.tag);
    other.SetActive(false);
  }
}

// With reviveFlag set, as SetIdelState and PlayerIntialCondition leave it, the run ends at once.
// Otherwise he stops, his speed is kept for Revive and the panel follows a second later. Both ways
// log "Completed", so a revived run logs it again at its next miss.
void PlayerController::miss() {
  LogProgress("Completed");
  missedAt = Now();
  if (arcade::reviveFlag) {
    GameOver();
    return;
  }
  AudioManager::failed = true;
  CurretSpeed = speed;
  speed = 0;
  Revived = Stoped = true;
  acceptInput = false;
  CallAfter(1, &PlayerController::ShowRevivePanal);
}

void PlayerController::GameOver() {
  SetAnimation("Revive", false);
  SetAnimation("Start", false);
  speed = 0;
  if (auto* flow = EventManager::instance()) flow->GameOver();
}

void PlayerController::ShowRevivePanal() {
  if (auto* flow = EventManager::instance()) flow->RevivePanal();
}

// Takes up the speed that miss or HurdleHit put by. Revived stays true for three more seconds, so
// threats close around him do not count until AfterRevive.
void PlayerController::Revive() {
  dazed = false;
  SetAnimation("Revive", true);
  SetAnimation("Start", true);
  speed = CurretSpeed;
  // At 1 or less the next drain would be another miss; four cells last three ticks and fail on the
  // fourth.
  if (EnergyLevel <= 1) {
    EnergyLevel = 4;
    AssigneEnergyBar();
    SetAnimation("Out Of Energy", false);
  }
  Stoped = false;
  acceptInput = true;
  CallAfter(3, &PlayerController::AfterRevive);
}

// Raising setBack is a signal: TipsOverWhenDazed and CrashView compare it with the count they last
// saw and snap to rest when it differs.
void PlayerController::SetIdelState() {
  dazed = false;
  crashedInto = {};
  SetAnimation("Out Of Energy", false);
  SetAnimation("Revive", false);
  SetAnimation("Start", false);
  speed = 0;
  Revived = false;
  arcade::reviveFlag = true;
  // Out of sight under the veil he stands facing the camera at once, as the menu first shows him.
  ++setBack;
  if (Character) {
    // A turn begun by TapToStart may still be running and would write over the rotation set next.
    StopTweens(*Character);
    Character->SetLocalRotation({0, 180, 0});
  }
  EnergyLevel = kCells;
  AssigneEnergyBar();
}

void PlayerController::PlayerIntialCondition() {
  acceptInput = Revived = Stoped = false;
  speed = Speeds.at(0);
  arcade::reviveFlag = true;
}

// Stops him much as the revive path of miss does, but logs nothing and opens no panel.
void PlayerController::HurdleHit() {
  CurretSpeed = speed;
  speed = 0;
  Revived = true;
  acceptInput = false;
}

void PlayerController::ChangeHoverBoard() {
  if (HoverBoard.empty()) return;
  // Hidden before the new one is shown: if the same board is chosen again, the other order would
  // leave it hidden.
  if (ActiveHoverBoard) ActiveHoverBoard->SetActive(false);
  // The other game's choice may lie past the end of this list.
  int index = arcade::CurrentCharacterIndexWithin(static_cast<int>(HoverBoard.size()));
  if (rideable && !rideable(index)) index = 0;
  ActiveHoverBoard = HoverBoard[index];
  if (index < static_cast<int>(RotationSpeeds.size())) rotationSpeed = RotationSpeeds[index];
  ActiveHoverBoard->SetActive(true);
}

void PlayerShooting::OnStart() {
  currentBullets = maxBullets;
  // Matches the full magazine, so that the bar does not climb from 0 at the start.
  shownBullets_ = static_cast<float>(maxBullets);
}

void PlayerShooting::OnUpdate() {
  if (KeyPressed(Key::Space)) Shoot();
  runningLow = currentBullets <= kLow;
  empty = currentBullets <= 0;
  // Capped at 1, so a frame longer than 0.1 s lands on the count and not past it.
  shownBullets_ +=
      (static_cast<float>(currentBullets) - shownBullets_) * std::min(DeltaTime() * 10, 1.f);
  if (bulletsBar)
    bulletsBar->SetValue(shownBullets_ / static_cast<float>(maxBullets) * bulletsBar->Maximum());
}

void PlayerShooting::Shoot() {
  if (!bulletPrefab || !bulletSpawnPoint) return;
  if (currentBullets <= 0) {
    ++dryTaps;
    if (dryPuff) dryPuff(bulletSpawnPoint->Position());
    return;
  }
  --currentBullets;
  // Made under the scene's root, not the rider, so that his turns do not swing drops already
  // flying.
  Node& bullet = bulletPrefab(SceneRoot());
  bullet.SetPosition(bulletSpawnPoint->Position());
  bullet.SetOrientation(bulletSpawnPoint->Orientation());
  if (sprayer) PunchPosition(*sprayer, {0, 0.05f, -0.09f}, {.time = 0.2f, .local = true});
  if (playerController) playerController->NextHint();
}

void Bullet::OnCreate() {
  // Played on the shared source, so the sound does not depend on the drop's short life.
  if (auto* flow = EventManager::instance(); flow && flow->generalAudioSource && fireAudio) {
    flow->generalAudioSource->PlayOneShot(fireAudio);
  }
  if (auto* body = node().Get<Body>()) body->velocity = node().Forward() * flightSpeed;
  // At 40 units a second for 2 s, a drop that hits nothing covers about 80 units.
  node().Destroy(destroyTime);
}

void Bullet::OnTriggerBegin(Node& other) {
  if (other.tag != kObstacleTag) return;
  if (auto* flow = EventManager::instance(); flow && flow->generalAudioSource && hitAudio) {
    flow->generalAudioSource->PlayOneShot(hitAudio);
  }
  if (hitBurst) hitBurst(other.Position());
  other.SetActive(false);
  node().DestroyAtOnce();
}

void BlinkImage::Blink() { CallEvery(0.2f, 1, &BlinkImage::AlpaDownChange); }

void BlinkImage::AlpaDownChange() {
  if (!Active) {
    FadeTo(1, 0.01f);
    return;
  }
  // The fade up cuts this one short after 0.3 of its 0.5 s, so from full alpha the cell dims to
  // about 0.41, not 0.02.
  FadeTo(0.02f, 0.5f);
  CallAfter(0.3f, &BlinkImage::AlpaUpChange);
}

void BlinkImage::FadeTo(float alpha, float seconds) {
  auto* image = node().Get<Image>();
  // Starting from the present alpha keeps a fade that interrupts another from jumping.
  from_ = image ? image->color.a : 1;
  to_ = alpha;
  seconds_ = seconds;
  elapsed_ = 0;
}

void BlinkImage::OnUpdate() {
  auto* image = node().Get<Image>();
  // Until the first fade is asked for, seconds_ is 0 and must not be divided by.
  if (!image || seconds_ <= 0) return;
  elapsed_ = std::min(elapsed_ + DeltaTime(Clock::Real), seconds_);
  image->color.a = from_ + (to_ - from_) * elapsed_ / seconds_;
}

}  // namespace tunnel
