#pragma once

#include "engine/engine.h"

// The coins that every clinic earns and the hub spends.
namespace shell::wallet {

inline constexpr int kLevelReward = 100;
inline constexpr int kVideoReward = 100;

int Coins();
void Earn(int coins);
// False, and nothing is taken, if the wallet holds less.
[[nodiscard]] bool Spend(int coins);

// Shows a rewarded video. The coins are paid even if the scene has gone by then, so make `onPaid`
// with Bind.
void EarnByVideo(Action onPaid);

}  // namespace shell::wallet
