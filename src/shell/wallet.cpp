/*
 * Keeps the coins as one stored count that is read again at each call, so there is no second copy
 * to fall out of step.
 */
#include "shell/wallet.h"

#include "services/gameplay_ads.h"
#include "shell/keys.h"

namespace shell::wallet {

int Coins() { return settings::GetCount(MyConstants::TotalCoins); }

void Earn(int coins) {
  MyUtils::SetInt(MyConstants::TotalCoins, settings::AddToCount(Coins(), coins));
}

bool Spend(int coins) {
  // Exact money is enough: 200 coins pay a price of 200 and leave 0.
  if (Coins() < coins) return false;
  MyUtils::SetInt(MyConstants::TotalCoins, Coins() - coins);
  return true;
}

void EarnByVideo(Action onPaid) {
  services::ShowRewardedVideo([onPaid = std::move(onPaid)] {
    Earn(kVideoReward);
    onPaid();
  });
}

}  // namespace shell::wallet
