#pragma once

#include "engine/engine.h"
#include "minigames/jump/levels.h"

namespace jump {

enum class GameState { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

// The play scene's state: the level on show, a run's start and end, the next level after a win and
// the reload for a restart. Only the restart flag and the level number outlive the scene.
class GameManager_Jump final : public Component {
 public:
  static constexpr std::string_view levelPref = "CurrentLevel";

  static GameManager_Jump* Instance() { return instance_.get(); }
  // Raised after every change, with the two states in `newState` and `oldState`.
  static inline Event GameStateChanged;
  static inline GameState newState = GameState::Prepare;
  static inline GameState oldState = GameState::Prepare;
  static inline bool isRestart = false;
  static inline int currentLevel = 1;

  jump::GameState State() const { return _gameState; }
  void SetState(jump::GameState state);
  const Levels& Level() const { return levelManager.Entry(currentLevel); }

  void StartGame();
  void RestartGame(float delay);
  void GameOver();
  // The way out of the game: an interstitial is asked for, and the scene loads without waiting.
  void LoadScene(std::string SceneName);

  LevelManager levelManager = ShippedLevels();
  bool successFlag = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void PlayerDied();
  Routine CRStartGame();
  Routine CRRestartGame(float delay);

  static inline Ref<GameManager_Jump> instance_;
  jump::GameState _gameState = GameState::Prepare;
  bool starting_ = false;
};

}  // namespace jump
