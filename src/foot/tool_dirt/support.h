#pragma once

#include "foot/tool_dirt/messages.h"

namespace foot::tool_dirt {

// On each dirt: the pose a tool takes when it stays there, and the dirt's hint.
class ToolDirtSupportScript final : public Component {
 public:
  void SetToolPosition(Node& tool);
  void EnableHint();
  void DisableHint();

  Vec3 toolPositionOnThisDirt;
  float toolRotationOnThisDirt = 0;
  Ref<Node> thisTool;
  Ref<Node> thisHint;
  bool thisToolHasToStay = false;
  bool hasHint = false;

 private:
  Routine PoseRoutine();
};

// Hides the dirt's hint, when it has one.
void DisableHintOf(Node& dirt);

// On each tool: which object comes next, and what it is told.
class NextToolScript final : public Component, public NamedMessages {
 public:
  void EnableNextTool();
  // "EnableNextTool", as the tools send it after their last dirt.
  void Receive(std::string_view message) override;
  // The hand-over by name, `seconds` from now; it comes even if the tool is off by then.
  void EnableNextToolAfter(float seconds) { CallAfter(seconds, &NextToolScript::EnableNextTool); }

  Ref<Node> nextTool;
  std::string nextMethodToCall;
};

// The one finish sparkle of a scene, moved to wherever a dirt is done.
class FinishParticleController final : public Component {
 public:
  // Found in the scene, or made, when there is none.
  static FinishParticleController& FinishParticle();

  void EnableFinishParticle(Vec3 position, Node* parent, Vec3 scale);
  void DisableFinishParticle();
  // Plays at the middle of `dirt`, at the scale the scene gave it.
  void PlayAt(Node& dirt) { EnableFinishParticle({}, &dirt, defaultParticleScale); }

  static inline Ref<FinishParticleController> _finishParticle;
  Ref<Particles> thisParticle;
  Vec3 defaultParticleScale{1, 1, 1};

  // The scale the rubbing tools, the spray and the massager ask for. It is in the units of a
  // burst whose own size is 60, so the burst plays at the scene's size; never stretched, so that
  // its stars stay stars rather than jagged flashes.
  static inline const Vec3 kWideScale{60, 60, 60};
  static constexpr float kUnitScale = 60;
  // Plays at the middle of `dirt`, at `scale` in the units of kWideScale.
  void PlayScaledAt(Node& dirt, Vec3 scale) {
    EnableFinishParticle({}, &dirt, defaultParticleScale * scale / kUnitScale);
  }

 private:
  void OnCreate() override;
};

// A fill that follows its value smoothly.
class ProgressBar final : public Component {
 public:
  void UpdateBarFill(float newValue) { fillValue = newValue; }

  Ref<Image> progressBarFill;
  bool useScale = true;
  float fillValue = 0;
  Ref<Node> pbTransform;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

// Switches a dirt's trigger off: it can never be treated again.
void SwitchOff(Collider* trigger);
inline void SwitchOffCollider(Node& dirt) { SwitchOff(dirt.Get<Collider>()); }

// The dirt's picture, whose alpha is how much dirt is left.
Image& DirtPicture(Node& dirt);
// Lowers it, keeping the colour, and gives the new alpha.
float Rub(Image& picture, float step);

}  // namespace foot::tool_dirt
