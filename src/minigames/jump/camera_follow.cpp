#include "minigames/jump/camera_follow.h"

#include "minigames/jump/find_in.h"
#include "minigames/jump/game_manager.h"
#include "minigames/jump/keys.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/score_manager.h"

namespace jump {

void CameraController_Jump::OnStart() {
  if (Camera* camera = node().Get<Camera>(); camera && !colors.empty()) {
    camera->clearColor = colors[RandomInt(0, static_cast<int>(colors.size()))];
    camera->fog.color = camera->clearColor;
  }
  target_ = node().Position();
  if (playerController) offset_ = playerController->node().Position() - target_;
}

void CameraController_Jump::OnUpdate() {
  if (!playerController) return;
  // At the end of a run, won or lost: the camera glides a little down and back, as far as it must
  // for the hopper on its pad or in the water to stand clear above the end's card, and no further.
  const GameManager_Jump* game = GameManager_Jump::Instance();
  const bool ended = playerController->isGameOver || (game && game->State() == GameState::GameOver);
  if (ended && lifted_ < kLiftTime) {
    if (lifted_ == 0) lift_ = LiftNeeded();
    lifted_ = std::min(lifted_ + DeltaTime(), kLiftTime);
    const float share = Eased(Ease::InOutSine, lifted_ / kLiftTime);
    // A won run's camera comes back over the hopper on the finish, from its step aside.
    const float aside = game && game->successFlag ? aside_ * (1 - share) : aside_;
    node().SetPosition(target_ + Sideways() * aside - node().Up() * (lift_ * share));
    return;
  }
  // Once glided, it stays so.
  if (ended || !playerController->isCameraFollow) return;
  const Vec3 gap = playerController->node().Position() - target_ - offset_;
  for (const int axis : {2, 0}) {
    target_[axis] += gap[axis] * std::min(1.f, cameraFollowSpeed * DeltaTime());
  }
  const float wanted = AsideWanted();
  aside_ += (wanted - aside_) * std::min(1.f, kAsideSpeed * DeltaTime());
  aside_ += StepIntoSight(Aside());
  node().SetPosition(Aside());
}

float CameraController_Jump::StepIntoSight(Vec3 from) const {
  const Camera* camera = node().Get<Camera>();
  if (!camera || playerController->FallsShort()) return 0;
  const Vec3 shift = node().Position() - from;
  const Vec3 right = Sideways();
  const auto seen = [&](Vec3 at) { return camera->WorldToScreen(at + shift).x; };
  float low = -1e9f, high = 1e9f;
  const auto keep = [&](Vec3 middle, float reach, float margin) {
    const float step = seen(middle - right) - seen(middle);
    if (std::abs(step) < 1e-3f) return;
    for (const float side : {-reach, reach}) {
      const float x = seen(middle + right * side);
      const float a = (margin - x) / step, b = (kScreenSize.x - margin - x) / step;
      low = std::max(low, std::min(a, b));
      high = std::min(high, std::max(a, b));
    }
  };
  const Vec3 hopper = playerController->node().Position() + Vec3{0, kHopperMiddle, 0};
  keep(hopper, kHopperReach, kSideMargin / 2);
  const auto& pads = playerController->listPlane;
  const int on = playerController->currentPlaneIndex;
  const auto keepPad = [&](int i) {
    if (i >= 0 && i < static_cast<int>(pads.size()) && pads[i] && pads[i]->IsActive())
      keep(pads[i]->Position(), kPadReach, kSideMargin);
  };
  keepPad(on);
  keepPad(on + 1);
  if (low > high) return (low + high) / 2;
  // The pad it has just left too, while that leaves room for the rest.
  const float needLow = low, needHigh = high;
  keepPad(on - 1);
  if (low > high) return std::clamp(0.f, needLow, needHigh);
  return std::clamp(0.f, low, high);
}

Vec3 CameraController_Jump::Sideways() const {
  const Vec3 right = node().Right();
  const float across = std::sqrt(right.x * right.x + right.z * right.z);
  return across > 0 ? Vec3{right.x / across, 0, right.z / across} : Vec3{1, 0, 0};
}

float CameraController_Jump::AsideWanted() const {
  const Camera* camera = node().Get<Camera>();
  const auto& pads = playerController->listPlane;
  const int next = playerController->currentPlaneIndex + 1;
  if (!camera || next < 0 || next >= static_cast<int>(pads.size()) || !pads[next]) return aside_;
  // A hop of the wrong colour is watched from where the camera stood as it was tapped.
  if (playerController->FallsShort() || playerController->isGameOver) return aside_;
  // Where a point is seen from the camera once it has caught up with the hopper on the pad it
  // stands on or is hopping to, not yet stepped aside, and how far it moves across the screen for
  // each step of the camera to its right.
  const Ref<Node>& standsOn = pads[next - 1];
  const Vec3 hopper = standsOn ? standsOn->Position() : playerController->node().Position();
  const Vec3 shift = node().Position() - SettledFor(hopper);
  const Vec3 right = Sideways();
  const auto seen = [&](Vec3 at) { return camera->WorldToScreen(at + shift).x; };
  const auto perStep = [&](Vec3 at) { return seen(at - right) - seen(at); };
  const Vec3 pad = pads[next]->Position();
  const float padStep = perStep(pad);
  if (std::abs(padStep) < 1e-3f) return aside_;
  const bool red = pads[next]->tag == kRedPlane;
  float wanted = ((red ? kRedPadX : kYellowPadX) - seen(pad)) / padStep;
  // Never so far that the hopper's pad, the next one or the one after it is cut by the screen's
  // sides, or comes nearer them than a margin: of those steps that keep all three wholly inside,
  // the one nearest the wanted.
  float low = -1e9f, high = 1e9f;
  for (int i = next - 1; i <= next + 1; ++i) {
    if (i < 0 || i >= static_cast<int>(pads.size()) || !pads[i]) continue;
    const Vec3 middle = pads[i]->Position();
    const float step = perStep(middle);
    if (std::abs(step) < 1e-3f) continue;
    for (const float side : {-kPadReach, kPadReach}) {
      const Vec3 rim = middle + right * side;
      const float a = (kSideMargin - seen(rim)) / step;
      const float b = (kScreenSize.x - kSideMargin - seen(rim)) / step;
      low = std::max(low, std::min(a, b));
      high = std::min(high, std::max(a, b));
    }
  }
  if (low <= high) return std::clamp(wanted, low, high);
  // Too far apart to keep all three inside: the middle of them.
  return (low + high) / 2;
}

float CameraController_Jump::LiftNeeded() const {
  const Camera* camera = node().Get<Camera>();
  if (!camera) return 0;
  const Vec3 at = playerController->node().Position();
  const float y = camera->WorldToScreen(at).y;
  const float perUnit = camera->WorldToScreen(at + node().Up()).y - y;
  if (perUnit <= 0) return 0;
  const GameManager_Jump* game = GameManager_Jump::Instance();
  const bool won = game && game->successFlag;
  float lift = std::clamp(((won ? kWonLowest : kLostLowest) - y) / perUnit, 0.f, kLift);
  const auto& pads = playerController->listPlane;
  if (won || pads.empty() || !pads.back()) return lift;
  // The finish's flag, unless the finish still waits under the water, out of sight.
  Node& finish = *pads.back();
  if (const Node* stone = finish.Descendant("Stone"); stone && stone->LocalScale().x < 0.5f) {
    return lift;
  }
  const Vec3 flag = finish.Position() + Vec3{0, 1.5f, 0};
  const float flagY = camera->WorldToScreen(flag).y;
  const float flagPerUnit = camera->WorldToScreen(flag + node().Up()).y - flagY;
  if (flagPerUnit > 0) {
    const float least = std::clamp((kLostLowestWithTheFinish - y) / perUnit, 0.f, kLift);
    lift = std::clamp((kFinishFlagHighest - flagY) / flagPerUnit, least, lift);
  }
  return lift;
}

void TransformFollower::OnStart() {
  if (target) hopper_ = FindIn<PlayerController_Jump>(*target);
}

namespace {

bool HasLanded() {
  const ScoreManager_Jump* score = ScoreManager_Jump::Instance();
  return score && score->Score > 0;
}

Vec3 Beside(const Node& target, Vec3 offset, Space space) {
  return space == Space::Self ? target.LocalToWorld(offset) : target.Position() + offset;
}

}  // namespace

void TransformFollower::OnLateUpdate() {
  if (!target || !hopper_ || !HasLanded() || !hopper_->TakeInput || hopper_->isGameOver ||
      hopper_->FallsShort()) {
    return;
  }
  node().SetPosition(Beside(*target, offsetPosition, offsetPositionSpace));
  if (!Looktarget) return;
  if (lookAt) {
    node().LookAt(Looktarget->Position());
  } else {
    node().SetOrientation(Looktarget->Orientation());
  }
}

void FollowMYPostionOnly::OnLateUpdate() {
  if (!always && !HasLanded()) return;
  if (!target) {
    LogWarning("Missing target ref !");
    return;
  }
  Vec3 at = Beside(*target, offsetPosition, offsetPositionSpace);
  if (flies) at.y = offsetPosition.y;
  node().SetPosition(at);
}

void FlootingObject::OnStart() {
  rate_ = RandomFloat(0.2f, 0.5f);
  tiltA_ = RandomFloat(-3, -2);
  tiltB_ = RandomFloat(3.5f, 4);
}

void FlootingObject::OnUpdate() {
  if (!stepping_) StartRoutine(&FlootingObject::Floating, down_);
  tilt_ = Lerp(tilt_, target_, DeltaTime() * rate_);
  const Vec3 now = node().LocalRotation();
  node().SetLocalRotation({now.x, now.y, tilt_});
}

Routine FlootingObject::Floating(bool down) {
  stepping_ = true;
  target_ = down ? tiltB_ : tiltA_;
  co_await Seconds(wait);
  down_ = !down;
  stepping_ = false;
}

}  // namespace jump
