#include "script/script.h"

namespace playthrough {
namespace {

constexpr const char* kEyeClinic = "_SelectionScreen";

Condition WalletHolds(int coins) {
  return {"the wallet holds " + std::to_string(coins), [coins] { return Coins() == coins; }};
}

void AskForTheEyeClinic(Player& player, const std::string& coinsMissing) {
  player.Tap("EyeCard");
  player.WaitUntil(Active("NotEnoughCoins") && Reads("NotEnoughCoins/Figures", coinsMissing), 1);
}

void EarnAndBuy(Player& player) {
  EnterHub(player);
  AskForTheEyeClinic(player, "200");
  player.Shot("short of coins");
  player.WatchVideo("EarnCoins");
  player.WaitUntil(WalletHolds(100) && !Active("NotEnoughCoins"), 2);

  AskForTheEyeClinic(player, "100");
  player.Tap("NotEnoughCoins/Close");
  player.WatchVideo("Video");
  player.WaitUntil(Reads("CoinCounter/Figures", "200"), 2);
  player.Wait(0.2f);
  player.Shot("paid");

  player.Tap("EyeCard");
  player.WaitUntil(InScene(kEyeClinic));
  player.Expect(WalletHolds(0));
}

void ComeBack(Player& player) {
  EnterHub(player);
  player.Expect(!Active("EyeCard/LockBadge"));
  player.Tap("EyeCard");
  player.WaitUntil(InScene(kEyeClinic));
  player.Expect(WalletHolds(0));
}

const Script kPurchase("hub/purchase", {EarnAndBuy, ComeBack});

}  // namespace
}  // namespace playthrough
