#pragma once

#include "heart/popups/repair/her_tool.h"

namespace heart {

// A scratch, which fades together with the gel that is put on it.
class HER_TubeInjury : public RepairTarget {
 public:
  static constexpr std::string_view kTag = "_TubeDirt";

  void EnablePaste();

  Ref<Image> imgOfPaste;
};

class HER_SprayDirt : public RepairTarget {
 public:
  static constexpr std::string_view kTag = "_SprayDirt";

  void HintRemoved() { Take(); }
  void ImageFadeOut();
};

// A tool that is put on a target, squeezes by itself and comes back for the next.
class SqueezedTool : public RepairTool {
 public:
  void MoveBack() { StartRoutine(&SqueezedTool::MoveBackE); }

  Ref<Node> simpleMoveable, pressedMoveable;  // the two looks in the hand

 protected:
  void PlaceOn(Node& target);
  Routine Squeeze();
  virtual Routine MoveBackE() = 0;
  virtual void ShowSqueezed(bool squeezed);

  Ref<Node> otherGO;
  int count = 0;  // targets reached
};

class HER_GelTube : public SqueezedTool {
 public:
  static constexpr Landing kLanding{{-64.5f, 86.4f}, 248.4f};

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Paste();
  Routine MoveBackE() override;
};

// It stands to the right of "spray1" and, mirrored, to the left of "spray2".
class HER_SprayTool : public SqueezedTool {
 public:
  // In its holder: beside the germ, the nozzle pointing into it.
  static constexpr Vec2 kRightStand{208, 362};

  Ref<Node> particle;

 private:
  void OnTriggerBegin(Node& other) override;
  void ShowSqueezed(bool squeezed) override;
  Routine Puff();
  Routine MoveBackE() override;
};

}  // namespace heart
