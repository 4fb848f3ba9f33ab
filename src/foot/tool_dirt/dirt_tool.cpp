/*
 * Steps shared by the tools that treat dirts by contact, and the cotton that wipes dirts off. A
 * contact passes Counts, the tool works on the dirt, and dirtCount goes up when that dirt is done;
 * once it reaches numberOfDirtsToRemove, the cotton slides out and hands over to the next tool.
 * The bar is set before the count goes up, so its methods reckon with dirtCount + 1.
 */
#include "foot/tool_dirt/dirt_tool.h"

namespace foot::tool_dirt {

void DirtTool::OnCreate() {
  dirtCount = 0;
  if (!thisGameObjectCollider) thisGameObjectCollider = node().Get<Collider>();
  if (!thisGameObjectMoveTool_Controller) {
    thisGameObjectMoveTool_Controller = node().Get<MoveTool_Controller>();
  }
}

bool DirtTool::Counts(const Node& other) const {
  return other.tag == tagtoCheck && thisGameObjectMoveTool_Controller->IsWorking();
}

void DirtTool::LockOn(Node& dirt) {
  dirt.BringToFront();
  SwitchOffCollider(dirt);
  SwitchOwnCollider(false);
  // With canMove false the controller ignores both drag and release, so the tool stays on the dirt
  // until its own code calls MoveBack.
  controller().canMove = false;
  controller().StayOn(dirt);
  DisableHintOf(dirt);
  if (auto* support = dirt.Get<ToolDirtSupportScript>()) support->SetToolPosition(node());
}

void DirtTool::Out() {
  controller().ToolIsOver();
  controller().MoveOut();
}

void DirtTool::HandOverAfter(float seconds) {
  if (auto* next = node().Get<NextToolScript>()) next->EnableNextToolAfter(seconds);
}

void DirtTool::HandOverNow() {
  if (auto* next = node().Get<NextToolScript>()) next->EnableNextTool();
}

void DirtTool::ShowShareDone(const Ref<ProgressBar>& bar, float alpha) {
  if (!bar) return;
  bar->node().SetActive(true);
  // With 4 dirts, 1 removed and the one in hand at alpha 0.5, done is 1.5 and the share 0.375.
  // Turning to a less wiped dirt gives a smaller share, which the larger fillValue outlasts.
  const float done = static_cast<float>(dirtCount) + 1 - std::clamp(alpha, 0.f, 1.f);
  const float share = std::min(1.f, done / static_cast<float>(std::max(1, numberOfDirtsToRemove)));
  bar->fillValue = std::max(bar->fillValue, share);
}

void DirtTool::BarDoneWithDirt(const Ref<ProgressBar>& bar) {
  if (!bar || dirtCount + 1 < numberOfDirtsToRemove) return;
  bar->fillValue = 1;
  StartRoutine(&DirtTool::HideBarSoon, bar);
}

Routine DirtTool::HideBarSoon(Ref<ProgressBar> bar) {
  co_await Seconds(kBarStaysFull);
  // Tested again, since the bar may have gone during the wait.
  if (bar) bar->node().SetActive(false);
}

void CottonToolScript::OnCreate() {
  DirtTool::OnCreate();
  if (GO_spriteWithDirt) alphaColor = GO_spriteWithDirt->image().color;
}

void CottonToolScript::OnTriggerBegin(Node& other) {
  if (!Counts(other)) return;
  other.BringToFront();
  Tell(&PatientMessages::CharacterIsInPain);
  WithSound([](auto& sound) { sound.Play_CottonRub(); });
  Image& picture = DirtPicture(other);
  const float alpha = Rub(picture, 0.1f);
  ShowShareDone(bar, alpha);
  if (alpha <= 0) {
    BarDoneWithDirt(bar);
    SwitchOffCollider(other);
    DisableHintOf(other);
    StartRoutine(&CottonToolScript::Done);
  }
  if (GO_spriteWithDirt && GO_spriteWithDirt->image().color.a < 1) {
    // The stain takes alphaColor as it stood before this contact raises it: from alpha 0,
    // successive contacts show 0, 0.1, 0.2.
    GO_spriteWithDirt->image().color = alphaColor;
    alphaColor.a += 0.1f;
  }
}

void CottonToolScript::OnTriggerEnd(Node& /*other*/) { Tell(&PatientMessages::CharacterIsNormal); }

Routine CottonToolScript::Done() {
  ++dirtCount;
  if (!IsLastDirt()) co_return;
  co_await Seconds(1);
  Out();
  co_await Seconds(0.3f);
  node().SetActive(false);
  HandOverNow();
}

}  // namespace foot::tool_dirt
