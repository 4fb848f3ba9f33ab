/*
 * Tests the arcade's coin balance and the shared character choice, both kept in settings. Each
 * wallet scene holds a CoinManager and one text named after the scene, so a test can load two
 * scenes and tell which text was updated. Every balance change should reach the store and the text
 * together.
 */
#include "minigames/arcade/character_index.h"
#include "minigames/arcade/coin_manager.h"

namespace arcade {
namespace {

class WalletTest : public GameTest {
 protected:
  // A scene with the wallet and one text that shows it.
  void LoadWalletScene(std::string_view name) {
    // The builder owns a copy of the name, so it does not depend on the storage behind the view.
    Build([name = std::string(name)](Scene& scene) {
      Node& text = scene.Child("Text" + name);
      auto& shown = text.Add<Text>("");
      auto& wallet = scene.Child("Wallet").Add<CoinManager>();
      // This applies when nothing is stored: 7 + 20 - 5 gives 22 below, while a stored -30 reads
      // as 0 and not as 7.
      wallet.initialCoins = 7;
      wallet.CoinText.push_back(shown);
    });
    RunFrames(2);
  }
  static std::string Shown(std::string_view name) {
    return Ref(FindNode("Text" + std::string(name)))->Require<Text>().text;
  }
};

TEST_F(WalletTest, StartsAtItsInitialBalanceAndStoresEveryChange) {
  LoadWalletScene("A");
  auto& wallet = *Ref(CoinManager::Instance());
  EXPECT_EQ(wallet.Coins(), 7);
  EXPECT_EQ(Shown("A"), "7");
  wallet.AddCoins(20);
  wallet.RemoveCoins(5);
  EXPECT_EQ(settings::GetInt(CoinManager::PPK_COINS), 22);
  EXPECT_EQ(Shown("A"), "22");
}

TEST_F(WalletTest, ANegativeStoreReadsAsNothingAndAddingStopsAtTheTop) {
  settings::SetInt(CoinManager::PPK_COINS, -30);
  LoadWalletScene("A");
  auto& wallet = *Ref(CoinManager::Instance());
  EXPECT_EQ(wallet.Coins(), 0);
  EXPECT_EQ(Shown("A"), "0");
  wallet.AddCoins(INT_MAX - 1);
  // A plain sum would overflow int here; the balance stops at INT_MAX instead.
  wallet.AddCoins(5);
  EXPECT_EQ(settings::GetInt(CoinManager::PPK_COINS), INT_MAX);
  wallet.RemoveCoins(INT_MAX);
  wallet.RemoveCoins(1);
  EXPECT_EQ(wallet.Coins(), 0);
}

// The wallet of the first scene lasts; the second scene's copy gives it the texts on show.
TEST_F(WalletTest, ALaterCopyHandsItsTextsToTheOneThatLasts) {
  LoadWalletScene("A");
  CoinManager* first = CoinManager::Instance();
  first->AddCoins(3);
  LoadWalletScene("B");
  ASSERT_EQ(CoinManager::Instance(), first);
  // The shown 10 is the first wallet's 7 + 3; the second copy's own 7 must not replace it.
  EXPECT_EQ(Shown("B"), "10");
  first->AddCoins(1);
  EXPECT_EQ(Shown("B"), "11");
}

TEST_F(WalletTest, TheSharedCharacterChoiceIsClampedToEachList) {
  for (const auto& [stored, count, within] :
       {std::tuple{0, 3, 0}, {2, 3, 2}, {5, 3, 2}, {-1, 3, 0}, {4, 1, 0}}) {
    // An index past the end becomes the last one, so 5 of 3 gives 2, and a negative one becomes 0.
    SetCurrentCharacterIndex(stored);
    EXPECT_EQ(CurrentCharacterIndexWithin(count), within) << stored << " of " << count;
  }
}

}  // namespace
}  // namespace arcade
