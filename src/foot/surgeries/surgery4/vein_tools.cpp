#include "foot/surgeries/surgery4/vein_tools.h"

#include "foot/shell/keys.h"
#include "foot/shell/selection_script.h"
#include "foot/shell/sound_controller_foot.h"

namespace foot {
namespace {

// How long the close-up takes to grow or shrink, and its shade to come or go.
constexpr float kLensSeconds = 0.4f;
constexpr float kShadeSeconds = 0.3f;
// The length of the stretching vein's picture, which is scaled along it.
constexpr float kStretchLength = 100;
// How long the magnifier takes to settle over the join from where it touched it, and how long it
// is then seen there before the close-up grows out of it.
constexpr float kOntoTheJoin = 0.1f, kOverTheJoin = 0.1f;
// The lens's middle in the magnifier's held look, and how near the join it shows the crack in
// full, fading out over the next stretch, so that healthy skin never shows it.
constexpr float kLensAbove = 40;
constexpr float kCrackNear = 20, kCrackFade = 30;
// How far the close-up has shrunk when the magnifier is seen again over it, so that the one goes
// into the other.
constexpr float kIntoTheGlass = 0.3f;
// How long the magnifier takes from the join down into the basin, and the basin to go.
constexpr float kIntoTheBasin = 0.35f, kBasinGoes = 0.4f;
constexpr float kBesideTheLaser = 0.8f;

// The toe in its place on the foot is drawn this much larger than the loose one, in the foot's
// frame; the loose one grows to that size, or shrinks back, in this long.
constexpr float kToeOnTheFoot = 90.f / 84;
constexpr float kToeGrows = 0.15f;

// How long the laser burns a join, and the size of the gold band it leaves there.
constexpr float kBurnSeconds = 1.5f, kSealSize = 1.2f;

// A vein end's open mouth, in the end's own frame.
const Vec3 kMouth{0, -36, 0};

constexpr std::array<std::string_view, kVeins> kLowerEnds{
    "CellDown (1)", "CellDown (2)", "CellDown (3)", "CellDown (4)", "CellMidDown (1)"};
constexpr std::array<std::string_view, kVeins> kUpperEnds{
    "CellTop (1)", "CellTop (2)", "CellTop (3)", "CellTop (4)", "CellMidTop (2)"};

// How long the patient's little smile lasts at a join or a weld.
constexpr float kSmileSeconds = 0.7f;

// The patient, watching the close-up, stays brave while his toe is open: at each join and weld he
// smiles for a moment and a few little hearts rise from his frame, and he is brave again after.
// He keeps his smile once the stitches are in, and laughs once the plaster is on.
void Brighten(ToolControllerScript& tools, Particles* cheers) {
  if (tools.patient) tools.patient->React(kit::Mood::Calm, kSmileSeconds);
  if (cheers) cheers->Play();
}

// 1 to 5, or 0 for a name that is not there.
int VeinOf(const std::array<std::string_view, kVeins>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

}  // namespace

void G4FingerScript::OnUpdate() {
  if (IsHeld()) node().SetLocalRotation({0, 0, 0});
  // Carried at the size it has on the foot, and lying in the dish at the dish's: it grows as it
  // is lifted out and shrinks as it settles back, never on the way.
  const float onTheFoot = kToeOnTheFoot * Across(*foot) / Across(*node().Parent());
  const float want = IsHeld() ? onTheFoot : sizeInTheDish;
  const float size = node().LocalScale().x;
  const float step = std::abs(onTheFoot - sizeInTheDish) * DeltaTime() / kToeGrows;
  const float next = size + std::clamp(want - size, -step, step);
  node().SetLocalScale({next, next, 1});
}

void G4FingerScript::OnContact(Node& other) {
  if (other.tag != "Thumb") return;
  SwitchCollider(other, false);
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  image().SetEnabled(false);
  foot->image().picture = footCutFinger;
  foot->image().SetNativeSize();
  // On the join, well below the banner, which the burst would reach from the toe's tip.
  gameManager->EnableParticle(Vec3{0, -100, -100}, other);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  // Back in its place: it twinkles, and the patient is glad for a moment, while the plaster comes
  // off and the empty dish sinks away.
  if (welcome) welcome->Play();
  if (toolController->patient) toolController->patient->React(kit::Mood::Calm, 1);
  if (plasters) plasters->PeelOff();
  toolController->PutAway(PlastersOff::kSeconds);
  StartRoutine(&G4FingerScript::FinishTool);
  if (crackGlow) StartRoutine(&G4FingerScript::ShowTheCrack);
}

// Once the plaster is off, while the basin goes and comes back with the magnifier, the crack it
// uncovered glows softly twice: it is what is still to mend.
Routine G4FingerScript::ShowTheCrack() {
  co_await Seconds(PlastersOff::kSeconds);
  crackGlow->SetActive(true);
  Image& glow = crackGlow->image();
  glow.CrossFadeAlpha(0, 0);
  constexpr float kSwell = 0.35f;
  for (int pulse = 0; pulse < 2; ++pulse) {
    glow.CrossFadeAlpha(1, kSwell);
    co_await Seconds(kSwell);
    glow.CrossFadeAlpha(0.2f, kSwell);
    co_await Seconds(kSwell);
  }
  glow.CrossFadeAlpha(0, kSwell);
  co_await Seconds(kSwell);
  crackGlow->SetActive(false);
}

Routine G4FingerScript::FinishTool() {
  // Once the dish has sunk away with the plasters in it.
  co_await Seconds(PlastersOff::kSeconds + 0.5f);
  toolController->ToolChange(fingerDish, magnifyingGlass);
}

void G4MagnifyingGlassScript::OnLateUpdate() {
  if (!crackInLens || !join) return;
  const bool looking = glassInHand->IsActive() && glassInHand->image().IsEnabled();
  crackInLens->SetActive(looking);
  if (!looking) return;
  const Node& canvas = *join->Parent();
  const Vec3 lens = canvas.WorldToLocal(glassInHand->LocalToWorld(Vec3{0, kLensAbove, 0}));
  const float off = glm::length(Vec2{lens.x, lens.y} - Vec2{join->LocalPosition()});
  SetAlpha(*crackInLens, std::clamp(1 - (off - kCrackNear) / kCrackFade, 0.f, 1.f));
}

void G4MagnifyingGlassScript::OnContact(Node& other) {
  if (other.tag != "Cut") return;
  SwitchCollider(other, false);
  Freeze();
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  // The lens, which is drawn a little above the handle's end, goes on over the join before the
  // close-up opens from it; it is the foot's now, and the empty basin goes at once.
  LandOn(*zoomPanel->Parent());
  toolController->PutAway(0);
  const Vec3 cut = node().Parent()->WorldToLocal(other.LocalToWorld(Vec3{0, -40, 0}));
  MoveTo(node(), {cut.x, cut.y, node().LocalPosition().z}, Linear(kOntoTheJoin));
  StartRoutine(&G4MagnifyingGlassScript::FinishTool);
}

// The close-up grows out of the lens, which goes only once the close-up has begun to open.
Routine G4MagnifyingGlassScript::FinishTool() {
  co_await Seconds(kOntoTheJoin + kOverTheJoin);
  zoomPanelBG->SetActive(true);
  zoomPanelBG->image().CrossFadeAlpha(0, 0);
  zoomPanelBG->image().CrossFadeAlpha(1, kShadeSeconds);
  zoomPanel->Require<ScaleTweener>().PlayForward();
  zoomPanel->Require<PositionTweener>().PlayForward();
  // He watches the operation bravely, as the toe does, until its stitches are in.
  if (toolController->patient) toolController->patient->SetMood(kit::Mood::Brave);
  HintController::HintEnable(veinRings);
  Sounds().IceBarSound();
  co_await Seconds(0.1f);
  glassInHand->image().SetEnabled(false);
  MoveHome();
  HandOver(*muscleClipper);
}

void G4MagnifyingGlassScript::ShowOverTheJoin() {
  // Shown in its slot first, which it knows from then on, and taken from there to the join before
  // the frame is drawn.
  node().SetActive(true);
  if (crackInLens && sewnInLens) crackInLens->image().picture = sewnInLens;
  Node& stage = *zoomPanel->Parent();
  LandOn(stage);
  const Vec3 onTheJoin = stage.WorldToLocal(join->LocalToWorld(Vec3{0, -kLensAbove, 0}));
  node().SetLocalPosition({onTheJoin.x, onTheJoin.y, 0});
  ShowHeldLook(true);
  glassInHand->image().SetEnabled(true);
}

void G4MagnifyingGlassScript::GoHome() {
  slotPosition = besideTheLaser;
  GlideHome(Linear(kIntoTheBasin));
  // A little smaller beside the laser, so that its ring and handle lie inside the basin's rim.
  ScaleTo(node(), {kBesideTheLaser, kBesideTheLaser, 1}, Linear(kIntoTheBasin));
  ChangeImagesAfter(kIntoTheBasin);
}

void G4MuscleClipperScript::OnContact(Node& other) {
  if (other.tag != "Vein" || isCollidedWith) return;
  const int n = VeinOf(kLowerEnds, other.name);
  if (n == 0) return;
  tempCollider = other;
  HintController::SwitchImage(*hints[n - 1], false);
  veinNo = n;
  Wince();
  HintController::HintEnable(hintsTop[n - 1]);
  HintController::HintDisable(hints);
  Sounds().PullOutObjectsSound();
  isCollidedWith = true;
  SwitchCollider(other, false);
  veinParticle->Play();
  SwitchCollider(*upperVeinsColliders[n], true);
}

void G4MuscleClipperScript::OnEndDrag() {
  if (isCollidedWith) {
    HintController::HintDisable(hintsTop[veinNo - 1]);
    HintController::SwitchImage(*hints[veinNo - 1], true);
    SwitchCollider(*tempCollider, true);
    tempCollider = {};
    SwitchCollider(*muscleClipperInHand, true);
  }
  // An empty clipper has no vein whose target to switch off.
  if (veinNo != 0) SwitchCollider(*upperVeinsColliders[veinNo], false);
  veinNo = 0;
  isCollidedWith = false;
}

void G4MuscleClipperScript::BringOnto(Vec3 mouth) {
  Freeze();
  const Vec3 there = node().Parent()->WorldToLocal(mouth);
  MoveTo(node(), {there.x, there.y, node().LocalPosition().z}, Linear(kOntoTheEnd));
}

void G4MuscleClipperScript::PutDown() {
  Freeze();
  isCollidedWith = false;
  ShowHeldLook(false);
  MoveHome();
}

void VeinStretch::OnLateUpdate() {
  Image& tube = node().image();
  const Node* end = clipper->isCollidedWith ? clipper->tempCollider.get() : nullptr;
  tube.SetEnabled(end != nullptr);
  if (!end) return;
  // From the end's open mouth, which the end's turn points up, to the jaws.
  Node& panel = *node().Parent();
  const Vec3 from = panel.WorldToLocal(end->LocalToWorld(Vec3{0, -34, 0}));
  const Vec3 to = panel.WorldToLocal(jaws->LocalToWorld(Vec3{0, 0, 0}));
  const Vec2 way{to.x - from.x, to.y - from.y};
  const float length = std::hypot(way.x, way.y);
  node().SetLocalPosition({from.x, from.y, 0});
  node().SetLocalRotation({0, 0, glm::degrees(std::atan2(way.y, way.x)) - 90});
  node().SetLocalScale({1, std::max(length, 1.f) / kStretchLength, 1});
}

void G4VeinjointScript::OnTriggerBegin(Node& other) {
  G4MuscleClipperScript& clipper = *muscleClipperScript;
  // Only an end that the clipper holds, and only at its own other end.
  if (other.tag != "MuscleClipper" || !clipper.isCollidedWith) return;
  const int n = clipper.veinNo;
  if (n == 0 || VeinOf(kUpperEnds, node().name) != n) return;
  HintController::SwitchImage(node().ChildAt(0), false);
  SwitchCollider(parentClipper->ChildAt(0), false);
  // The stretched end stays in the tweezers' tips, which bring it onto this end's open mouth.
  clipper.BringOnto(node().LocalToWorld(kMouth));
  veinParticle->Stop();
  Sounds().InjectionInsertSound();
  StartRoutine(&G4VeinjointScript::ToolBackPause);
}

Routine G4VeinjointScript::ToolBackPause() {
  co_await Seconds(G4MuscleClipperScript::kOntoTheEnd);
  // There it snaps on: the pulled end runs on into the joined vein, its open mouth gone.
  G4MuscleClipperScript& clipper = *muscleClipperScript;
  clipper.tempCollider->image().picture = joinedEnd;
  Node& vein = *veins[clipper.veinNo - 1];
  vein.SetLocalScale({1.08f, 1.08f * joinedLength, 1});
  ScaleTo(vein, {1, joinedLength, 1}, {.time = 0.2f, .ease = Ease::OutCubic, .local = true});
  Brighten(*toolController, cheers.get());
  if (hearts) hearts->Joined();
  // Its vein joined, it lies in the basin until the basin takes it away and brings the laser.
  clipper.PutDown();
  co_await Seconds(0.8f - G4MuscleClipperScript::kOntoTheEnd);
  SwitchCollider(parentClipper->ChildAt(0), true);
  co_await Seconds(1);
  toolController->ToolChange(parentClipper, laser);
  laser->tag = kUntagged;
}

void G4LaserScript::OnBeginDrag() {
  HintController::HintGameObjectEnable(veinMarks);
  // Unlit until it burns, whichever look its last pass left it in.
  laserInHand->image().picture = lasers[0];
}

void G4LaserScript::OnLateUpdate() {
  if (weld) weld->SetActive(isEnter && IsHeld());
}

void G4LaserScript::OnEndDrag() {
  HintController::HintGameObjectDisable(veinMarks);
  isEnter = false;
  Sounds().PauseSound();
}

void G4LaserScript::OnContact(Node& other) {
  if (other.tag != "UpperVein") return;
  tempCollider = other;
  isEnter = true;
  StartRoutine(&G4LaserScript::LaserAnimation, Ref(other));
  StartRoutine(&G4LaserScript::Timer, Ref(other));
  Sounds().LaserSound();
}

void G4LaserScript::OnContactEnd(Node& other) {
  if (other.tag != "UpperVein") return;
  isEnter = false;
  tempCollider = {};
  Sounds().PauseSound();
}

Routine G4LaserScript::LaserAnimation(Ref<Node> target) {
  if (!isEnter) {
    laserInHand->image().picture = lasers[0];
    Sounds().PauseSound();
    co_return;
  }
  co_await Seconds(0.1f);
  laserInHand->image().picture = lasers[0];
  co_await Seconds(0.1f);
  laserInHand->image().picture = lasers[1];
  StartRoutine(&G4LaserScript::LaserAnimation, target);
  StartRoutine(&G4LaserScript::Timer, target);
}

Routine G4LaserScript::Timer(Ref<Node> target) {
  co_await Seconds(0.1f);
  if (done_) co_return;
  time -= 0.1f;
  // The weld builds up as the pen burns: its gold band grows and brightens on the join.
  if (Node* seal = target->Descendant("Seal")) {
    const float burnt = std::clamp(1 - time / kBurnSeconds, 0.f, 1.f);
    seal->SetActive(true);
    const float size = kSealSize * (0.4f + 0.6f * burnt);
    seal->SetLocalScale({size, size, 1});
    SetAlpha(*seal, 0.2f + 0.8f * burnt);
  }
  if (time >= 0.19f) co_return;
  // The pass's own target, even if the laser has just slipped off it.
  SwitchCollider(*target, false);
  if (Node* seal = target->Descendant("Seal")) {
    seal->SetActive(true);
    seal->SetLocalScale({kSealSize, kSealSize, 1});
    SetAlpha(*seal, 1);
  }
  Brighten(*toolController, cheers.get());
  if (hearts) hearts->Welded();
  if (count != 0) {
    HintController::SwitchImage(target->ChildAt(0), false);
    target->ChildAt(0).SetActive(false);
    --count;
    Sounds().PauseSound();
    time = 1.5f;
    Freeze();
    GoHomeUnlit();
    imageToMove = {};
    HandOver(*muscleClipper);
    muscleClipper->tag = kUntagged;
    co_return;
  }
  done_ = true;
  // The last vein's ring goes too, before the close-up closes.
  HintController::SwitchImage(target->ChildAt(0), false);
  target->ChildAt(0).SetActive(false);
  Sounds().PauseSound();
  Freeze();
  // To one side of the basin, leaving the other for the magnifier.
  slotPosition = besideTheMagnifier;
  GoHomeUnlit();
  StartRoutine(&G4LaserScript::FinishTool);
}

// Held upright as it goes, it lies down only once it is home in the basin.
void G4LaserScript::GoHomeUnlit() {
  isEnter = false;
  laserInHand->image().picture = lasers[0];
  MoveHome();
  ChangeImagesAfter(homeSeconds);
}

// The close-up shrinks back into the magnifier over the join, and only then the shade lifts from
// the mended toe, whose join keeps its neat seam, so that the close-up is never seen over the
// bright foot. The magnifier then goes home into the basin, where the laser waits, and the basin
// takes the two away and brings the spray.
Routine G4LaserScript::FinishTool() {
  co_await Seconds(0.5f);
  zoomPanel->Require<ScaleTweener>().PlayReverse();
  zoomPanel->Require<PositionTweener>().PlayReverse();
  co_await Seconds(kIntoTheGlass);
  magnifier->ShowOverTheJoin();
  co_await Seconds(kLensSeconds - kIntoTheGlass);
  zoomPanel->SetActive(false);
  // Sewn, the toe is mended and smiles, and so does he, until the plaster makes him laugh: only
  // once the close-up has closed, never beside its open cut.
  foot->image().picture = footSewn;
  if (toolController->patient) toolController->patient->SetMood(kit::Mood::Calm);
  zoomPanelBG->image().CrossFadeAlpha(0, kShadeSeconds);
  co_await Seconds(kShadeSeconds);
  zoomPanelBG->SetActive(false);
  magnifier->GoHome();
  co_await Seconds(kIntoTheBasin + kRestsInTheBasin);
  toolController->ToolChange(magnifier->node(), spray);
  // Gone with the basin, it does not come back with the spray.
  co_await Seconds(kBasinGoes);
  node().SetActive(false);
}

void G4SprayScript::OnContact(Node& other) {
  if (other.tag != "Foot") return;
  SwitchCollider(other, false);
  Freeze();
  node().Require<RotationTweener>().PlayForward();
  // Beside the big toe, whose stitches the mist reaches.
  MoveTo(node(), besideTheToe, Linear(kHomeSeconds));
  StartRoutine(&G4SprayScript::SprayAnimation);
}

Routine G4SprayScript::SprayAnimation() {
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  co_await Seconds(0.5f);
  for (int burst = 0; burst < 2; ++burst) {
    StartRoutine(&G4SprayScript::NozzleAnimation);
    sprayParticle->Play();
    Sounds().SpraySound();
    // Each burst lays on half of the plaster: it spreads out from the middle of the mist on the
    // join, and sets solid with the second.
    if (burst == 0) {
      plaster->SetActive(true);
      plaster->image().CrossFadeAlpha(0, 0);
      plaster->SetLocalScale({0.3f, 0.3f, 1});
    }
    plaster->image().CrossFadeAlpha(burst == 0 ? 0.5f : 1.f, 0.8f);
    ScaleTo(*plaster, burst == 0 ? Vec3{0.7f, 0.7f, 1} : Vec3{1, 1, 1},
            {.time = 0.8f, .ease = Ease::OutCubic, .local = true});
    co_await Seconds(1);
  }
  // The plaster is on: the patient brightens at once, not only when the popup comes.
  if (face) face->SetMood(kit::Mood::Happy);
  gameManager->EnableParticle(Vec3{join.x, join.y, -100});
  Sounds().FinishParticlesSound(Sounds()._happyString);
  // No mist comes out on the way home, straight down to the basin, clear of the patient's portrait;
  // once in it, it goes away with the basin.
  sprayParticle->Stop();
  Freeze();
  node().Require<RotationTweener>().PlayReverse();
  co_await Seconds(0.2f);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  toolController->PutAway(kHomeSeconds);
  co_await Seconds(0.3f);
  SwitchTrigger(true);
  StartRoutine(&G4SprayScript::FinishTool);
}

Routine G4SprayScript::NozzleAnimation() {
  auto& press = cap->Require<PositionTweener>();
  press.PlayForward();
  co_await Seconds(0.5f);
  press.PlayReverse();
  co_await Seconds(0.5f);
}

// The used spray sinks into the basin with the tray, so that it does not wait there for the popup.
Routine G4SprayScript::FinishTool() {
  Freeze();
  Mark(5);
  toolController->TrayReverseAnimation();
  co_await Seconds(1);
  levelCompletePopUp->LastPopUpScaleUp();
  SelectionScript::RemovePreviousPatient();
}

}  // namespace foot
