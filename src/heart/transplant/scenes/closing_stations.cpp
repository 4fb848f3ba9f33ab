/*
 * Builds the stations that close the operation: a needle for the vessels, one for the cut, and the
 * salve and bandage that finish it. Each function places its targets on the chest, creates the
 * tool on the given holder and connects the two through hints, triggers and events. The salve
 * bottle and the bandage roll are built together because the bottle also holds the group of
 * bandage spots. The roll's onDone event carries the happy ending: it swaps the heads, hides the
 * dream and shows the sticker.
 */
#include "heart/common/constans.h"
#include "heart/common/scenes/overlays.h"
#include "heart/transplant/scenes/station_parts.h"
#include "heart/transplant/scenes/stations.h"
#include "heart/transplant/tools/dressings.h"
#include "heart/transplant/tools/hs_sew.h"

namespace heart {
namespace {

// Seven points, 80 apart and centred on the origin. Both the stitches and the bandages are laid
// out from them, so a change here moves both.
constexpr std::array<Vec2, 7> kAlongTheCut{
    {{0, 240}, {0, 160}, {0, 80}, {0, 0}, {0, -80}, {0, -160}, {0, -240}}};

// Shared by both needles. The first child of the points' group becomes the reel's target, so the
// points must exist before this is called. The reel is returned so that the caller can hand it the
// hints, which go into a different list for each needle.
HS_Sew& AddNeedle(const OperatingRoom& room, int holder, std::string reelName,
                  const char* needleName, const Spots& points) {
  const ToolLook look = LookOf(std::move(reelName), "needle", -HS_SewCollision::kPlace);
  auto& reel = AddDispenser<HS_Sew>(room, holder, look, points.group.ChildAt(0));
  Node& node = reel.moving_tool->WithHitArea({220, 220});
  node.name = needleName;
  auto& needle = node.Add<HS_SewCollision>();
  // The needle is the reel's moving node with a component of its own, so it needs a link back to
  // the reel, and its drag events have to be connected here.
  needle.tray_sew = reel;
  needle.heart = room.organs.heart.node();
  node.Pointer().onDrag.Add(needle, &HS_SewCollision::Drag);
  node.Pointer().onEndDrag.Add(needle, &HS_SewCollision::EndDrag);
  return reel;
}

}  // namespace

void AddVeinNeedle(const OperatingRoom& room, int holder) {
  const Spots points = AddSpots(room.onChest, "VeinPoint", HS_SewCollision::kVeinTag, kVesselJoints,
                                Art("vein_stitch"));
  AddNeedle(room, holder, "VeinThread", HS_SewCollision::kVeinNeedle, points).vein_hints =
      points.hints;
}

void AddCutNeedle(const OperatingRoom& room, int holder) {
  const Spots points =
      AddSpots(room.onChest, "CutPoint", HS_SewCollision::kCutTag, kAlongTheCut, Art("cut_stitch"));
  HS_Sew& reel = AddNeedle(room, holder, "CutThread", HS_SewCollision::kCutNeedle, points);
  reel.cut_hints = points.hints;
  reel.turn = 1;
}

void AddDressing(const OperatingRoom& room, int firstHolder) {
  // The bottle pours, and the roll unwinds, to one side of the target that it sits on.
  constexpr Vec2 kPourFrom{-50, -150};
  constexpr Vec2 kWrapFrom{-60, -7};

  Node& salve = room.onChest.Sprite("Salve", Art("salve"));
  // The node stands where the bottle pours from, at (-50, -150). Shifting the trigger by the
  // opposite, (50, 150), keeps it over the chest's origin; the middle and the hint are moved back
  // in the same way.
  Node& wound =
      room.onChest.Child(HS_Medicine::kTarget).At(kPourFrom).BoxTrigger({120, 200}, -kPourFrom);
  Node& middle = wound.Child("Middle").At(-kPourFrom);
  auto& bottle =
      AddTool<HS_Medicine>(room.manager, firstHolder, LookOf("Medicine", "bottle", {}), middle);
  bottle.hints = {AddMark(wound, 70).At(-kPourFrom)};
  bottle.medicine = salve.image();
  bottle.drops = kit::Drops(*bottle.moving_tool);
  bottle.drops->node().At(8, 92).Turned(-40);
  // Keeps the drops from starting merely because their node becomes enabled.
  bottle.drops->style.playOnEnable = false;
  bottle.drops->style.pictures = {Art("salve_drop")};
  bottle.cap = bottle.moving_tool->Sprite("Cap", Art("bottle_cap")).At(HS_Medicine::kCapOn);

  Node& spots = room.onChest.Child("BandageSpots").Hidden();
  bottle.bandage_collider = spots;
  Nodes hints;
  for (const Vec2 place : kAlongTheCut) {
    // The bandages spread 8% wider than the stitches, 86.4 apart instead of 80. The first point,
    // (0, 240), becomes (0, 259.2), and the offset for the roll moves the node to (-60, 252.2).
    Node& spot = spots.Sprite("BandageSpot", Art("bandage")).At(place * 1.08f + kWrapFrom);
    // The trigger is shifted back over the cut, and a fill of 0 leaves the bandage unseen at
    // first.
    spot.Tagged(HS_Bandage::kSpotTag).BoxTrigger({110, 50}, -kWrapFrom).image().SetFillAmount(0);
    hints.push_back(AddMark(spot, 32).At(-kWrapFrom));
  }
  auto& roll =
      AddTool<HS_Bandage>(room.manager, firstHolder + 1, LookOf("Bandage", "roll", {}), *hints[0]);
  roll.hints = hints;
  roll.onDone.Add(room.face, &kit::PatientFace::SetMood, kit::Mood::Happy);
  roll.onDone.Add(room.dream, &Node::SetActive, false);
  // All done, she wakes up smiling: her waking head takes the sleeping one's place.
  Node& asleep = room.face.node();
  // Position and scale are copied once, while the scene is built; a later move of the sleeping
  // head would not carry over to this one.
  Node& awake = kit::PatientHead(*asleep.Parent(), Constans::CHAR_NO, {.faceFolder = kBraveFaces})
                    .At(asleep.LocalPosition().xy())
                    .Scaled(asleep.LocalScale().x)
                    .Hidden();
  // Directly after the sleeping head, so that the new one keeps its place in the order among the
  // other siblings.
  awake.SetSiblingIndex(asleep.SiblingIndex() + 1);
  awake.Require<kit::PatientFace>().SetMood(kit::Mood::Happy);
  roll.onDone.Add(awake, &Node::SetActive, true);
  roll.onDone.Add(asleep, &Node::SetActive, false);
  roll.onDone.Add(room.onChest.Sprite("Sticker", Art("sticker")).At(90, 70).Hidden(),
                  &Node::SetActive, true);
}

}  // namespace heart
