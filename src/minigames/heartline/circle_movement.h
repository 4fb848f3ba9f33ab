#pragma once

#include "engine/engine.h"
#include "shell/tween_player.h"

namespace heartline {

class CameraController;
class ChallengeGenerator;
class MenuController;

// The heart: it bobs until the level starts, then falls, and every tap throws it up and scores a
// point. The level is won when the taps reach its target and lost when an obstacle is touched
// first. A won level raises the stored level, and the target by 1 to 3.
class CircleMovement : public Component {
 public:
  static inline int GameOverCount = 0;  // 0 and 1 in turn, at each level's end

  // The start button.
  void StartTheGame();
  // From the obstacle sensor.
  void Over() { GameOver(); }
  void GameOver();
  void LevelLoss();
  // At the end of the win animation.
  void levelComplete();
  void LevelComplete_Animation();
  void Calculate_NextLevel_RequiredScore();
  void GetCurrentLevel_RequiredScore();
  // For the revive panel.
  void Revive();
  void EnableEndPanel();
  void AdsCall();

  Ref<MenuController> menuController;
  Ref<ChallengeGenerator> myGenerator;
  Ref<Text> startBest, endBest, sessionScore;
  float jumpForce = 5;
  bool started = false;
  Vec3 defaultPosition;
  Ref<Body> myRigidbody;
  Ref<AudioSource> myAudioPlayer;
  bool isOver = false;
  int score = 0;
  Clip jump, crash;
  Ref<Particles> _bloodParticals;
  Ref<shell::TweenPlayer> _score_TweenPlayer;
  Ref<Text> CurrentLevel;
  Ref<Node> StartPanal;
  Ref<Node> _levelComplete_Panal, _next_Button, _Win_Text, _retry_Button, _Loss_Text;
  Ref<Text> currentScore, _requiredScoreText, _levelComplete_currentScore,
      _levelComplete__requiredScoreText;
  Ref<engine::Slider> Slider;
  int _currentLevel = 1;
  int _score_Required = 5;
  int _requiredFirstLevelScore = 5;
  int _increaseInRequiredScore = 0;
  int _minIncreaseValue = 1;
  int _maxIncreaseValue = 4;  // not reached
  std::string _level_No = "Level_No";
  std::string _score_Required_Pref = "_score_Required";
  Vec3 _circleIntialPostion;
  Ref<Node> _magnet;
  Ref<CameraController> _cameraController;
  Ref<Node> TapToJump;
  std::string HeartLineTutorial = "HeartLineTutorial";

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Tap();
  void Throw(float gravityScale, Vec2 velocity);
  void ShowProgress();
  bool TutorialDone() const;
  void LogProgress(const char* status) const;
  void PlayOnce(const Clip& clip);
  // The end panel opens under a finger that is still tapping to fly: its buttons take presses
  // only once it has been up for a moment.
  void OpenEndPanel(const Ref<Node>& button, const Ref<Node>& words);

  std::int64_t startedOnFrame_ = -1;
};

// Sits on the heart's collider and tells the heart, at the root of its tree, when it touches an
// obstacle while a level is in play. With the course set, it also looks for a touch as each frame
// ends, as the frame will be drawn: the course moves after the physics step, which would tell of
// the touch only in the next frame, so that a touch would be seen for a frame before the heart
// felt it.
class CollisionSensor : public Component {
 public:
  Ref<Particles> Particals;
  Ref<Node> course;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnLateUpdate() override;
  bool TouchesTheCourse();
  void Touched();

  // Kept from frame to frame, so that the look for a touch allocates nothing.
  std::vector<const Collider*> mine_;
  std::vector<Node*> open_;
};

}  // namespace heartline
