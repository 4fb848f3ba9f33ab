#include "kit/kit.h"
#include "minigames/hyper/erasers.h"
#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/scenes/parts.h"

namespace hyper {
namespace {

// On the hand's picture: the tip of the index finger, beside the thumb, and the back of the hand.
constexpr Vec2 kFingerTip{-109, 456};
constexpr Vec2 kBackOfHand{0, -60};

// The cream under the dry skin: it shows wherever the tube has cleared the skin, from the time the
// tube comes, and soaks in once the skin is smooth.
class SoaksIn final : public Component {
 public:
  Ref<Node> tube, drySkin;
  float soakTime = 0.8f;

 private:
  void OnUpdate() override {
    Image& cream = node().image();
    if (drySkin->IsSwitchedOn()) {
      cream.color.a = tube->IsActive() ? 1.f : 0.f;
      return;
    }
    cream.color.a = std::max(0.f, cream.color.a - DeltaTime() / soakTime);
  }
};

Node& ClipperTool(Node& world, Node& hand, Node& tools) {
  Node& nail = hand.Child("Nail").At(kFingerTip.x, kFingerTip.y).BoxTrigger({50, 80}, {0, 30});
  nail.Add<TagAssigner>(Tags::Clipper);
  Node& piece = nail.Sprite("LongNail", Art("long_nail"));
  piece.Add<Body>();
  // Once clipped, it shrinks away as it flies off, gone by the time the sparkle shows.
  piece.Add<shell::TweenPlayer>(shell::TweenRecipe{.callType = shell::CallType::WhenEnabled,
                                                   .tweenType = shell::TweenType::ScaleTo,
                                                   .tweenValue = Vec3(0, 0, 0),
                                                   .duration = 0.4f,
                                                   .easeType = Ease::InQuad},
                                false);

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

Node& CreamTool(Node& world, Node& hand, Node& tools, const Picture& drySkin) {
  Node& holder = Holder(tools, "Cream", kToolRest, Tags::Gangagi);
  holder.CircleTrigger(30);
  KeepInView(holder, holder.Sprite("Look", Art("cream")));
  Node& smear = hand.Sprite("CreamSmear", Art("cream_smear")).At(kBackOfHand.x, kBackOfHand.y);
  smear.image().color.a = 0;
  Node& skin = hand.Sprite("DrySkin", drySkin)
                   .At(kBackOfHand.x, kBackOfHand.y)
                   .BoxTrigger({240, 200})
                   .OnLayer(kErasableLayer);
  skin.Add<TagAssigner>(Tags::Gangagi);
  auto& cream = skin.Add<ApplyCream>();
  cream.Tool = holder;
  cream.erSize = 40;
  cream.DonePartical = DoneEffect(world, "Smooth");
  auto& soak = smear.Add<SoaksIn>();
  soak.tube = holder;
  soak.drySkin = skin;
  return holder;
}

}  // namespace

std::vector<Mark> BuildHand(Node& world, ToolsManager& manager, int patient) {
  Node& hand = *manager.hand;
  Node& tools = world.Child("HandTools");
  // Dry skin is drawn in the patient's own skin: reddened on fair skin, ashy on dark.
  const Picture drySkin = Art(fmt::format("dry_skin_{}", patient));
  manager.Tools = {Ref(ClipperTool(world, hand, tools)),
                   Ref(CreamTool(world, hand, tools, drySkin))};
  manager.icons = {Art("icon_clipper"), Art("icon_cream")};
  return {{.art = Art("long_nail"), .at = kFingerTip}, {.art = drySkin, .at = kBackOfHand}};
}

}  // namespace hyper
