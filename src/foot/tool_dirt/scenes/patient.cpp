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
// Worried until she is mended (calm, at the spa), and smiling only once the popup is on its way:
// never a smile while anything is left to mend, on either leg.
class LegPatientFace final : public Component, public Expressions {
 public:
  LegPatientFace(kit::PatientFace& face, bool relaxed)
      : face_(face), waiting_(relaxed ? kit::Mood::Calm : kit::Mood::Worried) {}
  // A step that goes well changes nothing yet: the patient smiles only once she is mended.
  void Happy() override {}
  void Normal() override {
    if (!cheered_) face_->SetMood(waiting_);
  }
  // A wince, not tears: pain here is a rub, a wipe or a prick.
  void Pain() override {
    if (!gentleTouch && !cheered_) face_->SetMood(waiting_);
  }

 private:
  void OnUpdate() override {
    if (!popup_) {
      if (auto* popup = Find<LastPopup>()) popup_ = *popup;
    }
    if (laughs_) return;
    const bool clean = !FindNodeWhere([](Node& node) {
      const Collider* trigger = node.Get<Collider>();
      return node.Get<ToolDirtSupportScript>() && node.IsActive() && trigger &&
             trigger->IsEnabled();
    });
    // The last leg mended and its last tool's work seen through, she laughs a beat later.
    mendedFor_ = clean && OnLastLeg() ? mendedFor_ + DeltaTime() : 0;
    if (Mended() || mendedFor_ >= kBeat) {
      face_->SetMood(kit::Mood::Happy);
      laughs_ = cheered_ = true;
      return;
    }
    if (clean == cheered_) return;
    cheered_ = clean;
    face_->SetMood(waiting_);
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
  Ref<kit::PatientFace> face_;
  kit::Mood waiting_;
  Ref<LastPopup> popup_;
  bool cheered_ = false;
  bool laughs_ = false;
  float mendedFor_ = 0;
};

}  // namespace

int SkinOf(int patient) { return kSkins.at(patient); }

Node& AddPatient(Node& parent, int patient, bool relaxed) {
  Node& root = parent.Child("Patient");
  root.Add<SlideCharacter>();
  auto& manager = root.Add<GamePlayManager>();
  manager.ch_no = patient;
  Node& window = AddPortraitFrame(root);
  // Small enough to stand clear of the pillow at the top of the leg.
  window.Parent()->Scaled(0.78f);
  for (int i = 0; i < std::ssize(kSkins); ++i) {
    Node& variant =
        PatientInFrame(window, kSkins[i], relaxed ? kit::Mood::Calm : kit::Mood::Worried);
    auto& face = variant.Require<kit::PatientFace>();
    face.blinks = false;
    variant.Add<LegPatientFace>(face, relaxed);
    // The eyes blink by themselves, with the kit's closed lids.
    Image& lids = face.lids();
    lids.picture = kit::ClosedLids(kSkins[i]);
    lids.SetEnabled(false);
    lids.node().Add<EyeBlinkCanvas>().imgOfEyeBlink = lids;
    manager.characters.emplace_back(variant);
    if (i != patient) variant.Hidden();
  }
  manager.currentCharacter = manager.characters[patient];
  return root;
}

}  // namespace foot::tool_dirt
