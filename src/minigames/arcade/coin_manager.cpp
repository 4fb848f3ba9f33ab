/*
 * Keeps the gem balance in memory, in the store and in the texts that show it. Spending is adding
 * a negative amount, so each change takes one path.
 */
#include "minigames/arcade/coin_manager.h"

#include "shell/singleton.h"

namespace arcade {

void CoinManager::OnCreate() {
  if (instance_ && instance_.get() != this) {
    // Before KeepFirst settles which copy stays, while this one still has its texts.
    instance_->CoinText = std::move(CoinText);
    instance_->Show();
  }
  shell::KeepFirst(*this, instance_);
}

void CoinManager::OnDestroy() {
  // A later copy's end must not clear the wallet that stays.
  if (instance_.get() == this) instance_ = {};
}

void CoinManager::Reset() {
  _coins = settings::GetCount(PPK_COINS, initialCoins);
  Show();
}

void CoinManager::AddCoins(int amount) {
  _coins = settings::AddToCount(_coins, amount);
  // Stored before the event, so listeners find both balances up to date.
  settings::SetInt(PPK_COINS, _coins);
  CoinsUpdated.Raise();
  Show();
}

void CoinManager::RemoveCoins(int amount) { AddCoins(-amount); }

void CoinManager::Show() const {
  for (const Ref<Text>& text : CoinText) {
    if (text) text->text = std::to_string(_coins);
  }
}

}  // namespace arcade
