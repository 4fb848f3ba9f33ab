#include "kit/kit.h"
#include "minigames/hyper/erasers.h"
#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/scenes/parts.h"

namespace hyper {
namespace {

// On the hand's picture: the tip of the index finger, beside the thumb, and the back of the hand.
constexpr Vec2 kFingerTip{-109, 456};
constexpr Vec2 kBackOfHand{0, -60};

Node& ClipperTool(Node& world, Node& hand, Node& tools) {
  Node& nail = hand.Child("Nail").At(kFingerTip.x, kFingerTip.y).BoxTrigger({50, 80}, {0, 30});
  nail.Add<TagAssigner>(Tags::Clipper);
  Node& piece = nail.Sprite("LongNail", Art("long_nail"));
  piece.Add<Body>();

  Node& holder = Holder(tools, "Clipper", kToolRest, Tags::Clipper);
  holder.CircleTrigger(24);
  Node& look = holder.Sprite("Look", Art("clipper"));
  KeepInView(holder, look);
  auto& clipper = holder.Add<Clipper>();
  clipper.ClipSound = holder.Add<AudioSource>(Clip("minigames/hyper/clip"));
  clipper.TwizerParent = look;
  clipper.Particals = kit::SparkleBurst(world, "Clipped").node();
  clipper.DonePartical = DoneEffect(world, "ClipperDone");
  look.WithHitArea({160, 200}, {0, -60}).Pointer().onEnter.Add(clipper, &Clipper::Enter);
  return holder;
}

Node& CreamTool(Node& world, Node& hand, Node& tools) {
  Node& holder = Holder(tools, "Cream", kToolRest, Tags::Gangagi);
  holder.CircleTrigger(30);
  KeepInView(holder, holder.Sprite("Look", Art("cream")));
  Node& skin = hand.Sprite("DrySkin", Art("dry_skin"))
                   .At(kBackOfHand.x, kBackOfHand.y)
                   .BoxTrigger({240, 200})
                   .OnLayer(kErasableLayer);
  skin.Add<TagAssigner>(Tags::Gangagi);
  auto& cream = skin.Add<ApplyCream>();
  cream.Tool = holder;
  cream.erSize = 40;
  cream.DonePartical = DoneEffect(world, "Smooth");
  return holder;
}

}  // namespace

void BuildHand(Node& world, ToolsManager& manager) {
  Node& hand = *manager.hand;
  Node& tools = world.Child("HandTools");
  manager.Tools = {Ref(ClipperTool(world, hand, tools)), Ref(CreamTool(world, hand, tools))};
  manager.icons = {Art("icon_clipper"), Art("icon_cream")};
}

}  // namespace hyper
