#include "foot/tool_dirt/scenes/bone_panel.h"

#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/scenes/bone_panel_parts.h"
#include "foot/tool_dirt/xray.h"
#include "kit/kit.h"
#include "shell/scenes/wiring.h"

namespace foot::tool_dirt {
namespace bone {

Node* FirstOpen(std::string_view tag) {
  return FindNodeWhere([&](Node& node) {
    const Collider* trigger = node.tag == tag ? node.Get<Collider>() : nullptr;
    return trigger && trigger->IsEnabled() && node.IsActive();
  });
}

void ShowTheWay(const Panel& panel, std::function<Node*()> from, std::function<Node*()> to) {
  kit::GuideHand& guide = kit::Guide(*panel.overlay);
  guide.pace = {.appears = 0.6f, .ends = 3.0f, .resumes = 0.6f};
  guide.patience = 1;
  guide.nextMove = [from = std::move(from), to = std::move(to)]() -> kit::GuideHand::Move {
    Node* grip = from();
    Node* target = grip ? to() : nullptr;
    if (!target) return {};
    return {grip, target};
  };
}

std::function<Node*()> GripOf(MoveTool_Controller& controller, Vec2 grabOffset) {
  Node& grip = controller.node().Child("Grip").At(grabOffset);
  return [controller = Ref(controller), grip = Ref(grip)]() -> Node* {
    const bool waits = controller && controller->node().IsActive() && controller->IsWaiting() &&
                       controller->node().Require<ScaleTweener>().IsEnabled();
    return waits ? grip.get() : nullptr;
  };
}

Node& Target(Node& parent, const std::string& name, const std::string& tag, const Picture& picture,
             Vec2 place, Vec2 trigger) {
  Node& target = parent.Sprite(name, picture).At(place).Tagged(tag).BoxTrigger(trigger);
  target.Add<ToolDirtSupportScript>();
  return target;
}

}  // namespace bone

namespace {

using namespace bone;

Panel AddPanel(const LegRoom& room) {
  Panel panel;
  panel.overlay = room.overlay;
  Node& root = room.tools[kRight]
                   ->Sprite("BoneBreakPanel", Art("panel"))
                   .At(kPanelPlace)
                   .Scaled(kPanelScale)
                   .Hidden();
  root.Add<BoneBreakPanelScript>();
  AddCast(room, root);
  panel.root = root;
  // Behind the bone, the break is still sore on the board, until the plate holds it.
  root.Sprite("Sore", Art("circle_hint")).At(0, 60);
  Node& bone = root.Child("Bone").At(0, 60);
  // The lower half first, so that its pieces, the nearer to the tray, come first.
  panel.lowerBone = bone.Sprite("Lower", Art("bone_lower"));
  panel.upperBone = bone.Sprite("Upper", Art("bone_upper"));
  panel.bone = bone;
  panel.fixings = root.Child("Fixings").At(bone.LocalPosition());
  // The tools keep the room's size and places, and stand in the room's tray, beside the board.
  panel.tools = root.Child("Tools").At(-kPanelPlace / kPanelScale).Scaled(1 / kPanelScale);
  return panel;
}

}  // namespace

void AddBoneSurgery(const LegRoom& room, const BoneSurgery& surgery) {
  // The board comes over the leg that the scan has turned to its x-ray, and goes as the cast is
  // wrapped on, the one fading into the other: no pale wash over the whole room and its buttons.
  if (Node* wash = room.canvas->Descendant("Dim")) wash->image().SetSize({0, 0});
  const Panel panel = AddPanel(room);
  AddXRay(room, surgery, *panel.root);

  std::vector<Link> chain;
  if (surgery.chips > 0) {
    Node& tweezers = AddChipTweezers(panel, surgery.chips, chain.empty());
    chain.push_back({tweezers, tweezers});
  }
  if (surgery.setsBone) chain.push_back(AddSettingTweezer(panel, chain.empty()));
  MendedWithThePlate(room, AddFixings(panel, surgery, chain));
}

}  // namespace foot::tool_dirt
