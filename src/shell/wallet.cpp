#include "shell/wallet.h"

#include "shell/keys.h"

namespace shell::wallet {

int Coins() { return MyUtils::GetInt(MyConstants::TotalCoins); }

void Earn(int coins) { MyUtils::SetInt(MyConstants::TotalCoins, Coins() + coins); }

bool Spend(int coins) {
  if (Coins() < coins) return false;
  MyUtils::SetInt(MyConstants::TotalCoins, Coins() - coins);
  return true;
}

}  // namespace shell::wallet
