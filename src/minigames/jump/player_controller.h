#pragma once

#include <functional>

#include "engine/engine.h"

namespace jump {

// On a platform: whether it ends its straight run.
class PlaneController_Jump final : public Component {
 public:
  bool isTheLastPlane = false;
};

// The length of a straight run, from `low` up to but not including `high`. Near a level's end the
// bounds may meet or cross; they are then put in order, and a run is at least one platform long.
int DrawRunLength(int low, int high);

// The hopper: it grows the path of red and yellow platforms ahead, jumps one platform a tap (the
// right half of the screen for red, the left for yellow), checks the colour it lands on, turns at
// the end of each run, takes coins, and ends the run on a wrong colour or in the water.
class PlayerController_Jump final : public Component {
 public:
  // Makes a platform or a coin at a point of the world.
  using Template = std::function<Node&(Vec3 at)>;

  // Raised once at the end of a run, and at every jump.
  static inline Event PlayerDied;
  static inline Event PlayerJumped;
  // Until a run has started in this run of the app, the Play button starts the hopper.
  static inline bool isFirstLoad = true;

  void StartGame();
  // The landing, from the end of the jump clip.
  void OnAnimationEnd();
  // The revive: the hopper jumps by itself onto the next platform.
  void RetrivePlayerState();
  void Retry();
  void Revive() {}
  void CheckAndAssigneButtonTap();
  void RestartGame(float delay);
  void TheEnd();
  // Whether the hop under way, or the last, is of the wrong colour and falls short into the water.
  bool FallsShort() const { return fallsShort_; }

  // How far a hop of the wrong colour goes aside, toward its button's side of the screen, and up
  // the screen, and the height that the hopper then stands at, half in the water, as it does once
  // a pad has sunk under it.
  static constexpr float kUpHop = 0.1f, kAsideHop = 2.f, kInTheWater = -0.95f;
  // How much higher than a hop between pads a wrong hop leaps, at the top of its arc.
  static constexpr float kWrongLeap = 1.2f;

  // Settings.
  int minPlaneNumber = 5;
  int maxPlaneNumber = 10;
  float planeDistance = 3;
  float yPosition = 8;
  float movePlaneAndCoinTime = 0.5f;
  // Between the runs, how far the last run's pads sink and the next run's first pads rise, never
  // out of sight, and how long the rise takes.
  static constexpr float kSettling = 0.5f, kSettlingTime = 0.3f;
  int hideButtonsJumpCount = 10;
  int initialPlanes = 4;
  float coinFrequency = 0.1f;
  Ref<Node> parentPlayer;
  Ref<Node> firstPlane;
  Template redPlanePrefab, yellowPlanePrefab, coinPrefab;
  // Half the height of a platform's pad, which a coin floats above.
  float planeHalfHeight = 0.4f;
  // The coin's sparkle, played where it was taken.
  std::function<void(Vec3 at)> particle;
  Ref<Animator> anim;
  Ref<MeshRenderer> model;
  Ref<Node> TapRed, TapYellow;

  // Run state.
  bool isCameraFollow = true;
  bool isGameOver = false;
  bool TakeInput = true;
  Vec3 currentPlanePosition{};
  Vec3 currentDirection{1, 0, 0};
  Ref<Node> currentPlane, currentCoin;
  int planeNumber = 0;
  int count = 0;
  int totalCount = 0;
  int levelThreshhold = 0;
  std::vector<Ref<Node>> listPlane;
  std::vector<bool> RedPanal;
  int currentPlaneIndex = 0;
  bool isPlayerTurnRight = true;
  bool isRedButtonHitted = false;
  bool isYellowButtonHitted = false;
  bool enableJump = false;
  int jumpCount = 0;
  float currentRoataion = 180;
  // The way it faces as it tips off a pad of the wrong colour, which throws it to its right.
  static constexpr float kTipsOffToward = 45;
  float TargetRoataion = 180;
  int TapCount = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerBegin(Node& other) override;

  void CreatePlane(bool allowCreatingGold);
  Routine ButtonClick(std::string buttonName);
  Routine MovePlayer(float time);
  Routine TurnHolder(float yaw, float time);
  // The pad of the colour that a wrong tap missed flashes as the hopper falls.
  Routine FlashPad(Ref<Node> pad);
  // Up by `by` in `time`, from where it stands.
  Routine Rise(Ref<Node> thing, float by, float time);
  Routine CRStartGame();
  void Miss();
  void TurnLeft();
  void TurnRight();
  void GameOver();
  void MissByWater();
  void WaitAndDisablePlayer();
  float JumpTime() const;
  // Down into the pond where it stands, to bob up sad in the water.
  void GoUnder();
  // Level 1's hands over the colour buttons, gone at once.
  void HideHints();

  bool started_ = false;
  bool fallsShort_ = false;
  bool wentUnder_ = false;
};

}  // namespace jump
