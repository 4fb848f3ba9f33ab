#pragma once

// What the bone board's parts share: the board itself, its tags, and how its tools are laid in the
// tray and shown the way.

#include "foot/tool_dirt/scenes/bone_panel.h"
#include "foot/tool_dirt/scenes/tool_builders.h"
#include "kit/kit.h"
#include "shell/scenes/wiring.h"

namespace foot::tool_dirt::bone {

inline constexpr const char* kLegArea = "XRayArea";
inline constexpr const char* kChip = "Chip";
inline constexpr const char* kDish = "Dish";
inline constexpr const char* kClean = "CleanChip";
inline constexpr const char* kGap = "Gap";
inline constexpr const char* kBone = "BoneToSet";
inline constexpr const char* kPlatePlace = "PlatePlace";
inline constexpr const char* kHole = "Hole";
inline constexpr const char* kScrew = "Screw";
inline constexpr const char* kBreak = "Break";

// The board is the x-ray of the leg, laid over the leg in its own outline, so that the child sees
// into it; it is drawn smaller than the room, as its bone is.
inline const Vec2 kPanelPlace{0, -20};
inline constexpr float kPanelScale = 0.58f;
// Tools whose tips would lie on the tray's bottom rim rest this much higher.
inline const Vec3 kOffTheRim{8, 36, 0};
// How far the lower half of a bone to set is bent.
inline constexpr float kBentBy = 16;
// The pieces lie in the bone, across it, on either side of the break: each in the half of the bone
// it belongs to, so that a piece of the turned lower half turns with it as it is set.
struct ChipPlace {
  bool lower;
  Vec2 place;  // in that half's frame
};
inline constexpr std::array<ChipPlace, 3> kChipPlaces{{
    {false, {0, 74}},
    {true, {0, -52}},
    {true, {0, -176}},
}};

struct Panel {
  Ref<Node> root, bone, upperBone, lowerBone, tools, overlay;
  // Over the bone, whose pieces the tweezers may take up and put back on top.
  Ref<Node> fixings;
};

// The first of that tag that is there and still takes a tool.
Node* FirstOpen(std::string_view tag);

// A tool of the board that waits a while in the tray is shown the way by the hand, from where a
// finger takes it to where it goes, as the room's tools are.
void ShowTheWay(const Panel& panel, std::function<Node*()> from, std::function<Node*()> to);

// Where a finger takes the tool, while it waits in its tray and nowhere else.
std::function<Node*()> GripOf(MoveTool_Controller& controller, Vec2 grabOffset);

// A tool in a panel slot of its own; the first lies in it, the rest wait to be handed "MoveIn",
// unseen just below their place, into which they rise, or, `risesIn` false, in that very place,
// where a picture of the tool may lie till then.
template <class Controller = MoveTool_Controller>
Controller& AddPanelTool(Node& tools, const std::string& name, const Picture& picture, Vec2 tip,
                         bool first, Vec2 grabOffset = {50, 90}, bool risesIn = true) {
  Node& slot = tools.Child(name + "Slot").At(kSlotPlace);
  Node& tool = slot.Sprite(name, picture);
  tool.BoxTrigger(tip).WithBody().WithHitArea({160, 220}, grabOffset);
  tool.Require<Collider>().SetEnabled(false);
  kit::Pulse(tool, 1.12f, 0.45f).SetEnabled(first);
  auto& controller = tool.Add<Controller>();
  controller.slot = slot;
  controller.panel = *tools.Parent();
  controller.canMove = true;
  shell::BindToolPointer(controller);
  tool.Add<NextToolScript>();
  if (!first) tool.At(risesIn ? MoveTool_Controller::WaitingPlace({}) : Vec3{}).Hidden();
  return controller;
}

// A place on the board that takes a tool or a piece, with its picture.
Node& Target(Node& parent, const std::string& name, const std::string& tag, const Picture& picture,
             Vec2 place, Vec2 trigger);

// A dashed outline that marks where something goes is gone once it is there, and shows, when it
// is given the tool that brings it, only once that tool has come.
class OutlineUntilFilled final : public Component {
 public:
  // What fills it; without it, the outline goes with its own trigger.
  Ref<Node> filling;
  Ref<Node> turnOf;

 private:
  void OnLateUpdate() override {
    const Collider* trigger = node().Get<Collider>();
    const bool filled = filling ? filling->IsActive() : !(trigger && trigger->IsEnabled());
    node().image().SetEnabled(!filled && (!turnOf || turnOf->IsActive()));
  }
};

// The tool it comes in as, and the picture in hand that hands over.
struct Link {
  Ref<Node> in, out;
};

// The scan: the x-ray tool of the room's tray, the hoop that sweeps the leg and what it shows.
void AddXRay(const LegRoom& room, const BoneSurgery& surgery, Node& panel);
// Broken pieces out to the dish, clean ones back in: the tweezers.
Node& AddChipTweezers(const Panel& panel, int chips, bool first);
// The tongs that turn the bent lower half into place.
Link AddSettingTweezer(const Panel& panel, bool first);
// The plate over the break, its screws and the screwdriver that turns them, chained after `chain`;
// the screwdriver's last turn closes the board.
// Returns the plate as it lies on the bone.
Node& AddFixings(const Panel& panel, const BoneSurgery& surgery, std::vector<Link>& chain);
// The break on the leg stays to mend until `plate` is on.
void MendedWithThePlate(const LegRoom& room, Node& plate);
// Once the board has closed, the mended leg shows its cast.
void AddCast(const LegRoom& room, Node& closeUp);

}  // namespace foot::tool_dirt::bone
