/*
 * Drives a reel and its needle along the stitch points. The reel passes its drag on to the needle,
 * which on touching a point locks the reel, fastens itself there and sews; while points remain, it
 * is then freed for the next one. The same code serves the veins and the cut: SewsVeins() picks
 * the tag, the number of points and the tool that follows.
 */
#include "heart/transplant/tools/hs_sew.h"

#include "heart/common/sounds.h"

namespace heart {
namespace {

constexpr std::string_view kMovingToolsTag = "MovingToolsTag";  // free to go to the next point

}  // namespace

void HS_Sew::Drag() {
  Dispenser::Drag();
  moving_tool->Require<HS_SewCollision>().Drag();
}

void HS_Sew::EndDrag() {
  Dispenser::EndDrag();
  moving_tool->Require<HS_SewCollision>().EndDrag();
}

const Nodes& HS_Sew::Hints() const {
  // Static, because the function returns a reference that must outlive the call.
  static const Nodes kNone;
  return turn == 0 ? vein_hints : turn == 1 ? cut_hints : kNone;
}

void HS_SewCollision::Drag() {
  if (IsLocked(node())) return;
  StopTweens(node(), TweenKind::Move);
  node().SetPosition(PointerWorld({-150, 150}));
}

void HS_SewCollision::EndDrag() {
  if (!IsLocked(node())) KeepInReach(node());
}

void HS_SewCollision::OnTriggerBegin(Node& other) {
  if (other.tag != (SewsVeins() ? kVeinTag : kCutTag)) return;
  if (!SewsVeins()) LogDebug("Stitch cut collision");
  ++sew;
  tray_sew->Lock();
  // A needle that pricks on its way home has had its hints taken away.
  SetShown(tray_sew->Hints(), true);
  // Comes after the hints are shown: set earlier, Hints() would already give the cut's list.
  if (SewsVeins()) tray_sew->turn = 1;
  node().tag = kUntagged;
  // Off until the stitch is done, so that the needle cannot prick another point while it sews.
  SetTrigger(node(), false);
  UseUp(other);
  other.BringToFront();
  node().SetParent(other);
  node().SetLocalScale(Uniform(1));
  MoveTo(node(), kPlace, {.time = 0.4f, .local = true});
  StartRoutine(&HS_SewCollision::SewAnimation, Ref(other));
}

Routine HS_SewCollision::SewAnimation(Ref<Node> point) {
  const TweenOptions twist{.time = 0.1f, .ease = Ease::InOutSine, .local = true};
  co_await Seconds(0.2f);
  RotateTo(node(), {0, 0, 12}, twist);
  Sounds().PlayStitchesSound();
  co_await Seconds(0.11f);
  RotateTo(node(), {0, 0, 0}, twist);
  point->ChildAt(0).SetActive(true);
  co_await Seconds(0.2f);
  // The touch has already raised sew, so the veins' fourth point and the cut's seventh go on to
  // the ending.
  if (sew < (SewsVeins() ? 4 : 7)) {
    node().tag = kMovingToolsTag;
    SetTrigger(node(), true);
    co_return;
  }
  Node& points = *point->Parent();
  if (SewsVeins()) points.SetParent(*heart);
  Find<HS_Tools>()->PlayFinishParticles(points, {0, SewsVeins() ? -50.f : -200.f});
  onDone.Raise();
  co_await SewBack();
}

Routine HS_SewCollision::SewBack() {
  co_await Seconds(0.5f);
  node().SetParent(tray_sew->node());
  MoveTo(node(), {0, 0}, {.time = 0.25f, .local = true});
  // Just longer than the 0.25 s trip, so the needle is hidden only once it is back at the reel.
  co_await Seconds(0.26f);
  node().SetActive(false);
  MoveTo(tray_sew->node(), {kOutOfSightX, 0}, {.time = 0.3f, .ease = Ease::InBack, .local = true});
  Find<HS_Tools>()->EnableTool(SewsVeins() ? 8 : 12);
}

}  // namespace heart
