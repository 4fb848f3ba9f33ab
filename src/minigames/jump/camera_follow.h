#pragma once

#include "engine/engine.h"

namespace jump {

class PlayerController_Jump;

// Trails the hopper along x and z, never changing its height, and picks the sky's colour.
class CameraController_Jump final : public Component {
 public:
  float cameraFollowSpeed = 1;
  Ref<PlayerController_Jump> playerController;
  std::vector<Color> colors;

  // Where the camera stands once it has caught up with a hopper at `hopper`.
  Vec3 SettledFor(Vec3 hopper) const {
    return {hopper.x - offset_.x, target_.y, hopper.z - offset_.z};
  }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec3 target_{};
  Vec3 offset_{};
  // How far the camera glides at the end of a run at the most, over how long, and how far it has
  // come; the height on the screen, in pixels up from its foot, that the hopper's feet are lifted
  // to, clear above the end's card: on a won run with its pad and the fliers beside it, and on a
  // lost one, its head in the water. A lost run with the finish in sight lifts it less, down to the
  // lowest that still keeps the hopper clear of the card, so that the finish's flag stays under
  // the highest the ribbon goes.
  static constexpr float kLift = 3.2f, kLiftTime = 0.5f, kWonLowest = 690, kLostLowest = 650,
                         kLostLowestWithTheFinish = 580, kFinishFlagHighest = 905;
  float LiftNeeded() const;
  // Between hops the camera eases to its side, so that the pad to hop to next stands on its own
  // colour's half of the screen, the half whose tap takes it there: a yellow pad left of the
  // middle, a red one right of it, as far as the hopper's pad, the next one and the one after it
  // stay wholly in sight. How quickly it eases there, well before the next tap can come, where
  // across the screen the next pad's middle is brought, how far a pad's rim reaches from its
  // middle, and the room kept between a rim and the screen's sides.
  static constexpr float kAsideSpeed = 10, kYellowPadX = 230, kRedPadX = 490, kPadReach = 1.25f,
                         kSideMargin = 44;
  float aside_ = 0;
  Vec3 Sideways() const;
  Vec3 Aside() const { return target_ + Sideways() * aside_; }
  float AsideWanted() const;
  // The least step to the side that keeps the hopper, the pad it stands on or hops to and the next
  // one wholly inside the screen's sides from where the camera would stand at `from`: however
  // far the camera trails, at a turn or in the air, none of them is ever cut.
  float StepIntoSight(Vec3 from) const;
  // Round the hopper's middle, in world units, and how high its middle stands over its feet.
  static constexpr float kHopperReach = 0.6f, kHopperMiddle = 0.5f;
  float lifted_ = 0, lift_ = 0;
};

enum class Space { Self, World };

// Keeps at an offset from the hopper and faces it, once it has landed once and until the run is
// lost: it stays where it was when the hopper took the hop that falls short, or went into the
// water.
class TransformFollower final : public Component {
 public:
  Ref<Node> target;
  Ref<Node> Looktarget;
  Vec3 offsetPosition{};
  Space offsetPositionSpace = Space::Self;
  bool lookAt = true;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<PlayerController_Jump> hopper_;
};

// Keeps at an offset from its target without turning: from the start when `always` is set, else
// once the hopper has landed once.
class FollowMYPostionOnly final : public Component {
 public:
  Ref<Node> target;
  bool always = false;
  // Keeps its own height, that of the offset, as a thing that flies does while a pad sinks.
  bool flies = false;
  Vec3 offsetPosition{};
  Space offsetPositionSpace = Space::Self;

 private:
  void OnLateUpdate() override;
};

// Rocks gently from one tilt to another and back, every `wait` seconds.
class FlootingObject final : public Component {
 public:
  float wait = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Floating(bool down);

  float rate_ = 0.3f;
  float tiltA_ = -2.5f;
  float tiltB_ = 3.7f;
  float tilt_ = 0;
  float target_ = 0;
  bool down_ = true;
  bool stepping_ = false;
};

}  // namespace jump
