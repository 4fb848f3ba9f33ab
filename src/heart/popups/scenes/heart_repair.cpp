/*
 * Builds the heart repair as a chain of tools, worked by one HER_SubManager over three layers: the
 * stage with the heart, the machines, and the tools in front. A Bench carries the layers to the
 * six steps from AddPipes to AddPaddles. A step makes its tool with AddRepairTool, then its
 * targets with AddTarget, which needs the tool's ring group, and leaves the tool with the manager.
 * When the heart starts, the manager's event clears away fat, pads, paddles and dream.
 */
#include "heart/common/first_mark.h"
#include "heart/popups/repair/her_electric_shock.h"
#include "heart/popups/repair/her_gel_and_spray.h"
#include "heart/popups/repair/her_injection.h"
#include "heart/popups/repair/her_laser.h"
#include "heart/popups/repair/her_wall_pipe.h"
#include "heart/popups/scenes/close_up.h"
#include "heart/transplant/scenes/station_parts.h"

namespace heart::close_up {

namespace {

// The layers that a step adds to.
struct Bench {
  // Holds references to locals of AddHeartRepair, so a bench must not be kept, or captured by an
  // event, beyond that call.
  const Stage& stage;
  Node& targets;
  Node& rings;
  Node& tools;
  Node& corner;  // among the tools, at the tray
  Node& cues;    // hands and sparkles
  HER_SubManager& manager;
};

// The tool before it is still leaving the tray when a tool is shown, so its picture grows in.
void GrowIn(Node& picture) {
  // The scale is set to 0 at once because the tweener waits 0.15 s before it starts; otherwise the
  // picture could show at full size first. It is fully grown after 0.4 s.
  picture.Scaled(0).Add<ScaleTweener>(
      Uniform(0), Uniform(1), TweenerOptions{.time = 0.25f, .delay = 0.15f, .ease = Ease::OutBack});
}

// A hidden tool with a hand of its own. Its first two children are its looks, if it has two.
template <std::derived_from<RepairTool> Tool>
Tool& AddRepairTool(const Bench& bench, Node& holder, const ToolLook& look, Vec2 place = {0, 0},
                    Node* hands = nullptr) {
  Node& node = holder.Child(look.name).At(place).Hidden();
  node.CircleTrigger(look.tipRadius, look.tip).WithBody().WithHitArea({240, 240});
  kit::Pulse(node);
  auto& tool = node.Add<Tool>();
  tool.canMove = true;
  tool.stationartyPos = place;
  tool.manager = bench.manager;
  tool.hintParent = bench.rings.Child(look.name + "Rings").Hidden();
  tool.hintParent->template Add<FirstMarkShows>().near = node.Child("Tip").At(look.tip);
  tool.stationaryGO = node.Sprite("InTray", look.inTray);
  // A pipe slides in by its own position tween, so it does not grow as well.
  if (!std::same_as<Tool, HER_WallPipe>) GrowIn(*tool.stationaryGO);
  // Pipes and paddles pass no held picture: they have one look, and moveableGO stays unset for
  // them.
  if (look.held) tool.moveableGO = AddHeldPicture(node, look).Hidden();
  // The hand sets out from a separate node in the holder, which stays at the tray while the tool
  // itself is dragged about.
  AddHand(hands ? *hands : bench.cues, tool, holder.Child("HandStart").At(place));
  node.Pointer().onDown.Add(tool, &Tool::ObjectPointerDown);
  node.Pointer().onDrag.Add(tool, &Tool::ObjectDrag);
  node.Pointer().onUp.Add(tool, &Tool::ObjectPointerUp);
  return tool;
}

template <std::derived_from<RepairTarget> Target>
Target& AddTarget(const Bench& bench, RepairTool& tool, std::string name, const Picture& picture,
                  Vec2 place) {
  Node& node = bench.targets.Sprite(std::move(name), picture).At(place).BoxTrigger({70, 70});
  // The tag is optional: a target type without kTag compiles too and goes untagged.
  if constexpr (requires { Target::kTag; }) node.Tagged(Target::kTag);
  auto& target = node.Add<Target>();
  target.hint = tool.hintParent->Child("Ring").At(place);
  AddMarker(*target.hint, 56);
  Particles& burst = kit::SparkleBurst(bench.cues);
  // Playing on enable makes activating the hidden node enough to set off the burst.
  burst.style.playOnEnable = true;
  target.particle = burst.node().At(place).Hidden();
  SmileOn(target.onTreated, bench.stage);
  tool.Drag_hintPointer.push_back(node);
  return target;
}

void AddPipes(const Bench& bench) {
  constexpr float kSocketHeight = 245;
  constexpr std::array<float, 4> kSockets{-165, -55, 62, 172};
  HER_SubManager& manager = bench.manager;
  manager.pipeRemoveHintParent = bench.cues.Child("RemovalHints").Hidden();
  // One ring at a time, on the next pipe to let go.
  manager.pipeRemoveHintParent->Add<kit::OneRingAtATime>();
  Ref<HER_WallPipe> first, previous;
  Nodes tapHints;  // for the pipes' removal: each has a ring, and one hand goes round them
  for (int number = 1; number <= std::ssize(kSockets); ++number) {
    auto& pipe = AddRepairTool<HER_WallPipe>(
        bench, bench.corner,
        {fmt::format("Pipe{}", number), Art("pipe"), {}, TipFor({HER_WallPipe::kLanding})});
    Node& node = pipe.node().At(kOutOfSightX, 0);
    node.Require<HitArea>().area = Rect::Around({10, 0}, {110, 230});
    // Slides from out of sight to the tray's middle, which is also the pipe's resting place. Only
    // the first pipe's tween starts enabled; the later ones stay off until something enables them.
    pipe._tweenPos = node.Add<PositionTweener>(
        node.LocalPosition(), Vec3(),
        TweenerOptions{.time = 0.3f, .ease = Ease::OutBack, .enabled = !first});
    Particles& burst = kit::SparkleBurst(node);
    burst.style.playOnEnable = true;
    pipe.finishParticle = burst.node().At(-HER_WallPipe::kLanding).Hidden();
    pipe.hintForRemovePipe = manager.pipeRemoveHintParent->Child("TapHint");
    AddMarker(*pipe.hintForRemovePipe, 44);
    tapHints.push_back(pipe.hintForRemovePipe);
    // A default for the last pipe. For the others the next round of the loop replaces it with the
    // following pipe, giving 1, 2, 3, 4, manager.
    pipe.nextTool = manager.node();
    if (!first) {
      // The four sockets are made once, with the first pipe. Later pipes take over its rings and
      // pointers, so this must be done before their turn in the loop.
      first = pipe;
      for (const float x : kSockets) {
        AddTarget<HER_PipeWall>(bench, pipe, "Socket", {}, {x, kSocketHeight});
      }
    } else {
      // Out of sight, but active, so as to hear that its turn has come.
      previous->nextTool = node;
      pipe.canMove = false;
      pipe.hintParent = first->hintParent;
      pipe.Drag_hintPointer = first->Drag_hintPointer;
      node.SetActive(true);
    }
    previous = pipe;
  }
  manager.pipe1 = first->node();
  AddTapGuide(bench.cues, std::move(tapHints));
}

void AddLaser(const Bench& bench) {
  auto& laser = AddRepairTool<HER_Laser>(
      bench, bench.corner, {"LaserFatBurner", Art("laser_tray"), Art("laser"), {-40, 100}, 35});
  laser.imgLaserOn = AddBeam(*laser.moveableGO);
  for (const Vec2 place : {Vec2{168, 118}, {-208, 4}, {38, -238}}) {
    Node& fat = AddTarget<HER_Fat>(bench, laser, "Fat", Art("fat"), place).node();
    // Only the image goes; the target's node stays as it is.
    bench.manager.onHeartStarted.Add(fat.image(), &Image::SetEnabled, false);
  }
  bench.manager.laserTool = laser.node();
}

Node& AddStrokeHint(Node& parent) {
  Node& hint = KeepUpright(parent.Child("StrokeHint"));
  kit::HintArrow(hint, 90).At(70, 110);
  // Sweeps 190 units in 0.9 s and then starts over from the beginning, so the hint shows a stroke
  // in one direction.
  kit::HintHand(hint).Add<PositionTweener>(Vec2{0, -20}, Vec2{0, 170},
                                           TweenerOptions{.time = 0.9f, .loop = Loop::Restart});
  return hint.Hidden();
}

// In the barrel, the half turns of Slide and Handle cancel out for the picture and flip only the
// axes in which the handle moves.
void AddSyringe(const Bench& bench) {
  using Syringe = HER_InjectionToolDrag;
  // Held at kHeldScale, the tool has its tip offset multiplied by that scale; dividing beforehand
  // brings the tip back to where kLanding needs it.
  auto& syringe =
      AddRepairTool<Syringe>(bench, bench.corner,
                             {"InjectionTool", "heart/checkup/syringe_tray", Art("syringe_barrel"),
                              TipFor(Syringe::kLanding) / Syringe::kHeldScale});
  Node& barrel = *syringe.moveableGO;
  syringe.imgOfSyrum = barrel.Sprite("Emptied", Art("syringe_emptied")).image();
  // Nothing of the emptied look shows at 0; raising the amount uncovers it from the bottom up.
  syringe.imgOfSyrum->SetFillAmount(0).fill = Fill::FromBottom;
  // The handle's own "down" is towards the needle.
  syringe.injectionHandle =
      barrel.Child("Slide").Turned(180).Sprite("Handle", Art("syringe_plunger")).Turned(180);
  syringe.Injection_Hint = AddStrokeHint(syringe.node());
  syringe.node().Pointer().onBeginDrag.Add(syringe, &Syringe::ObjectBeginDrag);
  for (const Vec2 place : {Vec2{182, 8}, {-150, 122}, {-72, -192}}) {
    AddTarget<HER_InjectionInjury>(bench, syringe, "Swelling", Art("swelling"), place);
  }
  bench.manager.injectionTool = syringe.node();
}

// The picture in the hand gives way to two, one squeezed.
void AddSqueezedLook(SqueezedTool& tool, const Picture& squeezed) {
  // The held node gives up its picture but stays as the parent, so both looks move with it. The
  // tool must therefore have been made with a held picture, or there is no moveableGO to split.
  Node& held = *tool.moveableGO;
  tool.simpleMoveable = held.Sprite("Plain", std::exchange(held.image().picture, {}));
  tool.pressedMoveable = held.Sprite("Squeezed", squeezed).Hidden();
}

void AddGel(const Bench& bench) {
  auto& gel = AddRepairTool<HER_GelTube>(
      bench, bench.corner,
      {"GelTube", Art("gel_tray"), Art("gel_rest"), TipFor(HER_GelTube::kLanding), -32});
  AddSqueezedLook(gel, Art("gel_pressed"));
  for (const Vec2 place : {Vec2{132, -170}, {-4, -108}, {62, 128}}) {
    auto& scratch = AddTarget<HER_TubeInjury>(bench, gel, "Scratch", Art("scratch"), place);
    scratch.imgOfPaste = scratch.node().Sprite("Paste", Art("paste")).Hidden().image();
  }
  bench.manager.gelTubeTool = gel.node();
}

void AddSpray(const Bench& bench) {
  constexpr Vec2 kNozzle{-32, 78};
  constexpr float kDirtHeight = -78;
  // The can's two stands mirror each other about its holder, level with the germs.
  constexpr float kLevel = 340;
  Node& holder = bench.tools.Child("SprayHolder");
  // Puts the nozzle level with the dirt when the can stands at kLevel. The holder's height is -78
  // - 78 - 340 = -496; a can at 340 in it has its nozzle at -496 + 340 + 78 = -78.
  holder.At(0, kDirtHeight - kNozzle.y - kLevel);
  const Picture can = Art("spray_green_rest");
  // The can looks alike in the tray and in the hand, yet the picture is passed twice, since the
  // squeezed look and the spray hang on moveableGO. Taking the holder's position off kTrayPlace
  // starts the can at the tray all the same.
  auto& spray = AddRepairTool<HER_SprayTool>(bench, holder, {"SprayCan", can, can, kNozzle},
                                             kTrayPlace - holder.LocalPosition().xy());
  AddSqueezedLook(spray, Art("spray_green_pressed"));
  spray.particle = kit::Spray(spray.moveableGO->At(0, 0), 180).node().At(kNozzle).Hidden();
  AddTarget<HER_SprayDirt>(bench, spray, "spray1", Art("dirt"), {104, kDirtHeight});
  AddTarget<HER_SprayDirt>(bench, spray, "spray2", Art("dirt"), {-112, kDirtHeight});
  bench.manager.sprayTool = spray.node();
}

void AddPaddles(const Bench& bench) {
  constexpr Vec2 kPlate{0, 45};
  Node& carrier = bench.corner.Child("Paddles").Hidden();
  // Undoes the corner's shift, so pads can be placed in the same coordinates as the targets on the
  // heart.
  Node& pads = carrier.Child("Pads").At(-kTrayPlace);
  bench.manager.onHeartStarted.Add(pads, &Node::SetActive, false);
  // Both paddles are free to take, but one hand at a time shows the way.
  Node& hands = bench.cues.Child("PaddleHands");
  hands.Add<kit::OneRingAtATime>();
  for (const auto& [colour, side] : {std::pair{"blue", -1.f}, {"red", 1.f}}) {
    const Vec2 pad{side * 140, -10};
    auto& paddle = AddRepairTool<HER_ElectricShock>(
        bench, carrier,
        {fmt::format("{}Paddle", colour), Art(fmt::format("paddle_{}", colour)), {}, kPlate},
        {side * 58, 0}, &hands);
    paddle.node().Require<HitArea>().area = Rect::Around({0, 0}, {116, 230});
    // AddRepairTool leaves a tool hidden, but here the carrier does the hiding, so that both
    // paddles appear together.
    paddle.node().SetActive(true);
    // The same text names the target below, so the two have to change together.
    paddle.colliderName = fmt::format("{}Pad", colour);
    // Where the paddle rests in its carrier so that its plate covers the pad. For red, (140, -10)
    // less the plate's (0, 45) is (140, -55); less kTrayPlace, it is in the carrier's coordinates.
    paddle.collidedPos = pad - kPlate - kTrayPlace;
    AddTarget<HER_ShockCollider>(bench, paddle, paddle.colliderName, {}, pad);
    GrowIn(pads.Sprite("Pad", Art(fmt::format("pad_{}", colour))).At(pad));
    bench.manager.electricTool.push_back(paddle);
  }
  // Home again after the shock, the paddles shrink away before their carrier slides off.
  auto& away = carrier.Add<ScaleTweener>(
      Uniform(1), Uniform(0),
      TweenerOptions{.time = 0.4f, .delay = 0.35f, .ease = Ease::InBack, .enabled = false});
  // The pads vanish at once, while the paddles take 0.35 s of waiting and 0.4 s of shrinking, 0.75
  // s in all.
  bench.manager.onHeartStarted.Add(away, &Component::SetEnabled, true);
  bench.manager.electricShock = carrier;
}

void AddMachines(Node& parent, HER_SubManager& manager) {
  manager.spritePipeMachine1 = Art("pipe_machine_0");
  manager.spritePipeMachine2 = Art("pipe_machine_45");
  manager.imgOfPipeMachine = parent.Sprite("Pump", manager.spritePipeMachine1).At(0, 476).image();
  // The heart on the machine's screen comes on with the laser and blinks to the end.
  manager.spriteWeightMachine1 = Art("lamp_on");
  manager.spriteWeightMachine2 = Art("lamp_off");
  manager.imgOfWeightMachine =
      parent.Sprite("Lamp", manager.spriteWeightMachine1).At(62, 480).image();
  // Only the image is off, so the lamp can be lit without touching its node.
  manager.imgOfWeightMachine->SetEnabled(false);
}

}  // namespace

void AddHeartRepair(const OperatingRoom& room, HS_PopupManager& popups) {
  const Stage stage = AddStage(room, "HeartRepair");
  // Machines and tools are siblings of the stage, added after it so that they lie over it, and can
  // be shown apart from it.
  Node& machines = room.closeUps.Child("RepairMachines").Hidden();
  Node& front = room.closeUps.Child("RepairTools").Hidden();
  popups.heartrepair_1 = stage.root;
  popups.heartrepair_2 = machines;
  popups.heartrepair_3 = front;

  auto& manager = front.Add<HER_SubManager>();
  manager.imgHeart = stage.root.Sprite("TornHeart", Art("heart_still")).image();
  manager.hearts = {Art("heart_beat_08"), Art("heart_beat_16"), Art("heart_beat_24")};
  manager.onHeartStarted.Add(stage.face, &kit::PatientFace::SetMood, kit::Mood::Happy);
  manager.onHeartStarted.Add(stage.dream, &Node::SetActive, false);
  AddMachines(machines, manager);

  Node& rings = stage.root.Child("Rings");
  Node& targets = stage.root.Child("Targets");
  Node& tools = front.Child("Tools");
  stage.tray.tools = tools;
  // Counting down from Tools: Corner, Paddles, the paddle, its InTray picture. A tool directly in
  // the corner needs one level less.
  stage.tray.depth = 4;  // the paddles lie in a carrier of their own
  const Bench bench{
      stage,  targets, rings, tools, tools.Child("Corner").At(kTrayPlace), front.Child("Cues"),
      manager};
  // The list needs its functions to share one signature, so a new step must take just the bench.
  for (const auto add : {AddPipes, AddLaser, AddSyringe, AddGel, AddSpray, AddPaddles}) add(bench);

  manager.shockSprites = {Art("shock_0"), Art("shock_24"), Art("shock_48")};
  // Added after the steps have put in their hands and sparkles, so the shock is drawn over them.
  manager.imgOfElectricShock = bench.cues.Sprite("Shock", manager.shockSprites[0]).image();
  manager.imgOfElectricShock->SetEnabled(false);
}

}  // namespace heart::close_up
