#include "eye/check_up/scenes/check_up_scene.h"

#include "eye/check_up/character_parent.h"
#include "eye/check_up/face_loops.h"
#include "eye/common/scenes/overlays.h"
#include "eye/common/scenes/tools.h"
#include "eye/common/sound_controller_eye.h"
#include "kit/kit.h"

namespace eye {
namespace {

constexpr Vec2 kHead{0, 250};
constexpr Vec2 kMouth = kHead + kit::kMouth * kKitScale;
constexpr Vec2 kHeart{30, -190};  // on her chest, below the collar
constexpr Vec2 kArm{-232, -262};

// In the cuff's held picture: the band, with the gauge clipped on its front, and the bulb below.
constexpr Vec2 kBand{0, 60};
constexpr Vec2 kGauge = kBand;
constexpr float kGaugeScale = 0.7f;
constexpr Vec2 kBulb{0, -100};
constexpr Vec2 kVerdictOnDial = Vec2{-30, -28} * kGaugeScale;

// The marks of her sore eyes show until the last of the three checks is done. Then they clear,
// and her pleased face is a well one.
class SoreUntilChecked final : public Component {
 public:
  Ref<GamePlayCommonManager> manager;
  Ref<FaceLoop> pleased;
  std::string wellFrames;

 private:
  void OnLateUpdate() override {
    if (cleared_ || manager->processedToolCount < 3) return;
    cleared_ = true;
    node().image().CrossFadeAlpha(0, 0.4f);
    pleased->imagesLocation = wellFrames;
  }

  bool cleared_ = false;
};

// The groups on the patient that hold something for each tool.
struct Fittings {
  Node& targets;
  Node& machines;
  Node& hints;
  Node& seats;
};

template <class Loop>
Node& AddFace(Node& patient, int child, const std::string& mood) {
  Node& face = patient.Sprite("Face_" + mood, {}).At(kHead).Scaled(kKitScale);
  face.Add<Loop>().imagesLocation = fmt::format("eye/check_up/face_{}_{}_", child, mood);
  return face;
}

Fittings Dress(Node& patient, int character, GamePlayCommonManager& manager) {
  const int child = KitPatientFor(character);
  patient.Sprite("Body", kit::PatientPicture(child, "body")).At(kHead).Scaled(kKitScale);
  patient.Sprite("Head", kit::PatientPicture(child, "head")).At(kHead).Scaled(kKitScale);
  manager.normalExpressionGO = AddFace<CharacterNormal>(patient, child, "normal");
  manager.sadExpressionGO = AddFace<CharacterSad>(patient, child, "sad").Hidden();
  manager.happyExpressionGO = AddFace<CharacterHappy>(patient, child, "happy").Hidden();
  // Under the machines, so that the cuff's verdict shows on its dial.
  Node& seats = patient.Child("Seats");
  Node& twinges = patient.Sprite("Twinges", "eye/check_up/twinges").At(kHead);
  kit::Pulse(twinges, 1.05f, 0.35f);
  auto& sore = twinges.Add<SoreUntilChecked>();
  sore.manager = manager;
  sore.pleased = manager.happyExpressionGO->Require<CharacterHappy>();
  sore.wellFrames = fmt::format("eye/check_up/face_{}_well_", child);

  const Fittings fittings{patient.Child("Targets"), patient.Child("Machines"),
                          patient.Child("Hints"), seats};
  fittings.machines.SetSiblingIndex(CharacterParent::MachineGroupIndex(character));
  fittings.hints.SetSiblingIndex(CharacterParent::MachineGroupIndex(character) + 1);
  return fittings;
}

// Gives a tool its target, ring and seat. The seat is placed so that the tool's landing on this
// patient puts its tip on `spot`.
Node& Fit(CheckUpTool& tool, const Fittings& fittings, int character, Vec2 spot) {
  const auto [position, degrees] = *tool.LandingOn(character);
  const Vec2 tip = tool.node().Require<Collider>().offset;
  const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
  const Vec2 turnedTip{tip.x * cosine - tip.y * sine, tip.x * sine + tip.y * cosine};
  tool.moveableParent = fittings.seats.Child("Seat").At(spot - turnedTip - position);
  tool.hintGO = kit::TargetRing(fittings.hints, "Ring", 56).At(spot).Scaled(kKitScale).Hidden();
  const std::string tag(tool.TargetTag());
  return fittings.targets.Child(tag).Tagged(tag).At(spot).BoxTrigger({110, 110});
}

// Its place on the tray glows until the tool has been used; then the tool, once home, is faint,
// and its place gets a tick.
void AddSlotMarks(CheckUpTool& tool, Node& underTools, Node& overTools, Vec2 spot) {
  auto& faint = tool.node().Add<AlphaTweener>(
      1.f, 0.45f, TweenerOptions{.time = 0.3f, .delay = 0.9f, .enabled = false});
  tool.onFinished.Add(faint, &Component::SetEnabled, true);
  Node& glow = kit::Glow(underTools, 160).At(tool.returnPosition);
  Node& tick = overTools.Sprite("Tick", "eye/check_up/tick");
  tick.At(tool.returnPosition.xy() + Vec2{100, -84});
  Particles& sparkles = AddSparkles(overTools, spot);
  tool.onLanded.Add(glow, &Node::SetActive, false);
  tool.onLanded.Add(sparkles, &Particles::Play);
  tool.onFinished.Add(sparkles, &Particles::Play);
  tool.onFinished.Add([] { Sounds().PLAY_DoneEffectSound(); });
  tool.onFinished.Add(kit::PopIn(tick), &Tweener::SetEnabled, true);
}

HeartbeatTool& AddProbe(Node& tray, Node& machines) {
  auto& probe = ToolNode(tray, "Probe", -340, {-40, 112}).Add<HeartbeatTool>();
  Node& monitor = machines.Sprite("Monitor", "eye/check_up/monitor").At(-280, 676).Hidden();
  auto& display = monitor.Add<QuadHeartbeatAnimation_Eye>();
  display.rend = monitor.Sprite("Trace", "eye/check_up/trace").At(-68, 16).image();
  display.resultGO = monitor.Sprite("PulseResult", {}).At(146, 16).Hidden();
  probe.heartbeatMachine = monitor;
  return probe;
}

BpTool& AddCuff(Node& tray, Node& machines) {
  auto& cuff = ToolNode(tray, "Cuff", 10, kBand, {120, 110}).Add<BpTool>();
  for (Ref<Node>* needle : {&cuff.ch1_needle, &cuff.ch2_needle}) {
    *needle = cuff.node().Sprite("Needle", "eye/check_up/needle").At(kGauge).Turned(170);
    (*needle)->Scaled(kGaugeScale).Hidden();
  }
  // Put on the cuff's dial once the cuff has its seat: see SeatVerdict.
  Node& display = machines.Child("Display").Scaled(kGaugeScale).Hidden();
  display.Add<BpResultMachine>().resultGO = display.Sprite("PressureResult", {}).Hidden();
  cuff.bpMachine = display;
  return cuff;
}

// The verdict shows on the cuff's own dial, where the cuff sits on this patient, in the part of
// the dial's face that the needle never reaches: one reading, not two.
void SeatVerdict(const BpTool& cuff, int character) {
  const Vec2 seat = cuff.moveableParent->LocalPosition().xy();
  cuff.bpMachine->At(seat + cuff.LandingOn(character)->position + kGauge + kVerdictOnDial);
}

ThermometerTool& AddThermometer(Node& tray, Node& machines) {
  auto& thermometer = ToolNode(tray, "Thermometer", 340, {-92, 132}).Add<ThermometerTool>();
  Node& readout = machines.Sprite("Readout", "eye/check_up/readout").At(40, 700).Hidden();
  Image& column = readout.Sprite("Column", "eye/check_up/readout_column").image();
  column.fill = Fill::FromLeft;
  Node& figures = kit::Figures(readout, "0", 60, Color::Hex(0x1f6b45), Align::Right).At(160, -4);
  figures.name = "Temperature";
  thermometer.thermometerText = readout;
  thermometer._temperatureValue = figures.Add<TempratureValue>();
  thermometer._temperatureValue->column = column;
  // A child reads the card by its column and its faces, not by figures.
  thermometer._temperatureValue->figuresShown = false;
  return thermometer;
}

}  // namespace

void BuildCheckUp(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  auto& manager = canvas.Child("Manager").Add<GamePlayCommonManager>();
  canvas.Sprite("Room", "eye/room");
  canvas.Sprite("Chair", "eye/chair").At(kHead).Scaled(kKitScale);
  Node& trolley = canvas.Child("Trolley");
  trolley.Sprite("Top", "eye/check_up/trolley").At(0, kTrayHeight);

  // Only the patient who will be shown is dressed.
  const int character = std::clamp(SelectedCharacter(), 1, kPatientCount);
  auto& patients = canvas.Child("Patients").Add<CharacterParent>();
  for (Ref<Node>& patient : patients.characters) patient = patients.node().Child("Patient");
  const Fittings fittings = Dress(*patients.characters[character - 1], character, manager);

  Node& tray = canvas.Child("Tray");
  Node& marks = canvas.Child("Marks");
  patients._heartbeatTool = AddProbe(tray, fittings.machines);
  const Ref<BpTool> cuff = patients._bpTool = AddCuff(tray, fittings.machines);
  patients._thermometerTool = AddThermometer(tray, fittings.machines);

  GuideHand& guide = AddGuideHand(canvas);
  guide.steps.push_back(
      {[cuff] { return cuff->canPressed; }, cuff->node().Child("Bulb").At(kBulb)});
  const std::array<Ref<CheckUpTool>, 3> tools{patients._heartbeatTool, cuff,
                                              patients._thermometerTool};
  const std::array spots{kHeart, kArm, kMouth};
  for (const int i :
       {CharacterParent::kProbe, CharacterParent::kCuff, CharacterParent::kThermometer}) {
    CheckUpTool& tool = *tools[i];
    tool._gamePlayCommonManager = manager;
    Connect(tool);
    Node& target = Fit(tool, fittings, character, spots[i]);
    AddSlotMarks(tool, trolley, marks, spots[i]);
    if (i == CharacterParent::kCuff) SeatVerdict(*cuff, character);
    const auto isDue = [tools, i] {
      return tools[i]->canMove && std::ranges::none_of(tools, &CheckUpTool::IsWorking);
    };
    guide.steps.push_back({isDue, tool.node(), {target}});
  }
  // Whichever tool was last, she is seen smiling, well again, before the panel comes in.
  AddOverlays(canvas, manager, {.secondsOnShow = 1.2f});
  manager.popup->onOpen.Add(manager, &GamePlayCommonManager::HappyExpression);
}

}  // namespace eye
