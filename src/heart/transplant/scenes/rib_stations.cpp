/*
 * Builds the stations for the ribs and for keeping the chest open: clips, rib cutter, rib cage,
 * hand tray and spreader. In the first operation the clips and the cutter share the rib spots, and
 * the cage is then carried from the chest to the tray. A later operation starts from the finished
 * states, with the ribs already on the tray and the spreader already open. Both kinds of start go
 * through the same helpers, so the parts have the same pictures, sizes and listeners.
 */
#include <algorithm>

#include "heart/transplant/hs_handtray.h"
#include "heart/transplant/scenes/cutter_station.h"
#include "heart/transplant/scenes/stations.h"
#include "heart/transplant/tools/hs_clips.h"
#include "heart/transplant/tools/hs_skeleton.h"
#include "heart/transplant/tools/hs_strecher.h"

namespace heart {
namespace {

// Fades as it slides between its place on the screen and its place below it: gone before the
// screen's edge could cut it.
class FadesOffTheEdge final : public Component {
 public:
  // Set both, to different heights, before the first late update, since the fade divides by their
  // difference.
  float shownY = 0, hiddenY = 0;

 private:
  void OnCreate() override { group_ = node().Add<CanvasGroup>(); }
  void OnLateUpdate() override {
    constexpr float kFadingShare = 0.4f;  // of the way
    const float way = (node().LocalPosition().y - hiddenY) / (shownY - hiddenY);
    // The first 60% of the way up stays at alpha 0. Between -1000 and -470 the tray starts to
    // appear at -682, is half visible at -576, where way is 0.8 and (0.8 - 0.6) / 0.4 = 0.5, and
    // is full at -470.
    group_->alpha = std::clamp((way - (1 - kFadingShare)) / kFadingShare, 0.f, 1.f);
  }

  Ref<CanvasGroup> group_;
};

// Round the edge of the wound.
constexpr std::array<Vec2, 11> kClipPlaces{{{-256, 85},
                                            {-256, -85},
                                            {-205, -232},
                                            {-75, -286},
                                            {75, -286},
                                            {205, -232},
                                            {256, -85},
                                            {256, 85},
                                            {195, 240},
                                            {0, 290},
                                            {-195, 240}}};
// Down the left side, up the right, and the top middle last. AddRibRemoval turns the last one by
// its index, so it must stay at the end.
constexpr std::array<Vec2, 11> kRibPlaces{{{-176, 190},
                                           {-200, 98},
                                           {-210, 0},
                                           {-202, -98},
                                           {-172, -190},
                                           {172, -190},
                                           {202, -98},
                                           {210, 0},
                                           {200, 98},
                                           {176, 190},
                                           {0, 250}}};

HS_Handtray& AddHandTray(const OperatingRoom& room) {
  // Held up clear of the screen's edge, with whatever it carries; the sleeve goes on below it.
  constexpr Vec2 kShown{-40, -470};
  constexpr Vec2 kHidden{-40, -1000};
  constexpr Vec2 kDish{-50, 130};
  Node& node = room.trays.Sprite(HS_Handtray::kName, Art("hand_tray")).At(kHidden).Scaled(0.7f);
  // The trigger is centred on the dish, which is where things are put down, and not on the middle
  // of the whole picture.
  auto& tray = node.BoxTrigger({380, 240}, kDish).Add<HS_Handtray>();
  tray.front = room.machines;
  tray.dish = node.Child("Dish").At(kDish);
  tray.tween = node.Add<PositionTweener>(
      kHidden, kShown, TweenerOptions{.time = 0.5f, .ease = Ease::InOutSine, .enabled = false});
  tray.heart = room.organs.heart;
  auto& fades = node.Add<FadesOffTheEdge>();
  // The same two heights as the tween's ends, so that the fade finishes exactly when the slide
  // does.
  fades.shownY = kShown.y;
  fades.hiddenY = kHidden.y;
  return tray;
}

// Makes the same cage for the chest and for the tray; the caller places it, and the drag listeners
// are attached either way.
HS_Skeleton& AddRibCage(Node& parent) {
  Node& node = parent.Sprite("RibCage", Art("rib_cage")).BoxTrigger({120, 120}).WithBody();
  auto& cage = node.Add<HS_Skeleton>();
  PointerEvents& pointer = node.Pointer();
  pointer.onBeginDrag.Add(cage, &HS_Skeleton::BeginDrag);
  pointer.onDrag.Add(cage, &HS_Skeleton::Drag);
  pointer.onEndDrag.Add(cage, &HS_Skeleton::EndDrag);
  return cage;
}

// The arms are drawn small and shown large, so that their notches keep up with the wound's.
void FitSpreader(const OperatingRoom& room, HS_Strecher& spreader) {
  // Needs spreader.moving_tool to be set already, as everything is hung on it. One picture serves
  // both arms, with the side arm flipped.
  constexpr float kArmScale = 1.58f;
  constexpr Vec2 kHandle{14, 208};
  Node& frame = spreader.moving_tool->Scaled(kArmScale);
  spreader.side = frame.Sprite("Side", Art("spreader_arm")).Scaled(-1, 1);
  spreader.body = frame.Sprite("Body", Art("spreader_arm"));
  // The handle is a child of the body arm, so it travels with that arm as the spreader opens.
  spreader.handle = spreader.body->Child("Handle").At(kHandle).WithHitArea({110, 110});
  spreader.handle->Sprite("Wheel", Art("spreader_wheel"));
  spreader.handle->Pointer().onDown.Add(spreader, &HS_Strecher::OpenStrecher);
  // Scaled by 1 / 1.58 to undo the frame's scale, so the hint shows at its usual size.
  spreader.handle_hint = AddTapHint(*spreader.handle, {8, -8}).Scaled(1 / kArmScale);
  spreader.opening = room.opening;
}

}  // namespace

// Takes two holders, the clips at firstHolder and the cutter right after. The cage, the cutter and
// the clips refer to one another's spots, so the spots and the cage are made before the tools that
// use them.
void AddRibRemoval(const OperatingRoom& room, int firstHolder) {
  room.inChest.Sprite("RibEnds", Art("rib_ends"));
  HS_Skeleton& cage = AddRibCage(room.inChest);
  cage.restingHeart = Art("heart_ill_asleep");
  HS_Handtray& tray = AddHandTray(room);
  Node& cloth = tray.node().Sprite("RibCloth", Art("rib_cloth")).At(HS_Skeleton::kOnTray);
  kit::PopIn(cloth.Scaled(1.2f));
  cage.cloth = cloth.Hidden();
  // The first operation ends with the chest kept open for the next: under a clean drape, the
  // cloth lifted off the tray, with the heart that has been reached resting beneath it. This is
  // where it goes, and how large.
  Node& cover = room.onChest.Sprite("ChestCover", Art("rib_cloth")).At(0, -6);
  kit::PopIn(cover.Scaled(1.46f, 1.7f));
  cage.chestCover = cover.Hidden();

  Node& skeletonParent = room.onChest.Child("skeletonParent");
  const Spots ribs =
      AddSpots(room.onChest, "RibSpot", HS_Pliers::kTraits.spotTag, kRibPlaces, Art("rib_cut"));
  // The last spot is the one at {0, 250}. Its child 0 is turned and not the spot itself, so the
  // spot's trigger keeps its shape.
  ribs.group.ChildAt(kRibPlaces.size() - 1).ChildAt(0).Turned(90);
  const Spots clips =
      AddSpots(room.onChest, "ClipSpot", HS_ClipCollision::kSpotTag, kClipPlaces, Art("clip"));
  for (std::size_t i = 0; i < kClipPlaces.size(); ++i) {
    // The angle from the middle of the wound: 90 degrees for the clip at {0, 290} and about 18 for
    // the one at {256, 85}, so each clip points away from the wound.
    const float outwards = glm::degrees(std::atan2(kClipPlaces[i].y, kClipPlaces[i].x));
    clips.group.ChildAt(i).ChildAt(0).Turned(outwards);
  }

  auto& box = AddDispenser<HS_Clips>(room, firstHolder, LookOf("Clips", "clips", {30, 0}),
                                     clips.group.ChildAt(0));
  box.clip_hints = clips.hints;
  // It rides on the moving clip and is given the rib spots besides its own, because the cutter's
  // work follows the clips.
  auto& clip = box.moving_tool->Add<HS_ClipCollision>();
  clip.tray_clip = box;
  clip.clipcoll = clips.group;
  clip.pliercoll = ribs.group;
  clip.skeletonParent = skeletonParent;

  auto& cutter = AddCutter<HS_Pliers>(room, firstHolder + 1, "RibCutter", "cutter", ribs);
  cutter.skeleton = cage.node();
  // The cutter and the rib cage pass over the clips.
  cutter.onLanded.Add(ribs.group, &Node::BringToFront);
  cage.plier_colliders = ribs.group;
}

void AddHandTrayWithRibs(const OperatingRoom& room) {
  HS_Handtray& tray = AddHandTray(room);
  Node& place = room.inChest.Child(HS_Skeleton::kPlace).BoxTrigger({160, 160});
  // Off at first, so the ribs cannot be put back before their turn; the tray gets the collider to
  // switch.
  SetTrigger(place, false);
  tray.SkeletonBackCollider = place.Require<Collider>();
  // As a child of the tray the cage slides in with it, and it lies at the same kOnTray as the
  // cloth in the first operation.
  tray.skeleton = AddRibCage(tray.node()).node().At(HS_Skeleton::kOnTray).Hidden();
  tray.skeleton->Scaled(HS_Skeleton::kScaleOnTray).Turned(HS_Skeleton::kDegreesOnTray);
}

void AddSpreader(const OperatingRoom& room, int holder) {
  Node& slit = room.onChest.Child(HS_Strecher::kTarget).BoxTrigger({110, 260});
  const ToolLook look = LookOf("Spreader", "spreader", TipFor(HS_Strecher::kLanding));
  auto& spreader = AddTool<HS_Strecher>(room.manager, holder, look, slit);
  spreader.hints = {AddMark(slit, 80)};
  FitSpreader(room, spreader);
  // Once it has landed, the spreader's own hit area goes off. The handle has a separate one, so
  // taps still reach the wheel.
  spreader.onLanded.Add(spreader.node().Require<HitArea>(), &HitArea::SetEnabled, false);
}

// Stands in for a spreader that has already landed and been opened. It is not added as a tool, so
// it takes no holder, and its node is put straight at the landing position.
void AddOpenSpreader(const OperatingRoom& room) {
  constexpr float kOpen = ChestOpening::kNotches * HS_Strecher::kArmNotch;
  Node& node = room.onChest.Child("Spreader").At(HS_Strecher::kLanding.position);
  auto& spreader = node.Add<HS_Strecher>();
  spreader.moving_tool =
      AddHeldPicture(node, LookOf("", "spreader", TipFor(HS_Strecher::kLanding)));
  FitSpreader(room, spreader);
  // Each arm goes out by the full number of notches, the side arm to the left and the body to the
  // right, to match a wound that the room has widened by as many.
  spreader.side->At(-kOpen, 0);
  spreader.body->At(kOpen, 0);
  spreader.isStrecherOpen = true;
}

}  // namespace heart
