#pragma once

#include "minigames/hyper/care_tool.h"

namespace hyper {

// The tweezers: they take hold of a pimple and, while the finger stays down, squeeze it until it
// pops. The holder stays behind while its picture sits on the pimple.
class Twizer final : public CareTool {
 public:
  Ref<Node> Pimple, PimpleParent;
  Vec3 PumpSize{0.1f, 0.1f, 0};
  float TimeToPump = 0.15f;
  Vec3 MaxPimpleSize{1.6f, 1.6f, 1};
  Ref<Node> TwizerParent;
  Ref<Node> TwizerImage;
  Vec3 Twizer_Rotation_Vector{0, 0, 8}, Twizer_Scale_Vector{0.08f, 0.08f, 0};
  float AnimateTime = 0.2f;
  Ref<Node> Particals;
  Ref<AudioSource> PimpleSound;
  bool Collition_Stayed = false;

  void OnPress();

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void OnUpdate() override;
};

}  // namespace hyper
