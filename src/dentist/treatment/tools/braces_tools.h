#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// A tool that is taken to each of the two rows of teeth in turn.
class TwoRowTool : public TreatmentTool {
 protected:
  TwoRowTool(int index, const char* targetTag) : TreatmentTool(index), targetTag_(targetTag) {}

  // From the hit until the tool lies in the tray again.
  virtual Routine Treat(Vec3 spot) = 0;
  virtual void OnBothTreated() {}
  // The rows it has been taken to, the one it is at included.
  int RowsTreated() const { return count; }

 private:
  void OnPickedUp() override { Sounds().PlayButtonTapSound(); }
  void OnHit(Node& other) override;
  Routine MoveBackE(Vec3 spot);

  const char* targetTag_;
  int count = 0;
};

// The spots know these two by their nodes' names.
class BracesCreamTool final : public TwoRowTool {
 public:
  static constexpr const char* kName = "BracesCreamTool";
  static constexpr const char* kTarget = "BracesCreamCollider";
  static constexpr Vec2 kLanding{-68, -92};
  BracesCreamTool() : TwoRowTool(11, kTarget) {}

 private:
  Routine Treat(Vec3 spot) override;
};

class BracesTool final : public TwoRowTool {
 public:
  static constexpr const char* kName = "BracesTool";
  static constexpr const char* kTarget = "BracesCollider";
  BracesTool() : TwoRowTool(12, kTarget) { pointerOffset = {0, 15}; }

  void GamePlayEnd() { _gameplayMainManager->GameFinished(); }

  Picture oneRowLeft;  // optional: the tray's picture once one row has its braces

 private:
  Routine Treat(Vec3 spot) override;
  void OnBothTreated() override { GamePlayEnd(); }
};

}  // namespace dentist
