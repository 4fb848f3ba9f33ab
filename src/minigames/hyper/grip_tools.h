#pragma once

#include "minigames/hyper/care_tool.h"
#include "minigames/hyper/sorting_layer.h"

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
  // The layer of the picture while it sits on the pimple.
  std::string SortingOrderName{kMovingLayer};
  Vec3 Twizer_Rotation_Vector{0, 0, 8}, Twizer_Scale_Vector{0.08f, 0.08f, 0};
  float AnimateTime = 0.2f;
  Ref<Node> Particals;
  Ref<AudioSource> PimpleSound;
  bool Collition_Stayed = false;

  void OnPress();

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerStay(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void OnUpdate() override;
};

class CameraShaker;

// The splinter picker: it grips a splinter or a pin and, with a pull of the finger, draws it out.
// Its trigger stays on the holder while the gripped piece rides on the picker's body, so the piece
// is out once it leaves that trigger.
class Picker final : public CareTool {
 public:
  int TotalObjectCount = 0;
  Ref<Node> _pickable, _pickableParent;
  Vec3 _litePull{0, 0.45f, 0}, _completePull{0, 2.2f, 0};
  Ref<Node> _pickerParent, _picker_Object;
  Ref<Node> Frount, Back;
  Vec3 Frount_object_Close{0, 0, -6}, Back_object_Close{0, 0, 6};
  float time_Picker_Animation = 0.2f;
  // The back jaw's layer while it grips, and afterwards.
  std::string _moving_SortingOrderName{kMovingLayer}, _Default_SortingOrderName{kDefaultLayer};
  Vec3 TwizzerIntialPostion;
  Ref<CameraShaker> MainCameraTween;
  Ref<Node> Particals;
  bool Collition_Stayed = false;
  bool tapedOnPoint = false;
  bool halfpick = false;
  // The pull area's entry point, in screen pixels, and its thresholds.
  Vec2 intpos{0};
  float HalfPick = 10, FullPick = 30;

  void pointer_down(bool down);
  // The finger enters the pull area.
  void Enter();
  void Pick_Half(Vec3 pull);
  void Pick_Completely(Vec3 pull);
  void SetIntialPostion();

 private:
  void OpenAfterPull();
  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  void OnTriggerStay(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void OnUpdate() override;
  void Pull(Vec3 pull);
  void CompleteWork() override;
  MoveMe* Holder() override { return _pickerParent ? _pickerParent->Get<MoveMe>() : nullptr; }
};

// The hand's clippers: they take hold of a long nail and clip it off with a flick.
class Clipper final : public CareTool {
 public:
  Ref<Node> Pimple, PimpleParent;
  Ref<Node> TwizerParent;
  Vec3 ShakeSize{0.2f, 0.2f, 0};
  float TimeToPump = 0.2f;
  Ref<Node> Particals;
  Ref<AudioSource> ClipSound;
  bool Collition_Stayed = false;
  Vec2 intpos{0};
  bool tapedOnPoint = false;

  void OnPress();
  // The finger enters the clippers.
  void Enter();

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void OnUpdate() override;
  // The gesture's thresholds, tested in every frame of it.
  void Measure();
  Routine Drop();
};

}  // namespace hyper
