#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// Tapped, not dragged: it opens the puzzle, which passes the turn on.
class TeethPuzzleTool final : public TreatmentTool {
 public:
  TeethPuzzleTool() : TreatmentTool(8) { canMove = false; }
  void ObjectPointerDown() override;
  bool AwaitsTap() const { return InTurn() && !isClicked; }

  Ref<Node> teethPuzzlePanel;

 private:
  Routine MoveBackE();

  bool isClicked = false;
};

class PuzzleManager final : public Component {
 public:
  static constexpr int kPieceCount = 8;

  void PuzzleComplete();

  Ref<GameplayMainManager> _gameplayMainManager;
  Ref<Node> popUp;
  Ref<Image> imgOfFilled;
  Event onAllPlaced;  // the last piece is in
  Event onFilled;

 private:
  Routine PuzzleFinishedE();

  int count = 0;
};

// A piece, which snaps into the slot of its own name. Pieces and slots share a frame.
class PuzzleSmall final : public DragTool {
 public:
  static constexpr const char* kTarget = "PuzzleBig";

  PuzzleSmall() { missGlide_ = Swiftly(0.4f); }

  Ref<PuzzleManager> _puzzleManager;

 private:
  bool InTurn() const override { return true; }
  void OnPickedUp() override;
  void OnReleased() override { SetPulse(false); }
  void OnHit(Node& other) override;
  Routine PuzzleAttachE();
};

}  // namespace dentist
