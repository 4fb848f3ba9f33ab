#pragma once

#include "engine/engine.h"

namespace jump {

// The landings of a run, the level's win and the high score. It lasts the whole run of the app.
class ScoreManager_Jump final : public Component {
 public:
  static constexpr std::string_view HIGHSCORE = "HIGHSCORE";
  static ScoreManager_Jump* Instance() { return instance_.get(); }
  // Raised with the score, and with the new high score, in the manager's fields.
  static inline Event ScoreUpdated;
  static inline Event HighscoreUpdated;

  void Reset();
  void AddScore(int amount);
  void UpdateHighScore(int newHighScore);

  int Score = 0;
  int HighScore = 0;
  int LevelTotalScore = 0;
  bool HasNewHighScore = false;

 private:
  void OnCreate() override;
  void OnStart() override { Reset(); }
  void OnDestroy() override;

  static inline Ref<ScoreManager_Jump> instance_;
};

// The jumping game's own coins: the coins on the path fill it and the characters are bought with
// it. It lasts the whole run of the app.
class CoinManager_Jump final : public Component {
 public:
  static constexpr std::string_view COINS = "COINS";
  static CoinManager_Jump* Instance() { return instance_.get(); }
  static inline Event CoinsUpdated;

  void Reset() { Coins = settings::GetCount(COINS, INITIAL_COINS); }
  void AddCoins(int amount);
  // The caller checks the balance first.
  void RemoveCoins(int amount) { AddCoins(-amount); }

  static constexpr int kStartingCoins = 100;
  int Coins = 0;
  int INITIAL_COINS = kStartingCoins;

 private:
  void OnCreate() override;
  void OnStart() override { Reset(); }
  void OnDestroy() override;

  static inline Ref<CoinManager_Jump> instance_;
};

}  // namespace jump
