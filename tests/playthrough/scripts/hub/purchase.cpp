/*
 * Buys the eye clinic from the hub for 200 coins. One script earns them from nothing with two
 * videos, then enters the hub afresh to see that the clinic stays unlocked; the other starts with
 * 200 coins and an odd value in the unlock key.
 */
#include "script/script.h"

namespace playthrough {
namespace {

constexpr const char* kEyeClinic = "_SelectionScreen";

Condition WalletHolds(int coins) {
  return {"the wallet holds " + std::to_string(coins), [coins] { return Coins() == coins; }};
}

void EnterTheHub(Player& player) {
  player.WaitUntil(InScene("MainMenu"));
  player.TapUntil("Play", InScene("ModeSelection"));
}

void AskForTheEyeClinic(Player& player, const std::string& coinsMissing) {
  player.TapUntil("EyeCard",
                  Active("NotEnoughCoins") && Reads("NotEnoughCoins/Figures", coinsMissing));
}

// `coins` is the wallet's total afterwards, not the video's pay: 100 after the first, 200 after
// the second.
void EarnByVideo(Player& player, const char* button, int coins) {
  player.Step("watch a video for coins", WalletHolds(coins) && !Active("NotEnoughCoins"), [&] {
    player.WatchVideo(button);
    player.WaitUntil(WalletHolds(coins), 2);
  });
}

void EarnAndBuy(Player& player) {
  EnterTheHub(player);
  AskForTheEyeClinic(player, "200");
  player.Shot("short of coins");
  EarnByVideo(player, "EarnCoins", 100);

  AskForTheEyeClinic(player, "100");
  player.TapUntil("NotEnoughCoins/Close", !Active("NotEnoughCoins"));
  EarnByVideo(player, "Video", 200);
  // The stored total is already 200 here; the figures on screen get up to two seconds more to show
  // it.
  player.WaitUntil(Reads("CoinCounter/Figures", "200"), 2);
  player.Wait(0.2f);
  player.Shot("paid");

  player.TapUntil("EyeCard", InScene(kEyeClinic));
  player.Expect(WalletHolds(0));
}

void ComeBack(Player& player) {
  EnterTheHub(player);
  player.Expect(!Active("EyeCard/LockBadge"));
  player.TapUntil("EyeCard", InScene(kEyeClinic));
  // The wallet was empty before the tap too, so getting in shows that the clinic was not sold
  // again.
  player.Expect(WalletHolds(0));
}

// Only 1 means bought, so a key set to 7 by hand still sells the clinic, which stores 1: that is
// no locking again.
void BuyOverAHandSetKey(Player& player) {
  EnterTheHub(player);
  player.TapUntil("EyeCard", InScene(kEyeClinic));
  player.Expect(WalletHolds(0));
}

const Script kPurchase("hub/purchase", {EarnAndBuy, ComeBack});
const Script kHandSetKey("hub/hand-set-key", {BuyOverAHandSetKey},
                         {{"TotalCoins", 200}, {"MODE_2_unlock", 7}});

}  // namespace
}  // namespace playthrough
