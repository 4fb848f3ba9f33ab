/*
 * Builds an operation on a heart with three tappable arteries, each with a close-up that holds
 * clots, fat and sores. One vacuum, one laser and one dropper serve the three close-ups, so the
 * tools are made first and AddCloseUp then hangs its markers and blood on them. A tap on an artery
 * goes to HB_Artery with the artery's index, and the tools' own events set the blood flowing and
 * freshen the heart's picture.
 */
#include "heart/common/first_mark.h"
#include "heart/popups/block/hb_tools.h"
#include "heart/popups/scenes/close_up.h"

namespace heart::close_up {

namespace {

struct Artery {
  Vec2 blockage;  // on the heart
  // Also names the picture: 335 loads artery_335, so a new angle needs a picture to match.
  int slope;      // of its close-up, in degrees
};
constexpr std::array<Artery, 3> kArteries{{{{-196, 20}, 80}, {{200, 20}, 30}, {{0, -194}, 335}}};
constexpr Vec2 kArteryMiddle{-40, 40};

// What one tool treats. The places are along and across the artery, from its middle.
struct Ailment {
  const char* name;
  const char* picture;
  std::string_view tag;
  std::array<Vec2, 2> places;
};
// The order is that of the tools: vacuum, laser, dropper. AddCloseUp pairs the two arrays by index
// and takes the clot and fat counts from entries 0 and 1.
constexpr std::array<Ailment, 3> kAilments{{
    {"Clot", "clot", HB_Vacumm::kTarget, {{{-105, -25}, {55, -5}}}},
    {"Fat", "fat", HB_Laser::kTarget, {{{-40, 92}, {165, -88}}}},
    {"Sore", "sore", HB_Dropper::kTarget, {{{-205, 88}, {140, 96}}}},
}};

using Tools = std::array<HeartBlockTool*, 3>;

// Blood queues behind the clots, and flows once they are gone.
void AddBlood(Node& closeUp, float slope, Event& unblocked) {
  Node& view = closeUp.Child("Blood");
  // Clips the cells to the close-up's window; the flow starts outside it and the queue leaves
  // through its far side.
  view.Add<RectMask>(Vec2{672, 728}, Vec2{0, 28});
  Node& along = view.Child("Along").At(kArteryMiddle).Turned(slope);
  Node& queue = along.Child("Queue");
  float beat = 0.4f;
  for (const Vec2 place : {Vec2{-195, -10}, {-205, -75}, {-255, 20}, {-262, -45}, {-315, 0}}) {
    // Seven times the position gives the cells unlike tilts without chance: -195 makes -1365
    // degrees, which looks like 75.
    Node& cell = queue.Sprite("Cell", Art("blood_cell")).At(place).Turned(place.x * 7);
    // The beat grows from 0.45 to 0.65 over the five cells, so they drift out of step.
    kit::Bob(cell, {10, 0}, beat += 0.05f);
  }
  Node& flow = along.Child("Flow").At(-440, 0).Hidden();
  flow.Add<Particles>(ParticleStyle{.pictures = {Art("blood_cell")},
                                    .rate = 4,
                                    .life = {4.5f},
                                    .area = {10, 110},
                                    .direction = {0},
                                    .speed = {230, 320},
                                    .scale = {0.8f, 1},
                                    .spin = {-90, 90}});
  // Captures a Ref by value, because the local `queue` is gone when the event fires. The move is
  // local to the turned parent, so the cells leave along the artery.
  unblocked.Add([queue = Ref(queue)] {
    MoveTo(*queue, {1000, 0}, {.time = 3, .ease = Ease::InSine, .local = true});
  });
  unblocked.Add(flow, &Node::SetActive, true);
}

Node& AddCloseUp(Node& parent, int index, const Tools& tools) {
  const int slope = kArteries[index].slope;
  Node& closeUp =
      parent.Sprite(fmt::format("CloseUp{}", index), Art(fmt::format("artery_{}", slope)));
  auto& info = closeUp.At(-1100, 0).Add<HB_PopupInfo>();
  info.sucker_coll = kAilments[0].places.size();
  info.laser_coll = kAilments[1].places.size();
  AddBlood(closeUp, slope, tools[0]->onFinished);

  const Vec2 along{std::cos(glm::radians<float>(slope)), std::sin(glm::radians<float>(slope))};
  // Turns a place along and across the artery into one on the close-up. At slope 30 the clot at
  // (55, -5) lands at about (10, 63): 55 along, 5 back across, then the shift by kArteryMiddle.
  const Affine onArtery{along, {-along.y, along.x}, kArteryMiddle};
  for (std::size_t tool = 0; tool < tools.size(); ++tool) {
    const Ailment& ailment = kAilments[tool];
    Node& group = closeUp.Child("Targets");
    // Tip sits at the collider's offset, so nearness is taken from the part of the tool that
    // touches, not from its origin.
    group.Add<FirstMarkShows>().near =
        tools[tool]->node().Child("Tip").At(tools[tool]->node().Require<Collider>().offset);
    for (const Vec2 place : ailment.places) {
      Node& target = group.Sprite(ailment.name, Art(ailment.picture)).At(onArtery(place));
      target.Tagged(ailment.tag).BoxTrigger({76, 76});
      // The close-ups add to the same list, artery by artery, so a tool ends up with six markers,
      // two for each artery.
      tools[tool]->hints.push_back(AddMarker(target, 68).Hidden());
      if (ailment.tag == HB_Vacumm::kTarget) kit::Spin(target, 0.7f).SetEnabled(false);
    }
    // Relies on the group having no children but targets: a node put in before them would become
    // the pointer's goal.
    info.hintPointers.push_back(group.ChildAt(0));
  }
  return closeUp;
}

HB_Vacumm& AddVacuum(Node& holder) {
  auto& vacuum = AddWaitingTool<HB_Vacumm>(
      holder, {"Vacuum", Art("vacuum_tray"), Art("vacuum"), HB_Vacumm::kNozzle});
  Node& held = vacuum.moving_tool->At(0, 0);
  // A short hose falls away to the right, into the jar that catches what is sucked up; the clot
  // rides down it on a track of a quarter of the tool's scale, and so ends in the jar. The bulge
  // is drawn four times its size for that.
  Node& hose = held.Child("HoseWay").Turned(36);
  hose.Sprite("Hose", Art("vacuum_hose"));
  vacuum.sucker_bulge = hose.Child("Track")
                            .Scaled(1 / 4.f)
                            .Sprite("Bulge", Art("vacuum_bulge"))
                            .At(HB_Vacumm::kHoseStart)
                            .Scaled(0);
  Particles& draught = kit::Spray(held, -55, "Draught");
  draught.style.area = {90, 90};
  draught.style.life = {0.2f, 0.3f};
  draught.style.endScale = 0.5f;
  draught.style.scale = {0.4f, 0.7f};
  // Makes suction out of a spray run backwards. (-45, 65) lies about 79 units from the nozzle at
  // 125 degrees, and the spray's -55 is the opposite direction, so the specks fly in towards the
  // nozzle.
  vacuum._particle = draught.node().At(HB_Vacumm::kNozzle + Vec2{-45, 65}).Hidden();
  return vacuum;
}

HB_Laser& AddLaser(Node& holder) {
  auto& laser = AddWaitingTool<HB_Laser>(
      holder, {"Laser", Art("laser_tray"), Art("laser"), {70, 0}, 35 - HB_Laser::kHeldDegrees, 16});
  // Cancels kHeldScale, so that beam and sparks keep their own size when the tool is held at that
  // scale.
  Node& held = laser.moving_tool->Scaled(1 / HB_Laser::kHeldScale);
  laser.beam = AddBeam(held);
  laser.sparks = AddSparks(held);
  return laser;
}

HB_Dropper& AddDropper(Node& holder) {
  auto& dropper = AddWaitingTool<HB_Dropper>(
      holder, {"Dropper", Art("dropper_tray"), Art("dropper_rest"), HB_Dropper::kDropStart});
  Node& held = dropper.moving_tool->At(0, 0);
  dropper.dropper_pressed = held.Sprite("Squeezed", Art("dropper_pressed"));
  dropper.dropper_pressed->image().SetEnabled(false);
  dropper.drop = held.Sprite("Drop", Art("drop")).At(HB_Dropper::kDropStart).Scaled(0);
  dropper.node().Pointer().onDown.Add(dropper, &HB_Dropper::DropperPress);
  dropper.node().Pointer().onUp.Add(dropper, &HB_Dropper::DropperUnpress);
  // Comes up when the dropper has landed and goes with the squeeze; as the dropper's child it
  // moves along with it.
  Node& squeezeHint = AddTapHint(dropper.node(), {56, 74});
  dropper.onLanded.Add(squeezeHint, &Node::SetActive, true);
  dropper.onSqueezed.Add(squeezeHint, &Node::SetActive, false);
  return dropper;
}

}  // namespace

void AddHeartBlock(const OperatingRoom& room, HS_PopupManager& popups) {
  const Stage stage = AddStage(room, "HeartBlock");
  popups.heartblock_popup = stage.root;
  AddMonitor(stage);
  Node& heart = stage.root.Sprite("BlockedHeart", Art("arteries_failing"));
  // Made before the tools' corner, though filled later, so that the close-ups lie beneath the
  // tools.
  Node& closeUps = stage.root.Child("Arteries");

  auto& manager = stage.root.Add<HB_Manager>();
  Node& corner = stage.root.Child("Corner").At(kTrayPlace);
  stage.tray.tools = corner;
  for (int i = 0; i < 3; ++i) manager.tools.push_back(corner.Child("Holder"));
  const Tools tools{&AddVacuum(*manager.tools[0]), &AddLaser(*manager.tools[1]),
                    &AddDropper(*manager.tools[2])};
  AddCues(stage, manager, corner);

  auto& arteries = heart.Add<HB_Artery>();
  Node& invitation = heart.Child("Invitation");
  // One index ties together the close-up, the marker and the button's TapArtery argument, so the
  // three must be added in step.
  for (int i = 0; i < std::ssize(kArteries); ++i) {
    const Vec2 place = kArteries[i].blockage;
    arteries.popups.push_back(AddCloseUp(closeUps, i, tools));
    arteries.hints.push_back(AddMarker(invitation, 70).At(place));
    Node& button = kit::BlankButton(heart, fmt::format("Artery{}", i), {190, 190}).At(place);
    kit::OnClick(button).Add(arteries, &HB_Artery::TapArtery, i);
    kit::OnClick(button).Add(room.manager, &HS_Tools::HideDiscription);
  }
  kit::HintHand(invitation).At(kArteries[1].blockage);
  ShowOn(tools[2]->onFinished, heart, "arteries_fresh");
}

}  // namespace heart::close_up
