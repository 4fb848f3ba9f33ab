#include "general_hospital/head_surgery_game_manager.h"

#include "shell/drag_tool.h"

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
  // A hint that lives on its target is as good as gone when the target has shrunk away.
  constexpr float kGone = 0.05f;
  if (const Node* target = hint.Parent(); target && glm::length(target->ToScreen().yAxis) < kGone)
    return false;
  const Image* image = hint.Get<Image>();
  return !image || image->IsEnabled();
}

}  // namespace

void HeadSurgeryGameManager::OnLateUpdate() {
  LeadHome();
  lastPlaces_.clear();
  for (int i = 0; tray && i < tray->ChildCount(); ++i) {
    Node& child = tray->ChildAt(i);
    lastPlaces_.push_back(
        {child, child.LocalPosition(), child.LocalScale(), child.LocalRotation().z});
    if (std::ranges::find(rests_, Ref(child), &Rest::tool) == rests_.end()) {
      rests_.push_back({child, child.LocalPosition(), child.LocalScale()});
    }
  }
  // Whatever a step still does with a retired tool, it stays out of sight.
  std::erase_if(retired_, [](const Retired& retired) { return !retired.tool; });
  for (Retired& retired : retired_) {
    StopTweens(*retired.tool, TweenKind::Move);
    retired.tool->SetLocalPosition(retired.place);
    if (retired.framesToGo > 0 && --retired.framesToGo > 0) continue;
    StopTweens(*retired.tool, TweenKind::Scale);
    retired.tool->SetLocalScale(Vec3{0, 0, 0});
  }

  waitingScale_.resize(hints.size());
  constexpr float kBetweenHints = 0.8f;
  untilNextShown_ = std::max(0.f, untilNextShown_ - DeltaTime());
  if (lastShown_ && !(hints[*lastShown_] && IsShown(*hints[*lastShown_]))) {
    lastShown_.reset();
    untilNextShown_ = kBetweenHints;
  }
  bool oneShown = untilNextShown_ > 0;
  for (std::size_t i = 0; i < hints.size(); ++i) {
    if (!hints[i]) continue;
    Node& hint = *hints[i];
    std::optional<Vec3>& kept = waitingScale_[i];
    const bool waits = oneShown && IsShown(hint);
    if (!oneShown && IsShown(hint)) lastShown_ = i;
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
  // Quickly either way, so that no ghost of it is seen under a tool or waiting for one.
  Node* look = trayLook ? trayLook.get() : tray.get();
  if (look) look->image().CrossFadeAlpha(shown ? 1 : 0, 0.1f);
}

bool HeadSurgeryGameManager::IsHandedOver(const Node& tool) const {
  return std::ranges::any_of(retired_,
                             [&](const Retired& retired) { return retired.tool.get() == &tool; }) ||
         std::ranges::any_of(homeward_,
                             [&](const Homeward& going) { return going.tool.get() == &tool; });
}

void HeadSurgeryGameManager::TakeHome(const Ref<Node>& tool) {
  if (!tool || IsHandedOver(*tool)) return;
  StopTweens(*tool);
  // From where it was, and as it looked, at the end of the last frame: the step may have parked
  // or shrunk it in this one.
  const auto last = std::ranges::find(lastPlaces_, tool, &Place::tool);
  const bool seen = last != lastPlaces_.end();
  const Vec3 from = seen ? last->position : tool->LocalPosition();
  const Vec3 fromScale = seen ? last->scale : tool->LocalScale();
  const float fromTurn = seen ? last->turn : tool->LocalRotation().z;
  const auto rest = std::ranges::find(rests_, tool, &Rest::tool);
  const auto* drag = tool->Get<shell::DragTool>();
  Vec3 to = rest != rests_.end() ? rest->position : Vec3{0, 0, 0};
  if (drag) to = drag->slotPosition;
  const Vec3 size = rest != rests_.end() ? rest->scale : Uniform(0.5f);
  const auto via = std::ranges::find(homeVia_, tool, &std::pair<Ref<Node>, Vec3>::first);
  homeward_.push_back({tool, from, to, fromScale, size, fromTurn,
                       via != homeVia_.end() ? std::optional(via->second) : std::nullopt});
}

void HeadSurgeryGameManager::LeadHome() {
  // Quick enough to be in before the tray leaves, slow enough to be seen going.
  constexpr float kHomeSeconds = 0.6f;
  std::erase_if(homeward_, [](const Homeward& going) { return !going.tool; });
  for (Homeward& going : homeward_) {
    Node& tool = *going.tool;
    going.seconds += DeltaTime();
    const float t = Eased(Ease::InOutSine, std::min(1.f, going.seconds / kHomeSeconds));
    StopTweens(tool, TweenKind::Move);
    StopTweens(tool, TweenKind::Scale);
    StopTweens(tool, TweenKind::Rotate);
    if (going.via) {
      // A curve from where it was to its slot that passes the given point halfway.
      const Vec3 bend = 2.f * *going.via - (going.from + going.to) * 0.5f;
      tool.SetLocalPosition((1 - t) * (1 - t) * going.from + 2 * (1 - t) * t * bend +
                            t * t * going.to);
    } else {
      tool.SetLocalPosition(going.from + (going.to - going.from) * t);
    }
    tool.SetLocalScale(going.fromScale + (going.toScale - going.fromScale) * t);
    tool.SetLocalRotation({0, 0, going.fromTurn * (1 - t)});
  }
}

void HeadSurgeryGameManager::Retire(Ref<Node> tool) {
  constexpr float kShrinkSeconds = 0.3f;
  if (!tool || std::ranges::find(retired_, tool, &Retired::tool) != retired_.end()) return;
  StopTweens(*tool);
  const auto last = std::ranges::find(lastPlaces_, tool, &Place::tool);
  const Vec3 place = last != lastPlaces_.end() ? last->position : tool->LocalPosition();
  ScaleTo(*tool, Vec3{0, 0, 0}, {.time = kShrinkSeconds, .ease = Ease::InBack, .local = true});
  retired_.push_back({tool, static_cast<int>(kShrinkSeconds * 60) + 1, place});
}

void HeadSurgeryGameManager::TrayAnim(int hint) {
  if (tray && leftInTile && !leftInTile->IsActive()) BringLeftHome();
  if (tray) {
    for (int i = 0; i < tray->ChildCount(); ++i) {
      Node& child = tray->ChildAt(i);
      const Image* image = child.Get<Image>();
      if (&child == trayLook.get() || !child.IsActive() || !image || !image->IsEnabled()) continue;
      // Where the tray leaves in view, the last tool goes home into it, as every other did.
      if (!trayLeavesInView) {
        Retire(child);
      } else if (takesToolsHome) {
        TakeHome(child);
      }
    }
  }
  StartRoutine(&HeadSurgeryGameManager::TrayAnimReverse, hint);
}

void HeadSurgeryGameManager::BringLeftHome() {
  const auto rest = std::ranges::find(rests_, leftInTile, &Rest::tool);
  const Vec3 to = rest != rests_.end() ? rest->position : leftInTile->LocalPosition();
  const Vec3 size = rest != rests_.end() ? rest->scale : leftInTile->LocalScale();
  const Vec3 from = leftFrom ? tray->WorldToLocal(leftFrom->Position()) : to;
  leftInTile->SetActive(true);
  leftInTile->SetLocalPosition(from);
  homeward_.push_back({leftInTile, from, to, size, size, 0});
}

void HeadSurgeryGameManager::HandOver(std::optional<int> hint, Ref<Node> next, Ref<Node> previous) {
  if (hint) ShowHint(*hint, false);
  if (trayLeavesInView) {
    // The used tool goes home into its tile, which has stayed where it is, and the two leave
    // together by the tray's slide; the next tool's tray is seen to come up as it goes.
    if (takesToolsHome) TakeHome(previous);
    if (nextTray) StartRoutine(&HeadSurgeryGameManager::BringNextTray, next);
  } else {
    // The used tool goes, and the tray slides out and back unseen until it brings the next.
    Retire(previous);
    ShowTray(false);
  }
  onStepDone.Raise();
  StartRoutine(&HeadSurgeryGameManager::TrayBackForth, tray, next, previous);
}

Routine HeadSurgeryGameManager::TrayBackForth(Ref<Node> tray, Ref<Node> next, Ref<Node> previous) {
  auto& slide = tray->Require<PositionTweener>();
  co_await Seconds(1);
  slide.PlayReverse();
  co_await Seconds(1);
  std::erase_if(retired_, [&](const Retired& retired) { return retired.tool == next; });
  next->SetActive(true);
  ShowTray(true);
  co_await Seconds(0.5f);
  slide.PlayForward();
  previous->SetActive(false);
  std::erase_if(homeward_, [&](const Homeward& going) { return going.tool == previous; });
}

namespace {

// A still picture of a node as it is now, its shown images and those below it, hints left out.
// Every part is named "Look", so that nothing takes it for the thing itself.
void CopyLook(const Node& from, Node& into) {
  Node& copy = into.Child("Look");
  copy.SetLocalPosition(from.LocalPosition());
  copy.SetLocalRotation(from.LocalRotation());
  copy.SetLocalScale(from.LocalScale());
  if (const Image* image = from.Get<Image>(); image && image->IsEnabled()) {
    auto& look = copy.Add<Image>(image->picture);
    look.color = image->color;
    look.fill = image->fill;
    look.SetSize(image->Size());
    look.SetPivot(image->Pivot());
    look.SetFillAmount(image->FillAmount());
    look.CrossFadeAlpha(image->FadeAlpha(), 0);
  }
  for (int i = 0; i < from.ChildCount(); ++i) {
    const Node& child = from.ChildAt(i);
    if (child.IsSwitchedOn() && !child.name.ends_with("Hint")) CopyLook(child, copy);
  }
}

}  // namespace

Routine HeadSurgeryGameManager::BringNextTray(Ref<Node> next) {
  // As the tray with the used tool goes down, the next one comes up behind it. The slide back eases
  // in, so the used tray is in view until most of its way is done: the next one shows its top just
  // as the used one's leaves the screen's edge, so that a tile is always in view and two are never
  // seen one under the other.
  constexpr float kComesUpAfter = 1.38f;
  co_await Seconds(kComesUpAfter);
  Node& coming = *nextTray;
  for (int i = 0; i < coming.ChildCount(); ++i) coming.ChildAt(i).DestroyAtOnce();
  Node& look = coming.Child("Look");
  CopyLook(*trayLook, look);
  look.ChildAt(0).image().CrossFadeAlpha(1, 0);  // whole, however the tray's own is faded
  CopyLook(*next, look);
  coming.SetActive(true);
  auto& slide = coming.Require<PositionTweener>();
  slide.Rewind();
  slide.PlayForward();
  // Once the used tool's tray is gone, the tray comes back with the tool unseen under the picture,
  // whose lower edge would not hide it, and takes its place once it is there.
  while (!next->IsActive()) co_await NextFrame();
  auto& unseen = tray->Require<CanvasGroup>();
  unseen.alpha = 0;
  const Vec3 trayIn = tray->Require<PositionTweener>().to;
  const auto trayBack = [&] {
    const Vec3 off = tray->LocalPosition() - trayIn;
    return std::abs(off.x) + std::abs(off.y) < 1;
  };
  while (!trayBack()) co_await NextFrame();
  unseen.alpha = 1;
  coming.SetActive(false);
}

Routine HeadSurgeryGameManager::TrayAnimReverse(int hint) {
  ShowHint(hint, false);
  co_await Seconds(1);
  tray->Require<PositionTweener>().PlayReverse();
}

}  // namespace general_hospital
