#include "kit/kit.h"
#include "minigames/hyper/camera_shaker.h"
#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/scenes/parts.h"

namespace hyper {
namespace {

constexpr Vec2 kWindow{150, 170};
constexpr float kPatientInFrame = 0.3f;

using kit::Mood;

// The patient's face while she is cared for: worried while anything is left to treat; she winces
// as a splinter or a pin comes out and while a pimple is squeezed, and is glad as soon as the last
// tool has done its work.
class PatientMood final : public Component {
 public:
  Ref<kit::PatientFace> face;
  Ref<CameraShaker> shaker;
  Ref<Twizer> tweezer;

 private:
  void OnEnable() override {
    listening_ = MoveMe::CallNextTool().Add(*this, &PatientMood::ToolDone);
  }
  void OnDisable() override { MoveMe::CallNextTool().Remove(listening_); }

  // The hand hands over in the same frame, so the last tool in play may be the one just come:
  // she is glad only once it has done its work too.
  void ToolDone() {
    const LevelFlow* flow = LevelFlow::Running();
    if (!flow || !flow->LastToolInPlay()) return;
    Node* tool = flow->ToolInPlay();
    const MoveMe* holder = tool ? HolderOf(*tool) : nullptr;
    if (!holder || holder->HandedOver()) face->SetMood(Mood::Happy);
  }

  void OnUpdate() override {
    const LevelFlow* flow = LevelFlow::Running();
    if (flow && flow->HasEnded()) {
      if (face->ShownMood() != Mood::Happy) face->SetMood(Mood::Happy);
      return;
    }
    const bool shaking = shaker && shaker->ToShake;
    if (shaking && !shook_) face->React(Mood::Ouch, 0.9f);
    shook_ = shaking;
    const bool squeezed =
        tweezer && tweezer->Collition_Stayed && PointerHeld() && flow && flow->toolCanWork;
    if (squeezed && face->ShownMood() != Mood::Ouch) face->React(Mood::Ouch, 0.4f);
  }

  Event::Listener listening_ = 0;
  bool shook_ = false;
};

}  // namespace

void AddPatientPortrait(Node& bar, int patient, CameraShaker& shaker, Twizer* tweezer) {
  // On the wall at the right, below the bar and clear of the patient's part that the pictures
  // show.
  Node& frame = bar.Child("PatientFrame").At(262, 300).Scaled(0.8f);
  frame.Sprite("Back", Art("portrait_back"));
  Node& window = frame.Child("Window");
  window.Add<RectMask>(kWindow, Vec2{0, 0});
  Node& child = kit::Patient(window, patient, {.mood = Mood::Worried, .blanket = false})
                    .At(0, 6)
                    .Scaled(kPatientInFrame);
  frame.Sprite("Rim", Art("portrait_rim"));
  auto& mood = frame.Add<PatientMood>();
  mood.face = child.Require<kit::PatientFace>();
  mood.shaker = Ref(shaker);
  if (tweezer) mood.tweezer = Ref(*tweezer);
}

}  // namespace hyper
