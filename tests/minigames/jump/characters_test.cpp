#include "minigames/jump/characters.h"
#include "jump_test.h"
#include "minigames/arcade/character_index.h"
#include "minigames/jump/scenes/models.h"

namespace jump {
namespace {

class CharactersTest : public JumpTest {
 protected:
  void EnterCharacters() {
    LoadScene(kCharacterScene);
    RunFrames(3);
  }
  static CharacterScroller_Jump& Carousel() { return *Ref(Find<CharacterScroller_Jump>()); }
  static std::string Centred() {
    return Carousel().currentCharacter->Require<Character_Jump>().characterName;
  }
  // The mesh the centred look is drawn with.
  static const Mesh* CentredLook() {
    return Carousel().currentCharacter->Require<Character_Jump>().look->mesh().get();
  }
  void Swipe(Vec2 by) {
    Press({360, 700});
    for (int step = 1; step <= 10; ++step) {
      MovePointer(Vec2{360, 700} + by * (static_cast<float>(step) / 10));
      RunFrames(1);
    }
    Release();
    RunSeconds(0.5f);
  }
};

TEST_F(CharactersTest, TheStoredChoiceCentresItsCharacterClampedToTheList) {
  for (const auto& [stored, centred] :
       {std::pair{0, "FROGGY"}, {2, "BUNNY"}, {9, "PIGGY"}, {-3, "FROGGY"}}) {
    arcade::SetCurrentCharacterIndex(stored);
    EnterCharacters();
    EXPECT_EQ(Centred(), centred) << stored;
  }
}

TEST_F(CharactersTest, ASwipeMovesOneAlongAndAShortOrSteepOneNone) {
  EnterCharacters();
  Swipe({3, 0});
  Swipe({-40, 120});
  EXPECT_EQ(Centred(), "FROGGY");
  Swipe({-140, 0});
  EXPECT_EQ(Centred(), "CHICK");
  EXPECT_NEAR(Carousel().currentCharacter->Position().x, 0, 0.01f);
}

// A locked look dragged into the middle shows its price's button before the finger lets go.
TEST_F(CharactersTest, TheButtonsFollowTheLookNearestTheMiddleWhileADragHolds) {
  EnterCharacters();
  ASSERT_TRUE(Named("Select").IsActive());
  Press({360, 700});
  for (int step = 1; step <= 10; ++step) {
    MovePointer(Vec2{360, 700} + Vec2{-140, 0} * (static_cast<float>(step) / 10));
    RunFrames(1);
  }
  EXPECT_FALSE(Named("Select").IsActive());
  EXPECT_TRUE(Named("Lock").IsActive() || Named("Unlock").IsActive());
  Release();
  RunSeconds(0.5f);
  EXPECT_EQ(Centred(), "CHICK");
  EXPECT_FALSE(Named("Select").IsActive());
}

// The first character is free, so a child who comes back to it always has a way out.
TEST_F(CharactersTest, BuyingNeedsTheCoinsAndChoosingStoresTheSharedIndex) {
  settings::SetInt(kCoinsKey, 100);
  EnterCharacters();
  EXPECT_TRUE(Named("Select").IsActive());
  Swipe({-140, 0});
  Swipe({-140, 0});
  ASSERT_EQ(Centred(), "BUNNY");
  EXPECT_TRUE(Named("Lock").IsActive() && !Named("Unlock").IsActive() &&
              !Named("Select").IsActive());
  Swipe({140, 0});
  ASSERT_EQ(Centred(), "CHICK");
  // Not yet bought, it is drawn pale; bought, in the colours it hops in.
  EXPECT_EQ(CentredLook(), models::LockedHopper(1).get());
  Tap(Named("Unlock"));
  RunFrames(2);
  EXPECT_EQ(settings::GetInt(kCoinsKey), 40);
  EXPECT_EQ(settings::GetInt("CHICK"), 1);
  EXPECT_EQ(CentredLook(), models::ShopHopper(1).get());
  Tap(Named("Select"));
  RunFrames(3);
  EXPECT_EQ(arcade::CurrentCharacterIndex(), 1);
  EXPECT_EQ(CurrentSceneName(), kMainScene);
}

// Coming back to the screen, every look already bought (or free) is drawn in its colours and
// every other one pale: the stored purchase is read under the name it was stored by.
TEST_F(CharactersTest, OnComingBackEveryOwnedLookIsInItsColours) {
  settings::SetInt("CHICK", 1);
  arcade::SetCurrentCharacterIndex(1);
  for (int visit = 0; visit < 2; ++visit) {
    LoadScene(kMainScene);
    RunFrames(3);
    EnterCharacters();
    for (const Ref<Node>& copy : Carousel().listCharacter) {
      auto& look = copy->Require<Character_Jump>();
      const int index = look.characterSequenceNumber;
      const bool owned = index <= 1;
      EXPECT_EQ(look.look->mesh().get(),
                (owned ? models::ShopHopper(index) : models::LockedHopper(index)).get())
          << look.characterName << " on visit " << visit;
    }
  }
}

// The hopper's own coins, edited by hand: never below nothing, never wrapped round.
TEST_F(CharactersTest, ANegativeStoreReadsAsNothingAndAddingStopsAtTheTop) {
  settings::SetInt(kCoinsKey, -50);
  EnterCharacters();
  CoinManager_Jump& wallet = *Ref(CoinManager_Jump::Instance());
  EXPECT_EQ(wallet.Coins, 0);
  settings::SetString(kCoinsKey, "2147483700");
  wallet.Reset();
  wallet.AddCoins(1);
  EXPECT_EQ(settings::GetInt(kCoinsKey), INT_MAX);
}

}  // namespace
}  // namespace jump
