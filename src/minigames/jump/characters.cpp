#include "minigames/jump/characters.h"

#include "minigames/arcade/character_index.h"
#include "minigames/jump/keys.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/sound_manager_jump.h"
#include "shell/singleton.h"

namespace jump {
namespace {

void PlayEffect(Sound SoundManager_Jump::*sound) {
  if (SoundManager_Jump* manager = SoundManager_Jump::Instance())
    manager->PlaySound(manager->*sound);
}

int WalletCoins() {
  const CoinManager_Jump* wallet = CoinManager_Jump::Instance();
  return wallet ? wallet->Coins : 0;
}

}  // namespace

void CharacterManager_Jump::OnCreate() { shell::KeepFirst(*this, instance_); }

void CharacterManager_Jump::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

int CharacterManager_Jump::CurrentCharacterIndex() { return arcade::CurrentCharacterIndex(); }

void CharacterManager_Jump::SetCurrentCharacterIndex(int index) {
  arcade::SetCurrentCharacterIndex(index);
}

const CharacterTemplate& CharacterManager_Jump::Current() const {
  return characters.at(arcade::CurrentCharacterIndexWithin(static_cast<int>(characters.size())));
}

int Character_Jump::Balance() const { return WalletCoins(); }

void Character_Jump::Pay(int amount) {
  if (CoinManager_Jump* wallet = CoinManager_Jump::Instance()) wallet->RemoveCoins(amount);
}

int CharacterScroller_Jump::ItemCount() const {
  return static_cast<int>(CharacterManager_Jump::Instance()->characters.size());
}

Node& CharacterScroller_Jump::MakeItem(int index) {
  const CharacterTemplate& look = CharacterManager_Jump::Instance()->characters.at(index);
  Node& copy = build(node(), look);
  // A look not yet bought is drawn washed pale, by a mesh of its own, rather than tinted.
  if (arcade::CarouselItem& item = Item(copy); !item.IsUnlocked() && item.look && look.lockedMesh)
    item.look->SetMesh(look.lockedMesh());
  return copy;
}

void CharacterScroller_Jump::ShowCurrent(const arcade::CarouselItem& current) {
  if (totalGold) totalGold->text = std::to_string(WalletCoins());
  // The name and the price are those of the look nearest the middle, as a swipe or a tap slides
  // the looks along, not of the one that the slide will stop on.
  Node* nearest = FindCharacterNearestToCenter();
  const arcade::CarouselItem& item = nearest ? Item(*nearest) : current;
  if (characterName) characterName->text = item.characterName;
  if (characterPrice) characterPrice->text = std::to_string(item.price);
  if (priceTag) priceTag->SetActive(!item.IsUnlocked());
}

void CharacterScroller_Jump::OnSnap() { PlayEffect(&SoundManager_Jump::tick); }

void CharacterScroller_Jump::OnUnlocked(arcade::CarouselItem& item) {
  PlayEffect(&SoundManager_Jump::unlock);
  if (item.look) {
    item.look->material().color = Color{};
    item.look->SetMesh(
        CharacterManager_Jump::Instance()->characters.at(item.characterSequenceNumber).shopMesh());
    // The bought look comes to life in its colours with a hop of joy and a burst of stars.
    PunchScale(item.look->node(), {0.35f, 0.35f, 0.35f}, {.time = 0.6f});
  }
  if (unlockSparkle) unlockSparkle->Play();
}

void CharacterScroller_Jump::SelectButton() {
  CharacterManager_Jump::SetCurrentCharacterIndex(Item(*currentCharacter).characterSequenceNumber);
  LoadScene(kMainScene);
}

}  // namespace jump
