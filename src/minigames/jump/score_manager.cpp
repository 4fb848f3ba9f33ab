/*
 * Adds up the round's score and the coin total, and raises an event after each addition. The best
 * score and the coins persist through settings. Reaching LevelTotalScore marks success and ends
 * the game.
 */
#include "minigames/jump/score_manager.h"

#include "minigames/jump/game_manager.h"
#include "minigames/jump/ui_manager.h"
#include "shell/singleton.h"

namespace jump {

void ScoreManager_Jump::OnCreate() { shell::KeepFirst(*this, instance_); }

void ScoreManager_Jump::OnDestroy() {
  // A duplicate being destroyed must not clear the instance that was kept.
  if (instance_.get() == this) instance_ = {};
}

void ScoreManager_Jump::Reset() {
  Score = 0;
  HighScore = settings::GetInt(HIGHSCORE);
  HasNewHighScore = false;
}

void ScoreManager_Jump::AddScore(int amount) {
  Score += amount;
  if (Score >= LevelTotalScore) {
    // Set ahead of EndGame, so the flag already stands when the ending starts.
    if (GameManager_Jump* game = GameManager_Jump::Instance()) game->successFlag = true;
    if (UIManager_Jump* ui = UIManager_Jump::Instance()) ui->EndGame();
  }
  ScoreUpdated.Raise();
  if (Score > HighScore) {
    UpdateHighScore(Score);
    HasNewHighScore = true;
  } else {
    HasNewHighScore = false;
  }
}

void ScoreManager_Jump::UpdateHighScore(int newHighScore) {
  // A tie writes nothing: with 50 stored, 50 returns here and 51 is saved.
  if (newHighScore <= HighScore) return;
  HighScore = newHighScore;
  settings::SetInt(HIGHSCORE, HighScore);
  HighscoreUpdated.Raise();
}

void CoinManager_Jump::OnCreate() { shell::KeepFirst(*this, instance_); }

void CoinManager_Jump::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void CoinManager_Jump::AddCoins(int amount) {
  Coins = settings::AddToCount(Coins, amount);
  // Saved before the event, so listeners find field and setting in step.
  settings::SetInt(COINS, Coins);
  CoinsUpdated.Raise();
}

}  // namespace jump
