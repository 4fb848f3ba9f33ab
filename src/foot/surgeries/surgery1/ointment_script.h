#pragma once

#include "foot/shell/surgery_tool.h"
#include "foot/surgeries/common/removable_cap.h"

namespace foot {

// The ointment jar: it tips over a pin cut and dabs cream into it. Two cuts, one at a time; the
// lid comes off while it is used.
class OintmentScript final : public SurgeryTool {
 public:
  OintmentScript();

  std::array<Picture, 2> ointmentImages;  // open, closed
  Ref<RemovableCap> cap;
  std::vector<Ref<Image>> medicine;  // hidden when the jar first starts
  int count = 0;
  Ref<Node> bloodSucker;  // the next tool
  Ref<Particles> medicineParticle;
  Ref<Node> tempParent;

 private:
  void OnStart() override;
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  Routine ParticleAnim(Ref<Node> other, Ref<Node> obj);
  Routine OintmentFadingOut(Ref<Node> img, Ref<Node> obj);
  Routine TagChange();
};

}  // namespace foot
