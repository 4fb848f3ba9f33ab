/*
 * Takes a level's run from Prepare through Playing to GameOver, and restarts it by reloading the
 * current scene. OnStart reads the level number and readies the score; the hopper's PlayerDied
 * event leads to GameOver, which stores the next level after a win. State changes go through
 * SetState, which sets both static states before it raises the event, so listeners can read them.
 */
#include "minigames/jump/game_manager.h"

#include "minigames/jump/player_controller.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/sound_manager_jump.h"
#include "services/gameplay_ads.h"
#include "services/tallyvane.h"
#include "shell/fade.h"
#include "shell/scene_names.h"

namespace jump {

void GameManager_Jump::OnCreate() {
  // The newest manager wins: an older one is destroyed, node and all, before the reference moves
  // here.
  if (instance_ && instance_.get() != this) instance_->node().DestroyAtOnce();
  instance_ = *this;
  PlayerController_Jump::PlayerDied.Add(*this, &GameManager_Jump::PlayerDied);
}

void GameManager_Jump::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void GameManager_Jump::OnStart() {
  currentLevel = settings::GetInt(levelPref, 1);
  if (ScoreManager_Jump* score = ScoreManager_Jump::Instance()) {
    score->Reset();
    score->LevelTotalScore = Level().totalBlocks;
  }
  SetState(GameState::Prepare);
  if (isRestart) StartGame();
}

void GameManager_Jump::SetState(jump::GameState state) {
  if (state == _gameState) return;
  oldState = _gameState;
  newState = state;
  _gameState = state;
  GameStateChanged.Raise();
}

void GameManager_Jump::StartGame() {
  // The Play button and a restart each start a run once.
  if (starting_) return;
  starting_ = true;
  StartRoutine(&GameManager_Jump::CRStartGame);
}

Routine GameManager_Jump::CRStartGame() {
  co_await NextFrame();
  SetState(GameState::Playing);
  if (SoundManager_Jump* sound = SoundManager_Jump::Instance(); sound && sound->background.clip) {
    sound->PlayMusic(sound->background, true);
  }
  co_await NextFrame();
  // Lowered only after the run has begun, because PlayerController_Jump reads the flag while
  // laying its first pads.
  isRestart = false;
}

void GameManager_Jump::RestartGame(float delay) {
  // Static, so it outlives the reload and makes the next OnStart begin the run without the Play
  // button.
  isRestart = true;
  StartRoutine(&GameManager_Jump::CRRestartGame, delay);
}

Routine GameManager_Jump::CRRestartGame(float delay) {
  co_await Seconds(delay);
  engine::LoadScene(CurrentSceneName());
}

void GameManager_Jump::GameOver() {
  if (SoundManager_Jump* sound = SoundManager_Jump::Instance()) {
    if (sound->background.clip) sound->StopMusic();
    sound->PlaySound(sound->gameOver);
  }
  SetState(GameState::GameOver);
  // Winning level 3 stores 4, but currentLevel stays 3 until the next OnStart reads the setting.
  // The number may pass the last level, since Entry clamps it.
  if (successFlag) settings::SetInt(levelPref, currentLevel + 1);
}

void GameManager_Jump::PlayerDied() {
  if (IsLive()) GameOver();
}

void GameManager_Jump::LoadScene(std::string SceneName) {
  if (services::Tallyvane* facade = services::Tallyvane::Instance()) {
    facade->ShowInterestitial("Gameplay");
  }
  // The hub is reached through the curtain, as from every mode; at once when the game was started
  // on its own.
  if (SceneName == shell::kHubScene && shell::Fade::LeaveFor(SceneName)) return;
  engine::LoadScene(SceneName);
}

}  // namespace jump
