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
  if (auto* sweep = xRayDirt->Get<XRayToolSupportScript>()) sweep->StartFrom(node().Position());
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

void XRayToolSupportScript::StartFrom(Vec3 world) {
  if (TweenPositions.empty() || !node().Parent()) return;
  const Vec3 laid = node().Parent()->WorldToLocal(world);
  const Vec3 first = TweenPositions.front();
  Vec3 start = first;
  start.x = std::clamp(laid.x, first.x - kOffMiddle, first.x + kOffMiddle);
  start.y = std::clamp(laid.y, reach.x, reach.y);
  // When it goes on past its first point, it sets out from the other side of it, so that it sweeps
  // the leg one way from end to end.
  if (TweenPositions.size() > 1) {
    const bool below = TweenPositions[1].y > first.y;
    start.y = below ? std::max(reach.x, std::min(start.y, first.y - kLeastWay))
                    : std::min(reach.y, std::max(start.y, first.y + kLeastWay));
  } else if (std::abs(start.y - first.y) < kLeastWay) {
    // Laid next to it, it sets out from further along the leg, on the side it was laid.
    const bool below =
        start.y < first.y ? first.y - kLeastWay >= reach.x : first.y + kLeastWay > reach.y;
    start.y = below ? first.y - kLeastWay : first.y + kLeastWay;
  }
  node().SetLocalPosition(start);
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

// The board goes under the room's pale flash, as it came, so that the x-ray and the mended leg
// are never seen through each other: the flash is at its brightest when the board goes.
Routine BoneBreakPanelScript::Close() {
  co_await Seconds(0.5f);
  if (auto* patient = Find<GamePlayManager>()) patient->PlayLevelComplete();
  co_await Seconds(1 - kFlash);
  if (Fade::_instance) Fade::_instance->DimFast();
  co_await Seconds(kFlash);
  node().SetLocalScale({0, 0, 0});
  if (Fade::_instance) Fade::_instance->UndimFast();
  co_await Seconds(0.3f);
  if (ManagerLegsSwipe::_instance) ManagerLegsSwipe::_instance->LevelComplete(true);
}

}  // namespace foot::tool_dirt
