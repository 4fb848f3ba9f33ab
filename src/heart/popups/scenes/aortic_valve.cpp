/*
 * Builds the close-up of the aortic valve: the layered mouth of the vessel, the tools in their
 * tray, and a dish with two toys. The mouth is made first, because its nodes are handed to the
 * tools as the things to work on. What the work changes in the picture hangs on events wired up
 * here, such as a mark that appears once the spray has worked. The manager's tools and hint
 * targets are lists of equal length, matched by index.
 */
#include "heart/common/first_mark.h"
#include "heart/popups/scenes/close_up.h"
#include "heart/popups/valve/fitting_tools.h"
#include "heart/popups/valve/removal_tools.h"

namespace heart::close_up {

namespace {

constexpr Vec2 kValvePlace{-30, 130};
constexpr float kValveRadius = 134;
constexpr Vec2 kSideTrayPlace{166, 280};  // its rim clear of the screen's edge

// The aorta's mouth, in layers from the back.
struct Aorta {
  Node& heart;
  Node& seat;
  Node& seam;
  Node& valve;  // its trigger stays when its picture has gone
  Node& marks;  // what the first tools leave on the old valve
  Nodes clips;
};

// Switches off the picture alone. The node stays active, so its children, such as the two scissor
// blades, still show.
Node& Unseen(Node& node) {
  node.image().SetEnabled(false);
  return node;
}

Aorta AddAorta(Node& parent) {
  Node& heart = parent.Sprite("OpenAorta", Art("aorta_failing"));
  Node& mouth = parent.Child("Mouth").At(kValvePlace);
  Node& seat = Unseen(mouth.Sprite("emptyValve", Art("valve_seat")));
  Node& seam = mouth.Child("Seam");
  Node& valve = mouth.Sprite(std::string(ValveTool::kValve), Art("valve_worn"));
  Node& marks = valve.BoxTrigger({170, 170}).Child("Marks");
  Nodes clips;
  // Each clip hangs 196 below a parent that is turned, so the angle alone places it. 125 and 235
  // degrees give a mirrored pair, about 161 to either side and 112 above the middle.
  for (const float degrees : {235.f, 125.f}) {
    Node& side = valve.Child("ClipSide").Turned(degrees);
    clips.push_back(Unseen(side.Sprite("AttachedClip", Art("clip")).At(0, -196).Scaled(0.8f)));
  }
  return {heart, seat, seam, valve, marks, clips};
}

// The mark is made now but hidden, and the event switches it on. All marks share one parent, so
// the tweezer can clear them in one go.
void AddMarkOn(Event& event, const Aorta& aorta, const char* picture, float degrees = 0) {
  event.Add(aorta.marks.Sprite("Mark", Art(picture)).Turned(degrees).Hidden(), &Node::SetActive,
            true);
}

Node& AddSpray(Node& corner, const Aorta& aorta) {
  constexpr Vec2 kNozzle{-32, 78};
  const Picture can = Art("spray_blue_rest");
  auto& spray = AddWaitingTool<VALVE_Spray>(corner, {"bottomSpray", can, can, kNozzle});
  spray.movingSpraySprite_1 = can;
  spray.movingSpraySprite_2 = Art("spray_blue_pressed");
  Particles& mist = kit::Spray(spray.moving_tool->At(0, 0), 180);
  // The same constant describes the tool above, so the mist follows if the nozzle is moved.
  mist.node().At(kNozzle);
  mist.style.duration = 0.25f;
  mist.style.speed = {520, 760};
  // Showing the can must not set off the mist; it has to be played.
  mist.style.playOnEnable = false;
  AddMarkOn(spray.onWorked, aorta, "valve_frost");
  return spray.node();
}

Node& AddClip(Node& corner, const Aorta& aorta) {
  auto& clip = AddWaitingTool<VALVE_Clip>(corner, {"bottomClip", Art("clip"), {}, {0, 76}});
  clip.attachedClips = aorta.clips;
  return clip.node();
}

Node& AddScissors(Node& corner, const Aorta& aorta) {
  const Picture blade = Art("scissor_blade");
  auto& scissors = AddWaitingTool<VALVE_Scissor>(
      corner, {"bottomScissor", Art("scissors_tray"), blade, {0, 100}});
  Node& held = Unseen(scissors.moving_tool->At(0, 0));
  for (const float side : {1.f, -1.f}) {
    // One picture serves for both blades: the second is mirrored by a scale of -1 and turned to 16
    // degrees instead of -16.
    Node& half = held.Sprite("Blade", blade).Scaled(side, 1).Turned(-16 * side);
    // Swings the blade from its open angle to zero and back, 0.125 seconds each way, so a whole
    // snip takes 0.25.
    half.Add<RotationTweener>(
        half.LocalRotation(), Vec3(),
        TweenerOptions{.time = 0.125f, .loop = Loop::PingPong, .enabled = false});
  }
  // The two cuts lie opposite each other, as -30 + 180 = 150.
  AddMarkOn(scissors.onCut[0], aorta, "valve_cut", -30);
  AddMarkOn(scissors.onCut[1], aorta, "valve_cut", 150);
  return scissors.node();
}

Node& AddTweezer(Node& corner, const Aorta& aorta, Node& sideTray) {
  auto& tweezer =
      AddWaitingTool<VALVE_Tweezer>(corner, {"bottomTweezer", Art("tweezer"), {}, {0, 100}});
  tweezer.tweezerSprite = Art("tweezer_carrying");
  tweezer.emptyValve = aorta.seat;
  tweezer.sideTray = sideTray;
  tweezer.onWorked.Add(aorta.marks, &Node::SetActive, false);
  // A second trigger inside the valve's own, 110 across against 170, so a tool has to come nearer
  // the middle to reach it.
  aorta.valve.Child("tweezerCollider").BoxTrigger({110, 110});
  return tweezer.node();
}

// It must come to rest under the tip of a tweezer that has been let go, which is near its right
// rim; the whole dish takes the valve.
Node& AddSideTray(Node& parent) {
  // At the height of its final place, so the dish slides in level over 620 - 166 = 454 units once
  // its tweener is enabled.
  constexpr Vec2 kAway{620, kSideTrayPlace.y};
  Node& tray =
      parent.Sprite("sideTray", Art("side_tray")).At(kAway).BoxTrigger({340, 200}, {15, 0});
  AddMarker(tray, 70);
  tray.Add<PositionTweener>(kAway, kSideTrayPlace,
                            TweenerOptions{.time = 0.5f, .ease = Ease::OutSine, .enabled = false});
  return tray;
}

VALVE_Patti& AddNewValve(Node& corner, const Aorta& aorta) {
  auto& valve =
      AddWaitingTool<VALVE_Patti>(corner, {"bottomNewPipe", Art("valve_tray"), Art("valve_new")});
  valve.moving_tool->BoxTrigger({70, 70});
  valve.emptyValve = aorta.seat;
  // These are the nodes that the clip tool was given too, so both tools work on the same pair.
  valve.attachedClips = aorta.clips;
  return valve;
}

Node& AddNeedle(Node& corner, const Aorta& aorta) {
  auto& needle = AddWaitingTool<VALVE_Stitch>(
      corner, {"needle", Art("needle"), {}, TipFor({VALVE_Stitch::kLanding}), 0, 18});
  kit::Pulse(needle.node().Sprite("Thread", Art("thread"))).SetEnabled(false);
  needle.node().Add<RotationTweener>(
      Vec3(), Vec3(0, 0, 24),
      TweenerOptions{.time = 0.075f, .loop = Loop::PingPong, .enabled = false});
  // Reads the offset of the needle's collider, so the needle must have been added before this.
  aorta.seam.Add<FirstMarkShows>().near =
      needle.node().Child("Tip").At(needle.node().Require<Collider>().offset);
  for (int i = 0; i < VALVE_Stitch::kStitches; ++i) {
    // Spaces the stitches evenly round a circle of 134 + 6 = 140. The first, at -54 degrees, lands
    // near (82, -113).
    const float angle = glm::radians(-54.f + 360.f * i / VALVE_Stitch::kStitches);
    Node& point = Unseen(aorta.seam.Sprite(fmt::format("stitch{}", i + 1), Art("stitch")));
    point.At(Vec2{std::cos(angle), std::sin(angle)} * (kValveRadius + 6)).BoxTrigger({56, 56});
    // Filled in the order of the points, so hint i belongs to the stitch named i + 1.
    needle.stitchHints.push_back(AddMarker(point, 36).Hidden());
  }
  return needle.node();
}

// The last tool of the operation, which is put away once it has done its work, so that the tray
// is left empty and goes.
class PutAway : public Component {
 public:
  void Later() { CallAfter(1.7f, &PutAway::Now); }  // once the drop has been seen to work

 private:
  void Now() {
    // Takes 0.25 seconds, and the node is hidden 0.3 seconds after it starts, so the bottle is
    // gone about 2 seconds after Later was called.
    ScaleTo(node(), Uniform(0), {.time = 0.25f, .ease = Ease::InBack});
    CallAfter(0.3f, &PutAway::Hide);
  }
  void Hide() { node().SetActive(false); }
};

VALVE_Dropper& AddDropper(Node& corner) {
  constexpr Vec2 kTip{0, -106};
  Node& bottle = corner.Sprite("Bottle", Art("bottle_corked"));
  // A fade of zero seconds makes the bottle transparent at once. It has to exist this early
  // because the dropper is made as its child.
  bottle.image().CrossFadeAlpha(0, 0);
  kit::Pulse(bottle).SetEnabled(false);
  auto& dropper = AddWaitingTool<VALVE_Dropper>(bottle, {"dropper", Art("pipette"), {}, kTip});
  dropper.dropperTrayImg_Sprite1 = Art("bottle_open");
  dropper.dropperTrayImg_Sprite2 = Art("bottle_corked");

  // Turned so as to be upright once the dropper hangs over the valve.
  constexpr float kUpright = -VALVE_Dropper::kLanding.degrees;
  Node& spout = dropper.node().Child("Spout").At(kTip).Turned(kUpright);
  Unseen(spout.Sprite("Drop", Art("drop")))
      .Add<PositionTweener>(Vec2{-6, -16}, Vec2{-40, -70},
                            TweenerOptions{.time = 0.7f, .ease = Ease::InQuad, .enabled = false});
  dropper.node().Pointer().onDown.Add(dropper, &VALVE_Dropper::PointerDown, Ref(spout));
  Node& squeezeHint = KeepUpright(AddTapHint(dropper.node(), {0, 70}));
  dropper.onLanded.Add(squeezeHint, &Node::SetActive, true);
  dropper.onSqueezed.Add(squeezeHint, &Node::SetActive, false);
  // Put on the bottle and not on the dropper, so the shrinking takes both away together.
  dropper.onSqueezed.Add(bottle.Add<PutAway>(), &PutAway::Later);
  return dropper;
}

// The handlers are bound through Toy itself, so a subclass that declares its own BeginDrag, Drag
// or EndDrag gets those called.
template <std::derived_from<VALVE_TouchTools1> Toy>
Node& AddToy(Node& parent, const char* name, const char* picture, Vec2 place) {
  Node& node = parent.Sprite(name, Art(picture)).At(place).Tagged(ValveTool::kArmedTag);
  auto& toy = node.Add<Toy>();
  // Equal to the place of the sprite, so the toy has its starting point to go back to.
  toy.returnPosition = place;
  node.Pointer().onBeginDrag.Add(toy, &Toy::BeginDrag);
  node.Pointer().onDrag.Add(toy, &Toy::Drag);
  node.Pointer().onEndDrag.Add(toy, &Toy::EndDrag);
  return node;
}

}  // namespace

void AddAorticValve(const OperatingRoom& room, HS_PopupManager& popups) {
  const Stage stage = AddStage(room, "AorticValve");
  // Everything below hangs under this root, so the popup manager can show or hide the operation
  // through one node.
  popups.heartAorta_popup = stage.root;
  AddMonitor(stage);
  const Aorta aorta = AddAorta(stage.root);
  auto& manager = stage.root.Add<VALVE_Tools>();
  manager.hints = {AddMarker(stage.root, 104).At(kValvePlace).Hidden()};
  // Cotton and sponge lie ready in a dish of their own, beside the monitor.
  stage.root.Sprite("SuppliesDish", Art("side_tray")).At(-50, 444).Scaled(0.68f);
  AddToy<VALVE_TouchTools1>(stage.root, "CottonBall", "cotton_ball", {-110, 452});
  Node& sponge = AddToy<VALVE_TouchTools2>(stage.root, "Sponge", "sponge", {20, 452});
  sponge.Sprite("Squeezed", Art("sponge_squeezed")).Hidden();

  Node& sideTray = AddSideTray(stage.root);
  Node& corner = stage.root.Child("Corner").At(kTrayPlace);
  stage.tray.tools = corner;
  // These two are made ahead of the list because their parts and events are needed again further
  // down.
  VALVE_Patti& newValve = AddNewValve(corner, aorta);
  VALVE_Dropper& dropper = AddDropper(corner);
  // A braced list is evaluated from left to right, so the spray's frost is added to the marks
  // before the scissors' cuts.
  manager.tools = {AddSpray(corner, aorta),
                   AddClip(corner, aorta),
                   AddScissors(corner, aorta),
                   AddTweezer(corner, aorta, sideTray),
                   newValve.node(),
                   AddNeedle(corner, aorta),
                   dropper.node()};
  manager.Drag_hintPointer.assign(manager.tools.size(), aorta.valve);
  // Must come after AddNeedle, which fills the seam: its first child is the first stitch. The
  // other tools keep the valve as their hint target.
  manager.Drag_hintPointer[VALVE_Tools::kNeedle] = aorta.seam.ChildAt(0);
  AddCues(stage, manager, corner);

  // The drop sets the new valve going, and the heart gets its colour back.
  auto& flapping = newValve.moving_tool->Add<FrameAnimation>(
      std::vector{Art("valve_open"), Art("valve_new")}, 0.25f);
  flapping.SetEnabled(false);
  dropper.onWorked.Add(flapping, &Component::SetEnabled, true);
  ShowOn(dropper.onWorked, aorta.heart, "aorta_fresh");
}

}  // namespace heart::close_up
