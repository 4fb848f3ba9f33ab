#include "foot/tool_dirt/xray.h"

#include "foot/tool_dirt/fade.h"
#include "foot/tool_dirt/legs.h"
#include "foot/tool_dirt/sound_controller_script.h"
#include "foot/tool_dirt/support.h"

namespace foot::tool_dirt {

void XRayToolScript::OnCreate() {
  if (!thisGameObjectCollider) thisGameObjectCollider = node().Get<Collider>();
  if (!thisGameObjectMoveTool_Controller) {
    thisGameObjectMoveTool_Controller = node().Get<MoveTool_Controller>();
  }
}

void XRayToolScript::OnTriggerBegin(Node& other) {
  if (other.tag != tagtoCheck || !thisGameObjectMoveTool_Controller->IsWorking()) return;
  other.BringToFront();
  SwitchOff(other.Get<Collider>());
  if (auto* image = node().Get<Image>()) image->SetEnabled(false);
  xRayDirt->SetActive(true);
  thisGameObjectCollider->SetEnabled(false);
  MoveTool_Controller& controller = *thisGameObjectMoveTool_Controller;
  controller.canMove = false;
  controller.StayOn(other);
  controller.isOnDirt = true;
  DisableHintOf(other);
}

void XRayToolScript::EnableBreakPanel() { StartRoutine(&XRayToolScript::OpenPanel); }

Routine XRayToolScript::OpenPanel() {
  Fade::_instance->DimFast();
  co_await Seconds(0.5f);
  boneBreakPanel->SetActive(true);
  node().SetActive(false);
  Fade::_instance->UndimFast();
}

Routine XRayToolSupportScript::DoXRay() {
  WithSound([](auto& sound) { sound.Play_XRay(); });
  const int points = static_cast<int>(TweenPositions.size());
  for (int i = 0; i < points; ++i) {
    MoveTo(node(), TweenPositions[i], Evenly(3));
    co_await Seconds(3);
    if (i >= points - 2) EnableCircleHint();
    if (i >= points - 1) WithSound([](auto& sound) { sound.Buzzer(); });
  }
  co_await Seconds(1);
  if (thisTool) SendByName(*thisTool, functionToCallFromTool);
  node().SetActive(false);
  WithSound([](auto& sound) { sound.Stop_XRay(); });
}

Routine BoneBreakPanelScript::Close() {
  co_await Seconds(0.5f);
  if (auto* patient = Find<GamePlayManager>()) patient->PlayLevelComplete();
  co_await Seconds(1);
  // The board fades away over the same 0.3 s, rather than vanishing in one frame.
  auto* group = node().Get<CanvasGroup>();
  CanvasGroup& look = group ? *group : node().Add<CanvasGroup>();
  for (float t = 0; t < 0.3f; t += DeltaTime()) {
    look.alpha = 1 - t / 0.3f;
    co_await NextFrame();
  }
  node().SetLocalScale({0, 0, 0});
  if (ManagerLegsSwipe::_instance) ManagerLegsSwipe::_instance->LevelComplete(true);
}

}  // namespace foot::tool_dirt
