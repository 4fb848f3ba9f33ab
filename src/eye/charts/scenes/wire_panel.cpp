#include "eye/charts/scenes/panels.h"
#include "eye/charts/star_trails.h"
#include "eye/charts/watching_eye.h"
#include "eye/charts/wires.h"
#include "eye/common/keys.h"
#include "eye/common/scenes/test_room.h"

namespace eye {
namespace {

struct Run {
  const char* colour;
  int rightRow;  // its left end is in the row of its own number
};

constexpr std::array<Run, WireManager::kWireCount> kRuns{
    {{"red", 2}, {"gold", 0}, {"green", 4}, {"blue", 1}, {"purple", 5}, {"pink", 3}}};
constexpr float kEndX = 280;
constexpr float kSocketX = 440;

float RowY(int row) { return 396 - 160 * row; }

Picture Part(std::string_view part, const Run& run) {
  return fmt::format("eye/wires/{}_{}", part, run.colour);
}

Wire& AddEnd(Node& machine, WireManager& manager, std::string name, const Run& run, Vec2 place) {
  Node& end = machine.Sprite(std::move(name), Part("end", run)).At(place);
  end.Scaled(place.x < 0 ? 1 : -1, 1).WithHitArea({340, 158}, {-40, 0});
  auto& wire = end.Add<Wire>();
  wire._wireManager = manager;
  PointerEvents& events = end.Pointer();
  events.onDown.Add(wire, &Wire::ObjectPointerDown);
  events.onDrag.Add(wire, &Wire::Drag);
  events.onEnter.Add(wire, &Wire::ObjectPointerEnter);
  events.onExit.Add(wire, &Wire::ObjectPointerExit);
  events.onUp.Add(wire, &Wire::ObjectPointerUp);
  events.onUp.Add(manager, &WireManager::StopTrail);
  return wire;
}

// Whole wires lie under the cut ends, and the sockets over both.
void AddWires(Node& machine, WireManager& manager) {
  // A wire that pops as it is joined stays on the board, with its ends under the sockets.
  Node& wholes = machine.Child("Wholes");
  wholes.Add<RectMask>(Vec2{2 * kSocketX, 1020}, Vec2{0, -10});
  Node& ends = machine.Child("Ends");
  for (int i = 0; i < WireManager::kWireCount; ++i) {
    const Run& run = kRuns[i];
    const float leftY = RowY(i), rightY = RowY(run.rightRow);
    Node& whole = wholes.Child("Whole").At(0, (leftY + rightY) / 2).Hidden();
    whole.Sprite("Cable", Part("whole", run)).Scaled(1, leftY > rightY ? 1 : -1);
    whole.Add<WireEnable>();
    manager.wires[i] = whole;

    Wire& left = AddEnd(ends, manager, fmt::format("{}", i + 1), run, {-kEndX, leftY});
    Wire& right = AddEnd(ends, manager, fmt::format("{}-1", i + 1), run, {kEndX, rightY});
    left.mySecondHalf = right.node();
    right.mySecondHalf = left.node();
    machine.Sprite("Socket", Part("socket", run)).At(-kSocketX, leftY);
    machine.Sprite("Socket", Part("socket", run)).At(kSocketX, rightY);
  }
}

// Along the first wire.
Node& AddStarHint(Node& machine) {
  constexpr int kStars = 9;
  Node& hint = machine.Child("StarHint").Hidden();
  auto& stars = hint.Add<HintForStar>();
  const Vec2 from{-kEndX + 90, RowY(0)}, to{kEndX - 90, RowY(kRuns[0].rightRow)};
  for (int i = 0; i < kStars; ++i) {
    Node& star = hint.Sprite("HintStar", "kit/star").At(Lerp(from, to, i / (kStars - 1.f)));
    star.Hidden().Add<StarHint>();
    stars.hintStar.push_back(star);
  }
  return hint;
}

// A streak while a wire is held, and sparkles where it is joined. Gives the stars that follow the
// finger.
Node& AddTrails(Node& panel, WireManager& manager) {
  manager.starTrail = panel.Child("Streak").Add<Particles>(
      ParticleStyle{.pictures = {"kit/spark", "kit/spark_gold"},
                    .rate = 60,
                    .speed = {10, 70},
                    .scale = {0.7f, 1.3f},
                    .endScale = 0.3f,
                    .followsNode = false,
                    .playOnEnable = false});
  auto& generator = panel.Child("StarTrail").Add<StarTrailGenerator>();
  generator.parentOfStar = panel.Child("TrailStars").Scaled(0.7f);
  generator.starGO = "kit/star";
  Particles& sparkles = AddSparkles(panel, {0, 0});
  // Gentler than the kit's and drifting up, so that a join by the board's foot keeps its sparkles
  // on the screen.
  sparkles.style.speed = {120, 320};
  sparkles.style.gravity = {0, 60};
  sparkles.node().Add<TrailRendererWire>();
  manager.onJoined.Add(sparkles, &Particles::Play);
  return generator.node();
}

GuideHand::Move NextJoin() {
  Wire* loose = Find<Wire>();
  return loose ? GuideHand::Move{&loose->node(), loose->mySecondHalf.get()} : GuideHand::Move{};
}

}  // namespace

void AddWirePanel(Node& canvas, GamePlay3Manager& manager) {
  Node& panel = canvas.Child("Wires").Hidden();
  manager.parentWireJoin = panel;
  // She cannot see well until the machine is mended.
  Node& patient = SeatedPatient(panel, KitPatientFor(SelectedCharacter()), kit::Mood::Worried)
                      .At(0, 376)
                      .Scaled(1.05f);
  // Low and a little smaller, so that her shoulders and bib show above it; an end is still
  // a finger wide.
  Node& machine = panel.Sprite("Machine", "eye/wires/panel").At(0, -436).Scaled(0.92f);

  auto& wires = panel.Add<WireManager>();
  wires._gamePlay3Manager = manager;
  AddWires(machine, wires);
  // The machine's screen, which the wires run under: every joined wire lights its eye a little
  // more, until it shines.
  Node& screen = machine.Sprite("LampScreen", "eye/wires/lamp_screen");
  auto& lamp = screen.Sprite("Lamp", "eye/wires/lamp").Scaled(0.6f).Add<Brightens>();
  lamp.steps = WireManager::kWireCount;
  wires.onJoined.Add(lamp, &Brightens::Step);
  wires.hintWireJoin = AddStarHint(machine);
  StarRow& stars = AddStarRow(machine, WireManager::kWireCount, 550);
  wires.onJoined.Add(stars, &StarRow::EarnOne);
  // Mended, the machine shines its light up on her eyes, and she can see again.
  Node& beam = panel.Sprite("Beam", "eye/wires/beam").At(0, -326);
  beam.image().color.a = 0;
  auto& shine = beam.Add<AlphaTweener>(0.f, 1.f, TweenerOptions{.time = 0.6f, .enabled = false});
  stars.onFull.Add(shine, &Component::SetEnabled, true);
  stars.onFull.Add(patient.Require<kit::PatientFace>(), &kit::PatientFace::SetMood,
                   kit::Mood::Happy);
  // Until then a mist lies over her eyes, thinning with every wire and gone in the light.
  Node& mist = patient.Child("Mist");
  mist.Add<CanvasGroup>(1).takesPointer = false;
  for (const float side : {1.f, -1.f})
    mist.Sprite("Blur", "eye/wires/blurry_eye").At(kit::kEye.x * side, kit::kEye.y);
  auto& clears = mist.Add<Clears>();
  clears.steps = WireManager::kWireCount;
  wires.onJoined.Add(clears, &Clears::Step);
  stars.onFull.Add(clears, &Clears::ClearAll);
  stars.onFull.Add(AddSparkles(patient, {0, kit::kEye.y}), &Particles::Play);
  // With the last wire joined, the finger's stars stop coming, and those dropped dwindle away.
  stars.onFull.Add(AddTrails(panel, wires), &Node::SetActive, false);
  AddIdleHint(panel, 1, NextJoin);
}

}  // namespace eye
