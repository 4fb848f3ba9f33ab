#pragma once

#include "foot/shell/surgery_tool.h"
#include "kit/patient_face.h"

namespace foot {

// How large a node is drawn on the screen: the length of its frame's unit across.
inline float Across(const Node& node) {
  return glm::length(node.LocalToWorld(Vec3{1, 0, 0}) - node.LocalToWorld(Vec3{0, 0, 0}));
}

// On the toe's dish: once the dish has come up in the basin, a soft glow wells up round the sore
// big toe on the foot, which calms it; the toe gives a happy little wiggle, rises out of the glow
// and floats down in an arc onto the dish's cushion, at the size it has on the foot until it
// settles there. The glow stays on the foot's clean end, where a plaster forms in it once the toe
// is away. On the cushion the toe rests under twinkles, and only then may it be taken.
class ToeHop final : public Component {
 public:
  Ref<Node> foot;
  Picture footWithoutToe;
  Ref<Node> hopper;      // the toe that floats, with its glow, over the basin
  Ref<SurgeryTool> toe;  // the toe in the dish, which the child puts back
  Vec3 onTheFoot;        // where the hopper starts, in its parent, and its turn there
  float turnOnTheFoot = 0;
  Ref<kit::PatientFace> face;  // the patient, who watches in wonder
  Ref<Node> glow;              // on the foot, round the toe and then its clean end
  Vec3 onTheEnd;               // where the glow settles, on the foot's end
  Ref<Particles> twinkles;     // over the toe, as it rests on the cushion
  Ref<Node> endPlaster;        // hidden; forms on the foot's end in the glow, with its sparkles
  Ref<Particles> plasterPop;

  // The glow wells up, the toe wiggles, rises, and floats to the dish.
  static constexpr float kGlow = 0.25f, kWiggle = 0.25f, kRise = 0.3f, kFloat = 0.8f;
  // On the cushion, before it may be taken.
  static constexpr float kRestSeconds = 0.5f;

 private:
  void OnEnable() override;
  Routine Hop();
  Routine Float(Vec3 from, Vec3 to, float own, float size);
  Routine PutThePlasterOn();
  Routine Rest();
  bool hopped_ = false;
};

// The foot's end's plaster as the toe goes back on: it peels off at once, turning up at a corner,
// and floats away past the toe's side, fading as it goes, so that it hardly lies over the toe's
// face and the seam shows only once it has been taken off. It never crosses the sole.
class PlastersOff final : public Component {
 public:
  Ref<Node> join;        // where it lies on the foot
  Ref<Node> endPlaster;  // the foot's end's plaster, whose place it takes

  void PeelOff();
  // Peeled up at its corner, and floated off and faded.
  static constexpr float kLift = 0.1f, kFade = 0.4f;
  // From the toe's touch to the plaster gone.
  static constexpr float kSeconds = kLift + kFade + 0.15f;

 private:
  Routine Drop();
};

}  // namespace foot
