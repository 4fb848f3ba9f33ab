#include "kit/kit.h"
#include "minigames/hyper/erasers.h"
#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/level_flow.h"
#include "minigames/hyper/scenes/parts.h"

namespace hyper {
namespace {

// On the hand's picture: where a long nail grows from each finger's own nail, from the index
// finger beside the thumb to the little finger, and how wide that nail is.
struct Finger {
  Vec2 tip;
  float width = 1;
};
constexpr std::array<Finger, 4> kFingers{
    {{{-109, 456}}, {{-38, 484}}, {{33, 474}}, {{100, 428}, 0.95f}}};
// Places on the back of the hand for the dry skin, clear of the thumb and the knuckles.
constexpr std::array<Vec2, 5> kBackOfHand{{{0, -60}, {-22, 0}, {22, -110}, {-18, -120}, {20, -10}}};

// Each hand level comes with a finger and a place for the dry skin of its own, never the same
// as the level before: so that one hand after another is a new puzzle.
int NotAsBefore(int count, int& before) {
  if (before < 0) return before = RandomInt(0, count);
  int pick = RandomInt(0, count - 1);
  if (pick >= before) ++pick;
  before = pick;
  return pick;
}

// While the clippers hold the nail, an arrow beside them shows the flick up that clips it.
class FlickHint final : public Component {
 public:
  Ref<Clipper> clipper;
  Ref<Node> arrow;

 private:
  void OnUpdate() override {
    const LevelFlow* flow = LevelFlow::Running();
    const bool holding = clipper->Collition_Stayed && flow && flow->toolCanWork;
    if (arrow->IsSwitchedOn() != holding) arrow->SetActive(holding);
  }
};

// The cream under the dry skin: it shows wherever the tube has cleared the skin, from the time the
// tube comes, and soaks in once the skin is smooth.
// The dabs the tube laid on the skin soak in with it.
class SoaksIn final : public Component {
 public:
  Ref<Node> tube, drySkin;
  std::vector<Ref<Node>> dabs;
  float soakTime = 0.8f;

 private:
  void OnUpdate() override {
    Image& cream = node().image();
    if (drySkin->IsSwitchedOn()) {
      cream.color.a = tube->IsActive() ? 1.f : 0.f;
      return;
    }
    if (cream.color.a <= 0) return;
    cream.color.a = std::max(0.f, cream.color.a - DeltaTime() / soakTime);
    for (const Ref<Node>& layer : dabs) {
      for (int i = 0; i < layer->ChildCount(); ++i) {
        if (Image* dab = layer->ChildAt(i).Get<Image>()) dab->color.a = cream.color.a;
      }
    }
  }
};

Node& ClipperTool(Node& world, Node& hand, Node& tools, const Finger& finger) {
  Node& nail = hand.Child("Nail").At(finger.tip.x, finger.tip.y).BoxTrigger({50, 80}, {0, 30});
  nail.Add<TagAssigner>(Tags::Clipper);
  Node& piece = nail.Sprite("LongNail", Art("long_nail")).Scaled(finger.width, 1);
  piece.Add<Body>();
  // Once clipped, it flies off the finger, and then into the dish on the bath mat.
  GoesIntoTheDish(piece, {.lies = 70, .after = 1, .spin = -300});

  Node& holder = Holder(tools, "Clipper", RestInTray({0, 95}), Tags::Clipper);
  holder.CircleTrigger(24);
  Node& look = holder.Sprite("Look", Art("clipper"));
  KeepInView(holder, look);
  auto& clipper = holder.Add<Clipper>();
  clipper.ClipSound = holder.Add<AudioSource>(Clip("minigames/hyper/clip"));
  clipper.TwizerParent = look;
  clipper.Particals = kit::SparkleBurst(world, "Clipped").node();
  clipper.DonePartical = DoneEffect(world, "ClipperDone");
  // The flick starts where the finger comes onto the clippers, sliding on or pressing anew.
  look.WithHitArea({160, 200}, {0, -60}).Pointer().onEnter.Add(clipper, &Clipper::Enter);
  auto& hint = holder.Add<FlickHint>();
  hint.clipper = clipper;
  hint.arrow = kit::HintArrow(holder, 90).At(-80, -60).Hidden();
  return holder;
}

Node& CreamTool(Node& world, Node& hand, Node& tools, const Picture& drySkin, Vec2 patch) {
  Node& holder = Holder(tools, "Cream", RestInTray({0, -110}), Tags::Gangagi);
  holder.CircleTrigger(30);
  KeepInView(holder, holder.Sprite("Look", Art("cream")));
  Node& smear = hand.Sprite("CreamSmear", Art("cream_smear")).At(patch.x, patch.y);
  smear.image().color.a = 0;
  Node& skin = hand.Sprite("DrySkin", drySkin)
                   .At(patch.x, patch.y)
                   .BoxTrigger({240, 200})
                   .OnLayer(kErasableLayer);
  skin.Add<TagAssigner>(Tags::Gangagi);
  auto& cream = skin.Add<ApplyCream>();
  cream.Tool = holder;
  cream.erSize = 40;
  cream.DonePartical = DoneEffect(world, "Smooth");
  Node& edges = hand.Child("CreamEdges");
  Node& fills = hand.Child("CreamDabs");
  cream.dabEdges = edges;
  cream.dabFills = fills;
  cream.dabEdge = Art("cream_dab_edge");
  cream.dabFill = Art("cream_dab");
  auto& soak = smear.Add<SoaksIn>();
  soak.tube = holder;
  soak.drySkin = skin;
  soak.dabs = {Ref(edges), Ref(fills)};
  return holder;
}

}  // namespace

std::vector<Mark> BuildHand(Node& world, ToolsManager& manager, int patient) {
  Node& hand = *manager.hand;
  Node& tools = world.Child("HandTools");
  AddTray(world, tools);
  // Dry skin is drawn in the patient's own skin: reddened on fair skin, ashy on dark.
  const Picture drySkin = Art(fmt::format("dry_skin_{}", patient));
  static int fingerBefore = -1, patchBefore = -1;
  const Finger& finger = kFingers[NotAsBefore(kFingers.size(), fingerBefore)];
  const Vec2 patch = kBackOfHand[NotAsBefore(kBackOfHand.size(), patchBefore)];
  manager.Tools = {Ref(ClipperTool(world, hand, tools, finger)),
                   Ref(CreamTool(world, hand, tools, drySkin, patch))};
  manager.icons = {Art("icon_clipper"), Art("icon_cream")};
  manager.ailments = {Art("long_nail"), drySkin};
  return {{.art = Art("long_nail"), .at = finger.tip, .scale = {finger.width, 1}},
          {.art = drySkin, .at = patch}};
}

}  // namespace hyper
