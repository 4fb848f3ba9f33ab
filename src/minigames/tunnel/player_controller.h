#pragma once

#include <functional>

#include "engine/engine.h"

namespace tunnel {

class EventManager;
class PlayerShooting;
class ScoreManager;

enum class RotationType { FixedAngle, FreeRotate };

// The rider on a hoverboard: it flies along the tube and turns round its axis to dodge what stands
// on the wall. A tap on the right or left third of the screen, or the Right or Left key, turns it;
// the middle third or the space key shoots.
// Its energy drains a cell every 5 s; a threat or an empty bar is a miss, which ends the run.
class PlayerController final : public Component {
 public:
  static constexpr int kCells = 15;

  void TapToStart();
  void NextHint();
  void AdToScore();
  void TheEnergyLevel();
  void MinusEnergyBar();
  void PlusEnergyBar();
  void AssigneEnergyBar();
  void miss();
  // A burst where the rider met a threat, so that the crash is seen to happen.
  std::function<void(Vec3 at)> crashBurst;
  // The germ that ended the run, thrown aside by it.
  Ref<Node> crashedInto;
  // When the last miss came, on the game's clock: the crash card counts its moment from it.
  float missedAt = 0;
  // A sparkle where the rider caught a gem, so that the catch is seen, not only counted.
  std::function<void(Vec3 at)> gemBurst;
  // The same for a battery or a bottle of medicine: it is seen to go into the meter.
  std::function<void(Vec3 at, std::string_view tag)> pickupBurst;
  void GameOver();
  void ShowRevivePanal();
  void Revive();
  void AfterRevive() { Revived = false; }
  void SetIdelState();
  void PlayerIntialCondition();
  void HurdleHit();
  void ChangeHoverBoard();
  void SetFixedRotationType(bool fixedRot) {
    rotationType = fixedRot ? RotationType::FixedAngle : RotationType::FreeRotate;
  }

  Ref<PlayerShooting> playerShooting;
  bool Revived = false;
  bool Stoped = false;
  // From a crash until he rides again or the menu takes him back: the stars go round his head.
  bool dazed = false;
  // Counts the times he was set back on his board at once, out of sight under the veil before the
  // menu: his tumble, his hop back up and the crash's camera end there and then.
  int setBack = 0;
  Ref<ScoreManager> scoreManager;
  Ref<EventManager> eventManager;
  Ref<Body> player;
  RotationType rotationType = RotationType::FixedAngle;
  float speed = 0;
  float idelSpeed = 4;
  std::vector<float> Speeds{12};
  float rotationSpeed = 10;
  std::vector<float> RotationSpeeds;
  float fixedAngle = 45;
  LayerMask threatLayer;
  bool acceptInput = false;
  Vec3 wantedRotation;
  Ref<Node> ActiveHoverBoard;
  std::vector<Ref<Node>> HoverBoard;
  // Whether board n may be ridden: the chosen index is shared with the other game, whose choice
  // may name a board this one has not unlocked, which is then left for the first.
  std::function<bool(int)> rideable;
  Ref<Node> Character;
  Ref<Animator> Ani;
  // A meter beside the cells, where a screen has one.
  Ref<engine::Slider> Slider;
  std::vector<Ref<Node>> EnergyObjects;
  int EnergyLevel = kCells;
  float CurretSpeed = 0;
  int hintcount = 0;
  std::vector<Ref<Node>> Hints;
  std::string RunTutorial = "RunTutorial";

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnTriggerBegin(Node& other) override;
  bool TutorialDone() const;
  void Turn(float degrees);
  // The arrow keys: a release turns by the fixed angle, or holding turns in the free mode.
  void SteerByKeys();
  void SetAnimation(std::string_view name, bool value);
  void BlinkCell(int cell, bool active);

  int screenWidthBy3 = 0;
  // Whether input was taken last frame, so that the press that started it is not also a steer.
  bool acceptedBefore_ = false;
};

// The rider's gun: a magazine that refills drop by drop, shown on a bar.
class PlayerShooting final : public Component {
 public:
  void Shoot();
  void RestockBullets() { currentBullets = std::min(currentBullets + 1, maxBullets); }

  // Makes a bullet under `parent`, which flies on by itself.
  std::function<Node&(Node& parent)> bulletPrefab;
  Ref<Node> bulletSpawnPoint;
  // The sprayer in the rider's mitt, which kicks back a little with each drop.
  Ref<Node> sprayer;
  Ref<PlayerController> playerController;
  int maxBullets = 10;
  int currentBullets = 0;
  Ref<engine::Slider> bulletsBar;
  // Taps that found the bottle empty, counted so that the bar can show each; and a puff of
  // nothing from the nozzle for each.
  int dryTaps = 0;
  // Whether the bottle is nearly empty, so that the bottles in the tube call to be caught.
  static inline bool runningLow = false;
  // Whether it is empty: then they call the louder, in the meter's own blue.
  static inline bool empty = false;
  static constexpr int kLow = 3;
  std::function<void(Vec3 at)> dryPuff;

 private:
  void OnStart() override;
  void OnUpdate() override;
  float shownBullets_ = 0;
};

// Flies until it hits an obstacle, which it takes away, or for `destroyTime`.
class Bullet final : public Component {
 public:
  Clip fireAudio, hitAudio;
  // A splash where it knocked a germ away.
  std::function<void(Vec3 at)> hitBurst;
  float destroyTime = 2;
  // Along its own forward axis, in world units a second.
  float flightSpeed = 40;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
};

// An energy cell of the meter: the top one blinks.
class BlinkImage final : public Component {
 public:
  bool Active = false;
  void Blink();
  void AlpaDownChange();
  void AlpaUpChange() { FadeTo(1, 0.3f); }
  void AllOf() { Active = false; }

 private:
  void OnUpdate() override;
  void FadeTo(float alpha, float seconds);

  float from_ = 1, to_ = 1, seconds_ = 0, elapsed_ = 0;
};

}  // namespace tunnel
