#pragma once

#include "engine/engine.h"

namespace hyper {

// What the foot's level manager and the hand's tool switcher share: the two flags the tools obey,
// the patient card's Start, the hand-over event and the end of a level, which stores the next
// index and the coins in one frame so that no quit in between loses either.
class LevelFlow : public Component {
 public:
  // The manager that is switched on in this scene, if any.
  static LevelFlow* Running();
  // Levels started since the game was launched; never stored.
  static int levelSinceStart;

  bool ToolCanMove = true;
  bool toolCanWork = false;
  float toolDelayTime = 0.5f;
  int currentLevelIndex = 0;
  // How many levels are designed; the stored index stops growing there.
  int designedLevels = 0;
  // The still picture shown with the patient card.
  Ref<Node> fakePicture;
  // The patient's part of the screen, which the before and after pictures show, in pixels from
  // its lower left corner; all of it when empty.
  PixelRect shotArea{0, 0, 0, 0};

  // Bound to the card's Start; a second press is ignored.
  void StartLevel();
  void OpenCanWork() { toolCanWork = true; }
  bool HasEnded() const { return ended_; }
  // The holder of the tool whose turn it is, if one has come.
  virtual Node* ToolInPlay() const = 0;
  // Whether the tool in play is the level's last.
  virtual bool LastToolInPlay() const = 0;
  // Whether something clipped or pulled out goes into the dish in this level.
  virtual bool UsesTheDish() const { return true; }
  // A picture of each ailment the level treats, for the patient card.
  virtual std::vector<Picture> Ailments() const { return ailments; }
  std::vector<Picture> ailments;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  // Shows the first tool and its part of the patient, once the cover is over the screen.
  virtual void ShowFirstTool() = 0;
  // A tool has finished: the hand-over.
  virtual void ToolFinished() = 0;
  // The patient's own picture comes out from under the cover.
  virtual void ShowPatient() {}

  void InitializeProgressBar(const std::vector<Picture>& icons);
  void UpdateProgressBar();
  // The cell of the tool in play shrinks and ticks: after the last tool.
  void TickCell(int cell);
  void EndLevel();

  int currentCell_ = 0;

 private:
  Routine StartSequence();
  void HandOver();

  bool started_ = false;
  bool ended_ = false;
  Event::Listener listening_ = 0;
};

}  // namespace hyper
