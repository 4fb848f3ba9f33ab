#include "general_hospital/head_surgery_game_manager.h"

namespace general_hospital {

void HeadSurgeryGameManager::Reset() {
  dirtNo = 0;
  earPhoraCount = 0;
  nailNo = 0;
  isCollide = false;
  pimp1Comp = pimp2Comp = pimp3Comp = pimp4Comp = false;
}

void HeadSurgeryGameManager::ShowHint(int index, bool shown) { hints.at(index)->SetActive(shown); }

namespace {

bool IsShown(const Node& hint) {
  if (!hint.IsActive()) return false;
  const Image* image = hint.Get<Image>();
  return !image || image->IsEnabled();
}

}  // namespace

void HeadSurgeryGameManager::OnLateUpdate() {
  waitingScale_.resize(hints.size());
  bool oneShown = false;
  for (std::size_t i = 0; i < hints.size(); ++i) {
    if (!hints[i]) continue;
    Node& hint = *hints[i];
    std::optional<Vec3>& kept = waitingScale_[i];
    const bool waits = oneShown && IsShown(hint);
    if (waits && !kept) {
      kept = hint.LocalScale();
      hint.SetLocalScale(Vec3{0, 0, 0});
    } else if (!waits && kept) {
      hint.SetLocalScale(*kept);
      kept.reset();
    }
    oneShown = oneShown || IsShown(hint);
  }
}

void HeadSurgeryGameManager::ActivePlier() {
  HandOver({}, plier, spray);
  SwitchTrigger(nail);
}

void HeadSurgeryGameManager::ActiveTissue() {
  HandOver({}, tissue, plier);
  SwitchTrigger(boldInjury);
}

void HeadSurgeryGameManager::ActiveBandage() {
  HandOver(3, bandage, tissue);
  SwitchTrigger(minorInjury);
}

void HeadSurgeryGameManager::ActiveTissueFinger(Ref<Collider> collider) {
  collider->SetEnabled(true);
  HandOver({}, tissue, pyodine);
}

void HeadSurgeryGameManager::SwitchTrigger(const Ref<Node>& target) {
  target->Require<Collider>().SetEnabled(true);
}

void HeadSurgeryGameManager::ShowTray(bool shown) {
  if (tray) tray->image().CrossFadeAlpha(shown ? 1 : 0, 0.25f);
}

bool HeadSurgeryGameManager::HoldsAShownTool() const {
  if (!tray) return false;
  for (int i = 0; i < tray->ChildCount(); ++i) {
    const Node& child = tray->ChildAt(i);
    const Image* image = child.Get<Image>();
    if (child.IsActive() && image && image->IsEnabled()) return true;
  }
  return false;
}

void HeadSurgeryGameManager::HandOver(std::optional<int> hint, Ref<Node> next, Ref<Node> previous) {
  if (hint) ShowHint(*hint, false);
  ShowTray(true);
  onStepDone.Raise();
  StartRoutine(&HeadSurgeryGameManager::TrayBackForth, tray, next, previous);
}

Routine HeadSurgeryGameManager::TrayBackForth(Ref<Node> tray, Ref<Node> next, Ref<Node> previous) {
  auto& slide = tray->Require<PositionTweener>();
  co_await Seconds(1);
  slide.PlayReverse();
  co_await Seconds(1);
  next->SetActive(true);
  co_await Seconds(0.5f);
  slide.PlayForward();
  previous->SetActive(false);
}

Routine HeadSurgeryGameManager::TrayAnimReverse(int hint) {
  ShowHint(hint, false);
  co_await Seconds(1);
  tray->Require<PositionTweener>().PlayReverse();
}

}  // namespace general_hospital
