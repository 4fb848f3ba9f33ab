#include "eye/cleaning/scenes/cleaning_scene.h"

#include "eye/cleaning/cleaning_targets.h"
#include "eye/cleaning/tags.h"
#include "eye/common/keys.h"
#include "eye/common/scenes/overlays.h"
#include "eye/common/scenes/test_room.h"
#include "eye/common/scenes/tools.h"
#include "eye/common/sound_controller_eye.h"
#include "kit/kit.h"

namespace eye {
namespace {

using kit::Mood;
using Manager = GamePlay2Manager;

constexpr Vec2 kEyeCentre{0, 110};

// From the middle of the eye. The spots are far enough apart for the laser to touch one at a time,
// and each lies next to the one before, round the iris: going from one to the next, the laser
// never crosses the pupil or another spot.
struct Mess {
  std::array<Vec2, Manager::kBugs> bugs;
  std::array<Vec2, Manager::kDirtSpots> spots;
};
constexpr Mess kLeftMess{{{{-270, 50}, {215, -65}}},
                         {{{-130, -110}, {-320, -60}, {-130, 140}, {140, 140}, {300, 45}}}};
constexpr Mess kRightMess{{{{-230, -70}, {190, 110}}},
                          {{{-130, 145}, {-300, 40}, {-40, -125}, {160, -110}, {325, -25}}}};

// What a tool is taken out of: it stays on the tray, coming with the tool. It goes with the tool
// too, unless `until` is given: then it stays until that has begun to come (by `untilScale`), so
// that the tray is never bare while one set of tools makes way for the next. Unless it `swells`,
// it keeps still while the tool pulses.
class LeftOnTray final : public Component {
 public:
  Ref<Node> tool;
  Ref<Node> until;
  float untilScale = 0.95f;
  bool swells = true;

 private:
  void OnLateUpdate() override {
    if (tool->Parent() != node().Parent()) return;
    const float toolScale = tool->LocalScale().x;
    if (!until || toolScale > 0.5f)
      return node().SetLocalScale(swells ? tool->LocalScale() : Uniform(std::min(toolScale, 1.f)));
    if (leaving_ || until->LocalScale().x < untilScale) return;
    leaving_ = true;
    ScaleTo(node(), Uniform(0), {.time = 0.25f, .ease = Ease::InBack});
  }

  bool leaving_ = false;
};

// A picked bug, held in the shut tips of the tweezers as they go home: they are drawn so, over
// their tray picture, until they are all but there. Then the bug hops from the tips of the tweezers
// at rest over the rim into the jar beside them, never higher than the tray; at once, if they are
// taken up again on the way. It waits unseen until Begin.
class CarriedBug final : public Component {
 public:
  Ref<Node> tweezer;
  Ref<Node> tray;
  Ref<Node> holding;  // the tweezers shut on this bug, drawn in their place on the way home
  Ref<Node> inJar;
  Vec3 bugInTips;    // in the held picture
  Vec3 restTips;     // in the tray picture
  float jarRim = 0;  // the height of the jar's mouth above its middle

  void Begin() {
    stage_ = Stage::Riding;
    seconds_ = 0;
    holding->SetActive(true);
    Ride();
  }

 private:
  enum class Stage { Waiting, Riding, Hopping, Done };
  static constexpr float kHome = 0.45f, kHop = 0.35f;

  void OnCreate() override { node().image().color.a = 0; }

  void Ride() {
    holding->SetPosition(tweezer->Position());
    tweezer->image().color.a = 0;
  }

  void OnLateUpdate() override {
    if (stage_ == Stage::Waiting || stage_ == Stage::Done) return;
    seconds_ += DeltaTime();
    if (stage_ == Stage::Riding) {
      const bool takenAgain = seconds_ > 0.05f && tweezer->Parent() != tray.get();
      if (seconds_ < kHome && !takenAgain) return Ride();
      stage_ = Stage::Hopping;
      hopFrom_ = takenAgain ? holding->LocalToWorld(bugInTips) : tweezer->LocalToWorld(restTips);
      holding->SetActive(false);
      tweezer->image().color.a = 1;
      node().image().color.a = 1;
      seconds_ = 0;
    }
    const float hop = std::min(1.f, seconds_ / kHop);
    const Vec3 into = inJar->Position();
    Vec3 at = Lerp(hopFrom_, into, hop);
    // Just over the rim at the top of the hop.
    const float rim = inJar->Parent()->LocalToWorld({0, jarRim, 0}).y;
    const float lift = std::max(0.f, rim - (hopFrom_.y + into.y) / 2) * 1.15f;
    at.y += std::sin(hop * glm::pi<float>()) * lift;
    node().SetPosition(at);
    if (hop < 1) return;
    stage_ = Stage::Done;
    node().image().color.a = 0;
    inJar->SetActive(true);
    PunchScale(*inJar->Parent(), Uniform(0.15f), {.time = 0.3f});
  }

  Stage stage_ = Stage::Waiting;
  float seconds_ = 0;
  Vec3 hopFrom_;
};

// What the steps are added to. The first three are centred on the eye.
struct CloseUp {
  Node& eyeball;  // under the lids
  Node& onEye;
  Node& hints;
  Node& tray;
  Node& hand;
  Node& carried;
  Manager& manager;
  kit::PatientFace& face;
  GuideHand& guide;
};

// The whole child, in a corner, with a ring round the eye that is being cleaned.
kit::PatientFace& AddPatientInset(Node& canvas, float mirror) {
  Node& inset = canvas.Sprite("Inset", "eye/cleaning/inset").At(-376, 644);
  Node& head = kit::PatientHead(inset, KitPatientFor(SelectedCharacter()), {.faceFolder = kFaces})
                   .At(0, -4)
                   .Scaled(0.58f);
  head.Sprite("Lens", "eye/cleaning/inset_lens")
      .At(kit::kEye.x * mirror, kit::kEye.y)
      .Scaled(mirror, 1);
  return head.Require<kit::PatientFace>();
}

CloseUp AddCloseUp(Node& canvas, Side side) {
  const float mirror = side == Side::Left ? 1 : -1;
  auto& manager = canvas.Child("Manager").Add<Manager>();
  manager.LastEye = side == Side::Right;
  manager.nextLevelToLoad = kSecondEyeScene;

  canvas.Sprite("Face", "eye/cleaning/face").Scaled(mirror, 1);
  Node& eyeball = canvas.Child("Eyeball").At(kEyeCentre);
  Node& iris = eyeball.Sprite("Iris", {});
  iris.Add<EyeSelect>();
  iris.Add<KeyframeAnimation>(Keyframes{.position = {{0, {0, 0}},
                                                     {2.4f, {0, 0}},
                                                     {2.7f, {-26, -10}},
                                                     {3.8f, {-26, -10}},
                                                     {4.2f, {22, -14}},
                                                     {5.2f, {22, -14}},
                                                     {5.5f, {0, 0}}}});
  manager.eyeBaseGO = canvas.Sprite("Lids", "eye/cleaning/lids_0").At(kEyeCentre).Scaled(mirror, 1);
  Node& onEye = canvas.Child("OnEye").At(kEyeCentre);
  kit::PatientFace& face = AddPatientInset(canvas, mirror);
  return {.eyeball = eyeball,
          .onEye = onEye,
          .hints = canvas.Child("Hints").At(kEyeCentre),
          .tray = canvas.Child("Tray"),
          .hand = canvas.Child("InHand"),
          .carried = canvas.Child("Carried"),
          .manager = manager,
          .face = face,
          .guide = AddGuideHand(canvas)};
}

template <class Tool>
Tool& AddTool(const CloseUp& eye, std::string_view name, float x, Vec2 tip,
              Vec2 trigger = {70, 70}) {
  Tool& tool = ToolNode(eye.tray, std::string(name), x, tip, trigger).Tagged(name).Add<Tool>();
  tool._gamePlay2Manager = eye.manager;
  tool.moveableParent = eye.hand;
  Node& hints = eye.hints.Child(fmt::format("{}Hints", name)).Hidden();
  hints.Add<kit::OneRingAtATime>();
  tool.hints = hints;
  Connect(tool);
  // A tick takes the place of a spent tool, so that the tray shows what is done.
  Node& tick = eye.tray.Sprite(fmt::format("{}Done", name), "eye/sight/tick").At(x, kTrayHeight);
  tool.onGone.Add(kit::PopIn(tick.Scaled(1.4f)), &Component::SetEnabled, true);
  const auto isDue = [ref = Ref(tool)] { return ref->IsDue() && ref->node().IsActive(); };
  eye.guide.steps.push_back({isDue, tool.node()});
  return tool;
}

// Makes `node`, placed from the middle of the eye, a target of the tool that was added last.
template <class Target>
Target& AddTarget(const CloseUp& eye, CleaningTool& tool, Node& node, float ringRadius) {
  const Vec2 place = node.LocalPosition().xy();
  Target& target = node.Add<Target>();
  target._gamePlay2Manager = eye.manager;
  target.hint =
      kit::TargetRing(*tool.hints, "Ring", ringRadius / kKitScale).At(place).Scaled(kKitScale);
  target.finishParticle = eye.hints.Child("Finish").At(place).Hidden();
  AddSparkles(*target.finishParticle, {0, 0}).style.playOnEnable = true;
  target.onRemoved.Add(eye.face, &kit::PatientFace::React, Mood::Happy, 1.f);
  eye.guide.steps.back().targets.push_back(node);
  return target;
}

void AddCatcher(const CloseUp& eye) {
  Node& onEye = eye.onEye.Child("CatcherOnEye").Hidden();
  eye.manager.catcherUp = onEye.Sprite("Upper", "eye/cleaning/catcher_upper").At(0, 456);
  eye.manager.catcherDown = onEye.Sprite("Lower", "eye/cleaning/catcher_lower").At(0, -474);
  onEye.Add<ScaleTweener>(Uniform(1.5f), Uniform(1),
                          TweenerOptions{.time = 0.4f, .ease = Ease::OutCubic});

  Node& tool = ToolNode(eye.tray, "Catcher", -240, {0, 0});
  auto& catcher = tool.Add<Catcher>();
  catcher._gamePlay2Manager = eye.manager;
  catcher.catcherParent = onEye;
  catcher._tweenScaleOfCatcher = kit::Pulse(tool, 1.12f);
  tool.Pointer().onDown.Add(catcher, &Catcher::ObjectPointerDown);
  catcher.onPlaced.Add([] { Sounds().PLAY_PopoutSound(); });
  catcher.onPlaced.Add(tool.image(), &Image::CrossFadeAlpha, 0.f, 0.3f, Clock::Scaled);
  catcher.onPlaced.Add(AddSparkles(eye.hints, {0, 0}), &Particles::Play);
  catcher.onPlaced.Add(eye.face, &kit::PatientFace::React, Mood::Ouch, 1.3f);
  eye.manager.catcherGO = tool;
  eye.guide.steps.push_back({[ref = Ref(catcher)] { return ref->canPress; }, tool});
}

void AddTweezer(const CloseUp& eye, const Mess& mess) {
  Node& rest = eye.tray.Sprite("TweezerRest", "eye/cleaning/tweezer_rest").At(240, kTrayHeight);
  // Small triggers at both ends, so that the tips close on a bug before it is taken.
  auto& tweezer = AddTool<Tweezer>(eye, tag::kTweezer, 240, {-56, 112}, {36, 36});
  rest.Add<LeftOnTray>().tool = tweezer.node();
  eye.manager.tweezerGO = tweezer.node();
  // Beside the tips of the tweezers at home, so that each bug drops in as they arrive.
  Node& jar = eye.tray.Sprite("BugJar", "eye/cleaning/bug_jar").At(10, kTrayHeight + 6);
  jar.SetSiblingIndex(rest.SiblingIndex());
  auto& jarStays = jar.Add<LeftOnTray>();
  jarStays.tool = tweezer.node();
  jarStays.swells = false;
  jarStays.untilScale = 0.05f;
  for (const int n : {1, 2}) {
    const Picture picture = fmt::format("eye/cleaning/bug_{}", n);
    Node& caught = jar.Sprite(fmt::format("Caught{}", n), picture);
    caught.At(n == 1 ? -22 : 24, n == 1 ? -30 : 6).Turned(n == 1 ? 20 : -15).Scaled(0.62f);
    caught.Hidden();
    Node& node = eye.manager.problemsGO->Sprite(fmt::format("Bug{}", n), picture);
    // Small, so that the tips are on the bug when they shut.
    node.At(mess.bugs[n - 1]).Tagged(n == 1 ? tag::kBug1 : tag::kBug2).CircleTrigger(14);
    kit::Sway(node.Turned(n == 1 ? -25 : 25), 12, 0.3f);
    auto& bug = AddTarget<TweezerBug>(eye, tweezer, node, 92);
    // Over the tray, the hand and the eye.
    Node& holding = eye.carried.Sprite(fmt::format("Holding{}", n),
                                       fmt::format("eye/cleaning/tweezer_with_bug_{}", n));
    holding.Hidden();
    auto& carried =
        eye.carried.Sprite(fmt::format("Carried{}", n), picture).Scaled(0.7f).Add<CarriedBug>();
    carried.tweezer = tweezer.node();
    carried.tray = eye.tray;
    carried.holding = holding;
    carried.inJar = caught;
    carried.bugInTips = {-78, 150, 0};
    carried.restTips = {-130, 0, 0};
    carried.jarRim = 72;
    bug.onRemoved.Add(carried, &CarriedBug::Begin);
  }
  jar.Sprite("Glass", "eye/cleaning/bug_jar_front");
}

void AddLaser(const CloseUp& eye, const Mess& mess) {
  constexpr Vec2 kTip{-110, 210};
  auto& laser = AddTool<Laser>(eye, tag::kLaser, -310, kTip, {40, 40});
  eye.manager.laserGO = laser.node().Scaled(0).Hidden();
  eye.tray.Descendant("TweezerRest")->Require<LeftOnTray>().until = laser.node();
  eye.tray.Descendant("BugJar")->Require<LeftOnTray>().until = laser.node();
  laser.sparks = laser.node().Child("Sparks").At(kTip).Add<Particles>(
      ParticleStyle{.pictures = {"kit/spark_gold"},
                    .rate = 36,
                    .life = {0.25f, 0.45f},
                    .speed = {200, 380},
                    .scale = {0.5f, 0.9f},
                    .endScale = 0.3f,
                    .followsNode = false,
                    .playOnEnable = false});
  for (int i = 0; i < Manager::kDirtSpots; ++i) {
    Node& node = eye.manager.problemsGO->Sprite(fmt::format("Spot{}", i + 1), "eye/cleaning/spot");
    node.At(mess.spots[i]).Turned(i * 70).Tagged(tag::kLaserDirt).CircleTrigger(52);
    auto& spot = AddTarget<LaserDirt>(eye, laser, node, 70);
    spot._laser = laser;
    // The one ring shown is on the spot that the laser is working on.
    spot.onTouched.Add([ring = spot.hint] { ring->SetSiblingIndex(0); });
  }
}

void AddShower(const CloseUp& eye) {
  constexpr Vec2 kTip{-14, 270};
  auto& shower = AddTool<Shower>(eye, tag::kShower, 50, kTip);
  eye.manager.showerGO = shower.node().Scaled(0);
  shower.showerParticle = shower.node().Child("Water").At(kTip).Add<Particles>(
      ParticleStyle{.pictures = {"kit/drop", "kit/drop", "kit/bubble"},
                    .rate = 70,
                    .life = {0.5f, 0.8f},
                    .area = {90, 10},
                    .direction = {55, 125},
                    .speed = {450, 750},
                    .gravity = {0, -1700},
                    .scale = {0.7f, 1.3f},
                    .followsNode = false,
                    .playOnEnable = false});
  Node& dirt = eye.eyeball.Sprite("Grime", "eye/cleaning/grime").Tagged(tag::kShowerDirt);
  eye.manager.showerDirtGO = dirt.BoxTrigger({640, 340});
  AddTarget<ShowerDirt>(eye, shower, dirt, 150);
}

void AddTissue(const CloseUp& eye) {
  Node& box =
      eye.tray.Sprite("TissueBox", "eye/cleaning/tissue_box").At(340, kTrayHeight).Scaled(0);
  auto& tissue = AddTool<Tissue>(eye, tag::kTissue, 340, {0, 0});
  eye.manager.tissueGO = tissue.node().Scaled(0);
  // It goes with the used tissue, and the tick takes the place of both.
  auto& boxStays = box.Add<LeftOnTray>();
  boxStays.tool = tissue.node();
  boxStays.swells = false;
  // The trigger is small, so that rubbing in any direction leaves it between wipes.
  Node& pool = eye.onEye.Sprite("EyeWater", "eye/cleaning/tears").At(0, -170).BoxTrigger({60, 110});
  pool.SetSiblingIndex(0);
  eye.manager.eyeWaterGO = pool;
  auto& water = AddTarget<EyeWaterCollider>(eye, tissue, pool, 80);
  kit::HintArrow(*water.hint, 180).At(-110, 0).Scaled(0.7f);
  kit::HintArrow(*water.hint, 0).At(110, 0).Scaled(0.7f);

  Particles& splash = kit::Drops(eye.hints);
  splash.node().At(pool.LocalPosition()).Scaled(2);
  splash.style.burst = 6;
  splash.style.rate = 0;
  splash.style.playOnEnable = false;
  water.onWiped.Add(splash, &Particles::Play);
  water.onRemoved.Add(eye.guide.node(), &Node::SetActive, false);
  water.onRemoved.Add(eye.face, &kit::PatientFace::SetMood, Mood::Happy);

  // The eye is clean: the catcher lets it go, its halves sliding off above and below as they fade.
  Node& catcher = *eye.manager.catcherUp->Parent();
  const TweenerOptions letGo{.time = 0.45f, .ease = Ease::InQuad, .enabled = false};
  water.onRemoved.Add(catcher.Add<CanvasGroup>().node().Add<AlphaTweener>(1.f, 0.f, letGo),
                      &Component::SetEnabled, true);
  for (const auto& [half, away] :
       {std::pair{eye.manager.catcherUp, 260.f}, std::pair{eye.manager.catcherDown, -260.f}}) {
    auto& slide = half->Add<PositionTweener>(Vec3{}, Vec3{0, away, 0}, letGo);
    // From wherever the eye's opening has left it.
    water.onRemoved.Add([slide = Ref(slide), half, away] {
      slide->from = half->LocalPosition();
      slide->to = slide->from + Vec3{0, away, 0};
      slide->SetEnabled(true);
    });
  }
}

}  // namespace

void BuildCleaning(Scene& scene, Side side) {
  Node& canvas = ClinicCanvas(scene);
  const Mess& mess = side == Side::Left ? kLeftMess : kRightMess;
  const CloseUp eye = AddCloseUp(canvas, side);
  AddCatcher(eye);
  Node& problems = eye.onEye.Child("Problems").Hidden();
  problems.Add<CanvasGroup>(0);
  problems.Add<AlphaTweener>(0.f, 1.f, TweenerOptions{.time = 0.3f});
  eye.manager.problemsGO = problems;
  AddTweezer(eye, mess);
  AddLaser(eye, mess);
  AddShower(eye);
  AddTissue(eye);
  AddOverlays(canvas, eye.manager, {.secondsOnShow = 1.2f});
}

}  // namespace eye
