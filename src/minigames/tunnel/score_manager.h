#pragma once

#include "engine/engine.h"

namespace tunnel {

class PlayerController;

// One point for each segment passed, the stored best, the texts that show them, and the threat
// difficulty that the score raises at 200 and 400.
class ScoreManager final : public Component {
 public:
  // They last until the app restarts.
  static inline bool calculateScore = false;
  static inline int score = 0;
  static void UpdateScore() {
    if (calculateScore) ++score;
  }

  // Reads the best again and shows the last and the best.
  void GetScores();
  // Stores the run's score as the best when it beats it, so that the game-over panel never shows
  // a best below the score beside it.
  void CountRunInBest();
  // Closes the run: the last score kept, a new best stored, the score back to 0.
  void FinaliseScores();

  Ref<PlayerController> playerController;
  int lastScore = 0;
  // Whether a run has been closed since the scene opened, so that there is a last time to show.
  bool hasLast = false;
  int bestScore = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShowScore(int shown);

  int scoreForUI = 0;
  Ref<Text> scoreText, scoreText2, lastText, bestText;
  Ref<Node> lastTime, bestTime;
};

// The revive panel's countdown. With the arcade games' revive flag set, as it is from the first
// countdown on, every miss ends the run.
class ReviveTimeSlider final : public Component {
 public:
  Ref<engine::Slider> TimeSlider;
  Ref<Text> Time_t;
  Ref<PlayerController> player;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  float time = 0;
  bool Starttimer = false;
};

}  // namespace tunnel
