#include "foot/tool_dirt/scenes/patient.h"

#include "foot/shell/last_popup.h"
#include "foot/shell/scenes/portrait.h"
#include "foot/tool_dirt/legs.h"
#include "foot/tool_dirt/shell_pieces.h"
#include "foot/tool_dirt/support.h"
#include "foot/tool_dirt/xray.h"
#include "kit/kit.h"

namespace foot::tool_dirt {
namespace {

// The kit's children who play the two women and the two men.
constexpr std::array<int, 4> kSkins{1, 3, 2, 4};

// A face that answers the manager's "Happy", "Normal" and "Pain".
// Worried while something on the leg in view is left to mend (calm, at the spa). A leg left clean
// eases her face, once the last tool on it has lifted off, until the other comes with its own; she
// laughs only once the last leg is mended, a beat after its last tool is done.
class LegPatientFace final : public Component, public Expressions {
 public:
  LegPatientFace(kit::PatientFace& face, bool relaxed, EyeBlinkCanvas& blink)
      : face_(face),
        blink_(blink),
        waiting_(relaxed ? kit::Mood::Calm : kit::Mood::Worried),
        shown_(waiting_) {
    blink.shutsFully = shown_ != kit::Mood::Worried;
  }
  // A step that goes well shows in her face as what it mended goes, not before.
  void Happy() override {}
  void Normal() override {}
  // A wince, not tears: pain here is a rub, a wipe or a prick, and her face keeps to the leg.
  void Pain() override {}

 private:
  void OnUpdate() override {
    if (!popup_) {
      if (auto* popup = Find<LastPopup>()) popup_ = *popup;
    }
    if (laughs_) return;
    const int left = LeftToMend();
    const bool clean = left == 0;
    // The last leg mended and its last tool's work seen through, she laughs a beat later.
    mendedFor_ = clean && OnLastLeg() ? mendedFor_ + DeltaTime() : 0;
    if (Mended() || mendedFor_ >= kBeat) {
      face_->SetMood(kit::Mood::Happy);
      blink_->shutsFully = true;
      laughs_ = true;
      return;
    }
    // Eased only once nothing on the leg in view is left to mend and the tool that mended the last
    // of it has lifted off: while anything is still wrong, she stays as she waits.
    const bool eased = clean && EveryToolAtRest() && !BoardOpen();
    const kit::Mood mood = eased ? kit::Mood::Calm : waiting_;
    if (mood == shown_) return;
    shown_ = mood;
    face_->SetMood(mood);
    // A worried face's blink only droops its lids.
    blink_->shutsFully = mood != kit::Mood::Worried;
  }
  // What is still to be treated on the leg in view.
  static int LeftToMend() {
    int left = 0;
    FindNodeWhere([&](Node& node) {
      const Collider* trigger = node.Get<Collider>();
      if (node.Get<ToolDirtSupportScript>() && trigger && trigger->IsEnabled()) ++left;
      return false;
    });
    return left;
  }
  // A step has visibly finished once its tool has lifted off the leg: on its way home, sliding
  // away with its tile, or lying in it. A tool left standing on the leg or the board, as the
  // bone tweezers between two pieces are, is still at work.
  static bool EveryToolAtRest() {
    for (const MoveTool_Controller* tool : FindAll<MoveTool_Controller>()) {
      if (!tool->node().IsActive() || tool->isMovingBack || tool->IsSliding()) continue;
      if (tool->isBegin || tool->isOnDirt) return false;
      if (tool->slot && tool->node().Parent() != tool->slot.get()) return false;
      const Vec3 off = tool->node().LocalPosition() - tool->slotPosition;
      if (std::hypot(off.x, off.y) > kAtHome) return false;
    }
    return true;
  }
  // A broken bone on the leg in view is not mended until the board closes over it: through the
  // scan that finds the break, and while a hole, a bent half or a loose screw is left, her face
  // stays worried. One still waiting on the other leg does not keep her from easing once the leg in
  // view is clean.
  static bool BoardOpen() {
    const auto* board = Find<BoneBreakPanelScript>();
    if (board && board->node().IsActive()) return true;
    const auto& legs = ManagerLegsSwipe::_instance;
    if (!legs) return false;
    for (const Ref<Node>& leg : {legs->leftLeg, legs->rightLeg}) {
      if (!leg || !leg->IsActive()) continue;
      for (int i = 0; i < leg->ChildCount(); ++i) {
        const Node& mark = leg->ChildAt(i);
        const Collider* trigger = mark.tag == "Break" ? mark.Get<Collider>() : nullptr;
        if (trigger && trigger->IsEnabled()) return true;
      }
    }
    return false;
  }
  bool Mended() const { return popup_ && popup_->IsComing(); }
  static bool OnLastLeg() {
    const auto& legs = ManagerLegsSwipe::_instance;
    if (!legs || legs->changes == 0 || legs->moving) return false;
    // The board of a bone still shows while it closes over the mended bone.
    const auto* board = Find<BoneBreakPanelScript>();
    if (board && board->node().IsActive()) return false;
    // No tool is still at work on it; one on its way home has done its work.
    for (const MoveTool_Controller* tool : FindAll<MoveTool_Controller>()) {
      if (!tool->node().IsActive() || tool->isMovingBack) continue;
      if (tool->isOnDirt || tool->IsWorking()) return false;
    }
    return true;
  }

  static constexpr float kBeat = 0.5f;
  // How near its place in the tray a tool lies when it is home.
  static constexpr float kAtHome = 40;
  Ref<kit::PatientFace> face_;
  Ref<EyeBlinkCanvas> blink_;
  kit::Mood waiting_;
  kit::Mood shown_;
  Ref<LastPopup> popup_;
  bool laughs_ = false;
  float mendedFor_ = 0;
};

// While the legs change, the patient's frame, whole and drawn over the legs, hops across the top of
// the screen to the other corner along with the going leg, which slides away to the side she is
// going to, just behind it, never over it; it waits there for the coming leg, which slides in from
// the other side.
class CrossesClearOfTheLegs final : public Component {
 public:
  Ref<Node> patient;
  Ref<Node> legs;

 private:
  void OnLateUpdate() override {
    const float x = patient->LocalPosition().x;
    if (side_ == 0) side_ = std::abs(x);
    if (side_ <= 0) return;
    const auto& manager = ManagerLegsSwipe::_instance;
    const bool changing = manager && manager->moving;
    if (changing && !std::exchange(held_, true)) {
      from_ = x < 0 ? -side_ : side_;
      patient->SetSiblingIndex(legs->SiblingIndex());
    }
    if (!held_) return;
    const float scale = patient->LocalScale().x;
    // It goes along with the going leg, just behind it, and is in the other corner before the
    // coming one is in.
    const float going = std::min(1.f, (changing ? manager->swapShare : 1.f) / kCrossing);
    const float at = glm::mix(from_, -from_, Eased(Ease::InOutQuad, going));
    const float hop = kHop * 4 * going * (1 - going);
    node().SetLocalPosition({(at - x) / scale, hop / scale, 0});
    // Once the change is over, kept in the far corner until the patient's own slide is there too.
    if (changing || std::abs(at - x) > 0.5f) return;
    node().SetLocalPosition({0, 0, 0});
    held_ = false;
    // Back under the legs, which never come near it in its corner.
    if (patient->SiblingIndex() > legs->SiblingIndex())
      patient->SetSiblingIndex(legs->SiblingIndex());
  }

  // How high it hops, half way across, over the empty room between the two legs.
  static constexpr float kHop = 50;
  // The share of the change over which it crosses: a little more than the going leg's slide, so
  // that it stays behind that leg, which gathers speed, and lands while the coming one settles.
  static constexpr float kCrossing = 0.725f;
  float side_ = 0, from_ = 0;
  bool held_ = false;
};

// Once the level-complete card is coming, with her laughing on it, her frame above the leg fades
// away under its shade, so that no part of it is seen beside the card.
class GoesAsTheCardComes final : public Component {
 private:
  void OnLateUpdate() override {
    if (!popup_) {
      if (auto* popup = Find<LastPopup>()) popup_ = *popup;
    }
    if (!popup_ || !popup_->IsComing()) return;
    // The card comes a while after it is on its way.
    since_ += DeltaTime();
    if (since_ < kCardComes) return;
    if (auto* look = node().Get<CanvasGroup>()) {
      look->alpha = std::max(0.f, look->alpha - DeltaTime() / kFade);
    }
  }
  static constexpr float kCardComes = 1.2f;
  static constexpr float kFade = 0.3f;
  float since_ = 0;
  Ref<LastPopup> popup_;
};

}  // namespace

void CrossClearOfTheLegs(Node& patient, Node& legs) {
  Node& frame = patient.ChildAt(0);
  auto& crosses = frame.Add<CrossesClearOfTheLegs>();
  crosses.patient = patient;
  crosses.legs = legs;
  frame.Add<CanvasGroup>(1.f);
  frame.Add<GoesAsTheCardComes>();
}

int SkinOf(int patient) { return kSkins.at(patient); }

Node& AddPatient(Node& parent, int patient, bool relaxed) {
  Node& root = parent.Child("Patient");
  root.Add<SlideCharacter>();
  auto& manager = root.Add<GamePlayManager>();
  manager.ch_no = patient;
  Node& window = AddPortraitFrame(root);
  // Small enough to stand clear of the bed and of the pillow at the top of the leg.
  window.Parent()->Scaled(0.72f);
  for (int i = 0; i < std::ssize(kSkins); ++i) {
    Node& variant =
        PatientInFrame(window, kSkins[i], relaxed ? kit::Mood::Calm : kit::Mood::Worried);
    auto& face = variant.Require<kit::PatientFace>();
    face.blinks = false;
    // The eyes blink by themselves, with the kit's closed lids.
    Image& lids = face.lids();
    lids.picture = kit::ClosedLids(kSkins[i]);
    lids.SetEnabled(false);
    auto& blink = lids.node().Add<EyeBlinkCanvas>();
    blink.imgOfEyeBlink = lids;
    blink.halfLids = kit::HalfClosedLids(kSkins[i]);
    blink.closedLids = lids.picture;
    variant.Add<LegPatientFace>(face, relaxed, blink);
    manager.characters.emplace_back(variant);
    if (i != patient) variant.Hidden();
  }
  manager.currentCharacter = manager.characters[patient];
  return root;
}

}  // namespace foot::tool_dirt
