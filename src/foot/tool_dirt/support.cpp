/*
 * Gives the treatment tools what they share: a dirt's pose and hint, the hand-over to the next
 * tool, the finish sparkle, a smooth bar and helpers that rub a dirt out. The sparkle is one
 * static controller that moves from parent to parent as dirts are done. The hand-over switches the
 * tool's own node off and the next one on.
 */
#include "foot/tool_dirt/support.h"

#include "foot/tool_dirt/move_tool_controller.h"

namespace foot::tool_dirt {

void ToolDirtSupportScript::SetToolPosition(Node& tool) {
  thisTool = tool;
  if (thisToolHasToStay) StartRoutine(&ToolDirtSupportScript::PoseRoutine);
}

// The tool clicks into its pose on the dirt in the frame it touches it, so that its working end is
// never seen beside the dirt while the finger is still on its way there.
Routine ToolDirtSupportScript::PoseRoutine() {
  // A move or turn still under way would go on writing its own values over the pose set below.
  StopTweens(*thisTool, TweenKind::Move);
  StopTweens(*thisTool, TweenKind::Rotate);
  thisTool->SetLocalPosition(toolPositionOnThisDirt);
  thisTool->SetLocalRotation({0, 0, toolRotationOnThisDirt});
  co_await Seconds(0.5f);
}

void ToolDirtSupportScript::EnableHint() {
  if (hasHint && thisHint) thisHint->SetActive(true);
}

void ToolDirtSupportScript::DisableHint() {
  if (hasHint && thisHint) thisHint->SetActive(false);
}

void DisableHintOf(Node& dirt) {
  if (auto* support = dirt.Get<ToolDirtSupportScript>()) support->DisableHint();
}

void NextToolScript::EnableNextTool() {
  // Without a next tool this one stays on. Otherwise the message goes out last, when the next tool
  // is already active.
  if (!nextTool) return;
  node().SetActive(false);
  nextTool->SetActive(true);
  if (!nextMethodToCall.empty()) SendByName(*nextTool, nextMethodToCall);
}

void NextToolScript::Receive(std::string_view message) {
  if (message == "EnableNextTool") EnableNextTool();
}

FinishParticleController& FinishParticleController::FinishParticle() {
  if (!_finishParticle) {
    if (auto* found = Find<FinishParticleController>()) {
      _finishParticle = *found;
    } else {
      _finishParticle = SceneRoot().Child("FinishParticle").Add<FinishParticleController>();
    }
  }
  return *_finishParticle;
}

void FinishParticleController::OnCreate() {
  if (thisParticle) defaultParticleScale = thisParticle->node().LocalScale();
}

void FinishParticleController::EnableFinishParticle(Vec3 position, Node* parent, Vec3 scale) {
  if (parent) {
    node().SetParent(*parent);
  } else if (Node* root = node().Parent()) {
    while (root->Parent() && root->Parent()->Parent()) root = root->Parent();
    // With no parent given, it climbs to the ancestor just below the topmost node: from scene,
    // canvas, panel, dirt it ends on the canvas.
    node().SetParent(*root);
  }
  node().SetLocalPosition(position);
  // A controller made for want of one has no particles, and shows nothing.
  if (!thisParticle) return;
  thisParticle->node().SetLocalScale(scale);
  thisParticle->Play();
}

void FinishParticleController::DisableFinishParticle() {
  if (thisParticle) thisParticle->Stop();
}

void ProgressBar::OnCreate() {
  if (progressBarFill) pbTransform = progressBarFill->node();
}

void ProgressBar::OnUpdate() {
  if (!progressBarFill) return;
  // The cap keeps a long frame from overshooting: in 0.05 s a bar at 0.2 heading for 1 goes half
  // the way, to 0.6, and from 0.1 s on it lands on the value.
  const float step = std::min(1.f, DeltaTime() * 10);
  if (useScale) {
    Vec3 scale = pbTransform->LocalScale();
    scale.y += (fillValue - scale.y) * step;
    pbTransform->SetLocalScale(scale);
  } else {
    const float fill = progressBarFill->FillAmount();
    progressBarFill->SetFillAmount(fill + (fillValue - fill) * step);
  }
}

void SwitchOff(Collider* trigger) {
  if (trigger) trigger->SetEnabled(false);
}

Image& DirtPicture(Node& dirt) { return dirt.ChildAt(0).image(); }

// The alpha is not held at zero: 0.04 less a step of 0.1 gives -0.06, so test the result for zero
// or less, not for equality.
float Rub(Image& picture, float step) {
  picture.color.a -= step;
  return picture.color.a;
}

}  // namespace foot::tool_dirt
