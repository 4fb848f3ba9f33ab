/*
 * Carries a tray tool from its slot to the patient and back, through begin, drag and end handlers
 * in three variants that share PickUp, SendHome and LetGoOfIt. A begin handler records the start
 * position, marks the tool as held and turns its hint on through the manager. Drag handlers act
 * only while the tool is held and not frozen. An end handler glides an unfrozen tool home and
 * hides its hint, then clears the held mark in either case. Slots, sizes and hints are chosen by
 * node name, except in OwnDrag, which reads them from its own fields.
 */
#include "general_hospital/items_drag.h"

#include "general_hospital/head_surgery_game_manager.h"

namespace general_hospital {
namespace {

constexpr float kHomeSeconds = 0.25f;
constexpr float kRestScale = 0.5f;

// Local position within the tray; a name that is not listed rests at the origin.
Vec3 SlotOf(std::string_view name) {
  if (name == "Spray1") return {0, 21, 0};
  if (name == "Plier") return {0, 23, 0};
  if (name == "Tube") return {0, 37, 0};
  if (name == "KneeTube") return kKneeTubeSlot;
  return {0, 0, 0};
}

// The negative x mirrors "Tube" without changing its size.
Vec3 HeldScaleOf(std::string_view name) {
  if (name == "Spray1" || name == "KneeTube") return Uniform(0.8f);
  if (name == "Tube") return {-0.8f, 0.8f, 0.8f};
  // Wider than the swollen lobe it cools.
  if (name == "EarIce") return Uniform(0.8f);
  // No bigger than the eye whose lid they wipe.
  if (name == "CottonEye" || name == "TissueEye") return Uniform(0.8f);
  return Uniform(1);
}

// `first` and `last` are both included: 6 to 8 is three hints.
struct HintGroup {
  std::string_view tool;
  int first, last;
  bool wholeObjects;  // or else only their images
};

constexpr std::array<HintGroup, 9> kHintGroups{{
    {"Tweezer", 6, 8, true},
    {"Laser", 9, 12, true},
    {"FingerTweezer", 18, 24, true},
    {"CottonFinger1", 18, 24, false},
    {"Injection", 26, 30, false},
    {"ArmTweezer", 31, 35, true},
    {"ArmCotton", 31, 35, false},
    {"EarInjection", 0, 1, false},
    {"TissueEar", 6, 8, false},
}};

}  // namespace

// The whole name must match, which is why "Spray" and "Spray1" are both listed.
bool IsHintedName(std::string_view name) {
  constexpr std::array<std::string_view, 18> kHinted{
      "Cotton1", "Spray1",       "Plier",        "Tissue1",      "Bandage",    "TissueEye",
      "Tweezer", "CottonEye",    "CottonFinger", "TissueFinger", "KneeCotton", "Ice",
      "Tube",    "StitchNeedle", "Laser",        "Spray",        "EarIce",     "KneeTube"};
  return std::ranges::find(kHinted, name) != kHinted.end();
}

void ItemsDrag::OnCreate() {
  shell::DragTool::OnCreate();
  // A manager that is already set is kept; the search only fills an empty reference.
  if (!_HeadSurgeryGameManager) _HeadSurgeryGameManager = Find<HeadSurgeryGameManager>();
}

// Its tile stays where it is, empty, while the tool is in the hand.
void ItemsDrag::PickUp() {
  SetPulse(false);
  // Taken before the pointer moves the tool, since the knee's cotton and ice steps later send it
  // back to this position.
  ItemPos = node().LocalPosition();
  // This reference doubles as the held flag that IsHolding reads.
  imageToMove = node();
  TakeUp();
}

// The slot is stored before the glide starts, as the glide is given no destination.
// KneeNeedleCollsion also measures from it whether the deck is away. An empty `scale` leaves the
// size as it is.
void ItemsDrag::SendHome(Vec3 slot, std::optional<Vec3> scale) {
  // Straight back into its tile, which has waited for it.
  slotPosition = slot;
  if (scale) node().SetLocalScale(*scale);
  GlideHome({.time = kHomeSeconds, .ease = Ease::Linear});
  SetPulse(true);
}

void ItemsDrag::BeginDrag(int x) {
  if (IsFrozen() || IsHolding()) return;
  PickUp();
  if (IsHintedName(node().name)) _HeadSurgeryGameManager->ShowHint(x, true);
}

void ItemsDrag::Drag() {
  // A step may freeze the tool in mid-drag and move it itself, as KneeTubeCollision does; from
  // then on the pointer must not pull at it.
  if (IsFrozen() || !IsHolding()) return;
  node().SetLocalScale(HeldScaleOf(node().name));
  FollowPointer();
}

void ItemsDrag::EndDrag(int x) {
  if (!IsFrozen() && IsHolding()) {
    // "KneeTube", for example, is held at 0.8 and goes back to (58, -40, 0) at 0.5.
    SendHome(SlotOf(node().name), Uniform(kRestScale));
    if (IsHintedName(node().name)) _HeadSurgeryGameManager->ShowHint(x, false);
  }
  // Runs for a frozen tool too, or it would still count as held and refuse the next drag.
  LetGoOfIt();
}

// A tool that a step has frozen while it was held stays where the step puts it.
void ItemsDrag::LetGoOfIt() {
  LetGo();
  imageToMove = {};
}

void ItemsDrag::DropperBeginDrag(int x) {
  if (IsFrozen() || IsHolding()) return;
  PickUp();
  _HeadSurgeryGameManager->ShowHint(x, true);
}

void ItemsDrag::DropperEndDrag(int x) {
  if (!IsFrozen() && IsHolding()) {
    SendHome({0, 47, 0}, {});
    _HeadSurgeryGameManager->ShowHint(x, false);
  }
  LetGoOfIt();
}

void ItemsDrag::CottonBeginDrag(int x) {
  if (IsFrozen() || IsHolding()) return;
  // The jar stays in the tray, which stays with it.
  ItemPos = node().LocalPosition();
  imageToMove = node();
  TakeUp();
  _HeadSurgeryGameManager->ShowHint(x, true);
}

void ItemsDrag::CottonBudDrag() {
  if (IsFrozen() || !IsHolding()) return;
  cottonBudStatic->SetActive(true);
  node().image().picture = cottonBud;
  node().image().SetNativeSize();
  SetPulse(false);
  FollowPointer();
}

// Also called by the bud's step when it is done, to take the bud out of the player's hand.
void ItemsDrag::CottonBudEndDrag(int x) {
  // Once the step has ended the drag, the player's own release finds nothing held and does not
  // send the bud home twice.
  if (!IsFrozen() && IsHolding()) {
    SendHome({0, 27, 0}, {});
    _HeadSurgeryGameManager->ShowHint(x, false);
    StartRoutine(&ItemsDrag::EarBudJarActive);
  }
  LetGoOfIt();
}

Routine ItemsDrag::EarBudJarActive() {
  // Longer than the 0.25 second glide, so the single bud is back in its slot before it turns into
  // the jar again.
  co_await Seconds(0.5f);
  node().image().picture = jar;
  node().image().SetNativeSize();
  cottonBudStatic->SetActive(false);
  SetPulse(true);
}

void ItemsDrag::TubeEndDrag(int x) {
  if (!IsFrozen() && IsHolding()) {
    SendHome(kMirroredTubeSlot, Vec3{-0.5f, 0.5f, 0.5f});
    _HeadSurgeryGameManager->ShowHint(x, false);
  }
  LetGoOfIt();
}

void ItemsDrag::LipsCottonDrag() {
  if (!IsFrozen() && IsHolding()) FollowPointer();
}

void ItemsDrag::LipsCottonEndDrag(int x) {
  if (!IsFrozen() && IsHolding()) {
    SendHome({0, 0, 0}, {});
    _HeadSurgeryGameManager->ShowHint(x, false);
  }
  LetGoOfIt();
}

void OwnDrag::BeginDrag(int x) {
  if (IsFrozen() || IsHolding()) return;
  PickUp();
  ShowHints(x, true);
}

void OwnDrag::Drag() {
  if (IsFrozen() || !IsHolding()) return;
  // Only x changes sign: a `heldScale` of 0.8 gives (-0.8, 0.8, 0.8) when mirrored. The uniform
  // scale on release undoes it.
  node().SetLocalScale({heldMirrored ? -heldScale : heldScale, heldScale, heldScale});
  if (heldTurn != 0) node().SetLocalRotation({0, 0, heldTurn});
  FollowPointer();
}

void OwnDrag::EndDrag(int x) {
  if (!IsFrozen() && IsHolding()) {
    SendHome(slot, Uniform(releasedScale));
    if (heldTurn != 0) node().SetLocalRotation({0, 0, 0});
    ShowHints(x, false);
  }
  LetGoOfIt();
}

// With either list filled, `x` is ignored. Whole objects go through the manager's ShowHint, while
// for images only the Image component is switched and the node's active state is left alone.
void OwnDrag::ShowHints(int x, bool shown) {
  if (hintImages.empty() && hintObjects.empty()) {
    _HeadSurgeryGameManager->ShowHint(x, shown);
    return;
  }
  for (const int hint : hintObjects) _HeadSurgeryGameManager->ShowHint(hint, shown);
  for (const int hint : hintImages) {
    if (Image* image = _HeadSurgeryGameManager->hints.at(hint)->Get<Image>())
      image->SetEnabled(shown);
  }
}

void ItemsDrag1::BeginDrag() {
  if (IsFrozen() || IsHolding()) return;
  PickUp();
  ShowHintGroup(true);
}

void ItemsDrag1::Drag() {
  if (IsFrozen() || !IsHolding()) return;
  node().SetLocalScale(Uniform(1));
  FollowPointer();
}

void ItemsDrag1::EndDrag() {
  if (!IsFrozen() && IsHolding()) {
    // The group is found by the tool's name, so no index is passed in as it is for the other
    // tools.
    ShowHintGroup(false);
    const bool syringe = node().name == "Injection" || node().name == "EarInjection";
    SendHome(syringe ? Vec3{0, 50, 0} : Vec3{0, 0, 0}, Uniform(syringe ? 0.8f : kRestScale));
  }
  LetGoOfIt();
}

void ItemsDrag1::ShowHintGroup(bool shown) {
  const auto group = std::ranges::find(kHintGroups, node().name, &HintGroup::tool);
  // A tool without a group is still carried, just with no hints.
  if (group == kHintGroups.end()) return;
  for (int i = group->first; i <= group->last; ++i) {
    Node& hint = *_HeadSurgeryGameManager->hints.at(i);
    if (group->wholeObjects) {
      hint.SetActive(shown);
    } else if (Image* image = hint.Get<Image>()) {
      image->SetEnabled(shown);
    }
  }
}

}  // namespace general_hospital
