#pragma once

#include "foot/shell/surgery_tool.h"
#include "kit/patient_face.h"

namespace foot {

// On the toe's dish: once the dish has come up in the basin, the loose big toe wiggles on the foot,
// which makes the patient gasp, then hops off, over to the dish, and lies down on its cushion. As
// it lifts off, a plaster pops onto the foot's clean end. On the cushion it rests and gets better,
// its tear drying and its face calming under twinkles, and only then may it be taken.
class ToeHop final : public Component {
 public:
  Ref<Node> foot;
  Picture footWithoutToe;
  Ref<Node> hopper;      // the toe that hops, a picture of its own over the basin
  Ref<SurgeryTool> toe;  // the toe in the dish, which the child puts back
  Vec3 onTheFoot;        // where the hopper starts, in its parent, and its turn there
  float turnOnTheFoot = 0;
  Ref<kit::PatientFace> face;  // the patient, surprised while the toe wiggles and hops
  Ref<Particles> twinkles;     // over the toe, as it rests on the cushion
  Ref<Node> endPlaster;        // hidden; pops onto the foot's end, with its sparkles
  Ref<Particles> plasterPop;
  Ref<Node> restedLook;  // the toe's calm look, a child of the toe, faded in over its sore one
  Picture rested;        // which the toe then keeps

  static constexpr float kRestSeconds = 1;  // on the cushion, before it may be taken

 private:
  void OnEnable() override;
  Routine Hop();
  Routine PopThePlasterOn();
  Routine Rest();
  bool hopped_ = false;
};

// The two halves of the toe's plaster, a picture in the toe's dish: as the toe goes back on, they
// come loose on the join and fade away there, before the empty dish sinks away. Nothing carries
// them, so they never cross the sole.
class PlastersOff final : public Component {
 public:
  Ref<Node> join;        // where they lie on the foot
  Ref<Node> endPlaster;  // the foot's end's plaster, whose place they take

  void PeelOff();
  // Loose on the toe, and faded.
  static constexpr float kLift = 0.25f, kFade = 0.5f;
  // From the toe's touch to the plasters gone.
  static constexpr float kSeconds = kLift + kFade + 0.15f;

 private:
  Routine Drop();
};

}  // namespace foot
