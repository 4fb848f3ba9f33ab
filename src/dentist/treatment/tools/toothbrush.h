#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// Its first press opens the panel where the paste is mixed. Then it brushes four yellow teeth.
class TeethBrushTool final : public TreatmentTool {
 public:
  TeethBrushTool() : TreatmentTool(3) {}

  void ObjectPointerDown() override;
  void SetToothpaste();
  // A tooth has come clean.
  void OneTeethProcess() { StartRoutine(&TeethBrushTool::RestAfterTooth); }
  bool IsResting() const { return IsRoutineRunning(&TeethBrushTool::RestAfterTooth); }
  bool NeedsPaste() const { return isFirst && TreatmentTool::InTurn(); }

  Picture spriteWithPaste;
  Ref<Node> toothPastePanel;

 private:
  bool InTurn() const override { return !isFirst && TreatmentTool::InTurn(); }
  void OnHit(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void FallSilentUnlessBrushing();
  Routine RestAfterTooth();

  bool isFirst = true;
  int teethTouched_ = 0;
  int processedTeethCount = 0;
};

// The yellow film on one tooth. It counts the strokes that enter it, not the time they take.
class TeethYellowness final : public Component {
 public:
  Ref<TeethBrushTool> _teethBrushTool;
  Ref<Node> finishParticle, bubbleParticle;
  Event onClean;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  Routine ComeClean();

  int collisionCount = 0;
};

}  // namespace dentist
