#pragma once

#include "foot/tool_dirt/messages.h"

namespace foot::tool_dirt {

// Swaps the patient's legs, one leg's tools after the other's, and completes the level.
class ManagerLegsSwipe final : public Component, public NamedMessages {
 public:
  enum class Orientation { Left = 0, Right = 1 };

  static inline Ref<ManagerLegsSwipe> _instance;

  // The first leg's last tool hands over to the manager with "Move".
  void Receive(std::string_view message) override;
  void Move() { LevelComplete(false); }
  void LevelComplete(bool done);
  Routine ChangeLeg(bool leftToRight, float time);

  int level = 0;
  Ref<Node> leftLeg, rightLeg;
  Ref<Node> leftLegTools, rightLegTools;
  bool isRandom = false;
  Orientation orientation = Orientation::Left;
  Ref<Node> GO_DonePopUp;
  bool moving = false;
  // How often the legs have changed in view.
  int changes = 0;
  // How far a change has come, from 0 as the going leg sets off to 1 as the coming one lies in
  // its place; the patient's frame crosses by it, clear of both legs.
  float swapShare = 0;
  // Opens the level-complete popup on GO_DonePopUp.
  Event openPopup;

  // From the bed's middle to where a leg waits out of sight.
  static constexpr float kLegShift = 518;
  // Each leg's slide, the going one's and then the coming one's, with the patient's way across.
  static constexpr float kHalfSwap = 0.25f;
  // The tray's slide at a change, and what the last tool left fading, which the turn waits for.
  static constexpr float kTrayGone = 0.5f;
  // The going leg gathers speed as it slides away and the coming one slows as it settles, so that
  // the bed is never long without a leg; the patient's frame keeps pace with them.
  static constexpr Ease kGoing = Ease::InQuad;
  static constexpr Ease kComing = Ease::OutQuad;

 private:
  void OnCreate() override { _instance = *this; }
  void OnStart() override;
};

// On the patient: slides to the side of the leg in view.
class SlideCharacter final : public Component {
 public:
  void MoveCharacter(bool toRight, float time);
};

// What a patient's face hears.
class Expressions {
 public:
  // Set while a wipe tells of pain: a tissue tickles, so the face does not wince at it.
  static inline bool gentleTouch = false;

  virtual ~Expressions() = default;
  virtual void Happy() = 0;
  virtual void Normal() = 0;
  virtual void Pain() = 0;
};

// The patient in view: passes the tools' messages to its face, and says the patient's lines. The
// patient is the scene's: the number that the standalone chain stores for the next is not taken.
class GamePlayManager final : public Component, public PatientMessages {
 public:
  void CharacterIsHappy() override { Tell(&Expressions::Happy); }
  void CharacterIsNormal() override { Tell(&Expressions::Normal); }
  void CharacterIsInPain() override { Tell(&Expressions::Pain); }

  void PlayLaser();
  void PlayInjection();
  void PlayTakingOutGerms();
  void PlayLevelComplete();

  void RandomChar();
  void GenerateRandomCharacter();

  std::vector<Ref<Node>> characters;  // 0 and 1 are women, 2 and 3 men
  Ref<Node> currentCharacter;
  int ch_no = 0;

 private:
  void Tell(void (Expressions::*method)());
  // 0 for a woman, 1 for a man, none for another index.
  std::optional<bool> IsMan() const;
};

}  // namespace foot::tool_dirt
