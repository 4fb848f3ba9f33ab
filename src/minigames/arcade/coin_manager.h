#pragma once

#include "engine/engine.h"

namespace arcade {

// The gem wallet of the arcade games: the tunnel's pickups fill it, its board shop spends it and
// the jumping game's daily gift pays into it. One lasts the whole run; a later copy hands its texts
// over to it before it goes, so the texts of the scene on show are the ones kept up to date.
class CoinManager final : public Component {
 public:
  static constexpr std::string_view PPK_COINS = "ARCADE_COINS";

  // Null until a scene holding the wallet has been loaded.
  static CoinManager* Instance() { return instance_.get(); }
  // Raised with the new balance in `Coins()`.
  static inline Event CoinsUpdated;

  int Coins() const { return _coins; }
  void AddCoins(int amount);
  void RemoveCoins(int amount);
  // From the store, or `initialCoins` when nothing is stored.
  void Reset();

  std::vector<Ref<Text>> CoinText;
  int initialCoins = 0;

 private:
  void OnCreate() override;
  void OnStart() override { Reset(); }
  void OnDestroy() override;
  void Show() const;

  static inline Ref<CoinManager> instance_;
  int _coins = 0;
};

}  // namespace arcade
