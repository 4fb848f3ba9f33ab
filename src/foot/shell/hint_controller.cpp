/*
 * Switches hint pictures and decides which target rings are seen. HintController acts on whole
 * lists at a caller's request, while HintOfTarget and OneRingAtATime check their own node in each
 * late update. A finished target's ring has its node switched off; a ring waiting its turn only
 * has its alpha set to 0, which still counts as showing.
 */
#include "foot/shell/hint_controller.h"

namespace foot {

void HintController::HintEnable(const Hints& hints) {
  for (const Ref<Node>& hint : hints) HintEnable(hint);
}

void HintController::HintDisable(const Hints& hints) {
  for (const Ref<Node>& hint : hints) HintDisable(hint);
}

void HintController::SwitchImage(Node& hint, bool on) {
  // An image on the node itself ends the search, so its children keep their state.
  if (Image* image = hint.Get<Image>()) return image->SetEnabled(on);
  // A hint that moves by itself draws on its child.
  for (int i = 0; i < hint.ChildCount(); ++i) SwitchImage(hint.ChildAt(i), on);
}

void HintController::SwitchShownImages(const Hints& hints, bool on) {
  for (const Ref<Node>& hint : hints) {
    if (hint->IsActive()) SwitchImage(*hint, on);
  }
}

void HintOfTarget::OnLateUpdate() {
  const Collider* trigger = target->Get<Collider>();
  const bool live = target->IsActive() && trigger && trigger->IsEnabled();
  // A target not yet live does not count as done; only live and then not live sets gone_ here, and
  // nothing clears it again.
  if (live) seenLive_ = true;
  gone_ = gone_ || (seenLive_ && !live);
  if (gone_) node().SetActive(false);
}

void HintOfTarget::GoneFrom(const Hints& hints, const Node& target) {
  for (const Ref<Node>& hint : hints) {
    auto* marks = hint ? hint->Get<HintOfTarget>() : nullptr;
    if (marks && marks->target && &*marks->target == &target) marks->Gone();
  }
}

namespace {

bool AnyImageShown(const Node& node) {
  if (const Image* image = node.Get<Image>(); image && image->IsEnabled()) return true;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (AnyImageShown(node.ChildAt(i))) return true;
  }
  return false;
}

void SetAlpha(Node& node, float alpha) {
  if (Image* image = node.Get<Image>()) image->color.a = alpha;
  for (int i = 0; i < node.ChildCount(); ++i) SetAlpha(node.ChildAt(i), alpha);
}

}  // namespace

void OneRingAtATime::Mark(Node& ring) { ring.Add<OneRingAtATime>(); }

void OneRingAtATime::OnCreate() { rings_.push_back(this); }

void OneRingAtATime::OnDestroy() { std::erase(rings_, this); }

bool OneRingAtATime::Showing() const { return node().IsActive() && AnyImageShown(node()); }

void OneRingAtATime::Draw(bool drawn) { SetAlpha(node(), drawn ? 1.f : 0.f); }

void OneRingAtATime::OnLateUpdate() {
  // rings_ is in order of creation. With A, B and C all showing, A finds none before it and is
  // drawn, while B and C stop at A; once A is hidden, B is drawn.
  for (const OneRingAtATime* ring : rings_) {
    if (ring == this) break;
    if (ring->Showing()) return Draw(false);
  }
  Draw(true);
}

}  // namespace foot
