#include "minigames/tunnel/board_shop.h"

#include <algorithm>
#include <cmath>

#include "minigames/arcade/character_index.h"
#include "minigames/arcade/coin_manager.h"
#include "minigames/arcade/lock_mark.h"
#include "minigames/tunnel/event_manager.h"

namespace tunnel {
namespace {

void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

int Character::Balance() const {
  const auto* wallet = arcade::CoinManager::Instance();
  return wallet ? wallet->Coins() : 0;
}

void Character::Pay(int amount) {
  if (auto* wallet = arcade::CoinManager::Instance()) wallet->RemoveCoins(amount);
}

CharacterScroller::CharacterScroller() {
  minScale = 0.6f;
  maxScale = 1;
  swipeThresholdY = 30;
}

// Each time the shop opens it shows the board being ridden in the middle, not the one last
// swiped to.
void CharacterScroller::OnEnable() {
  Show(panel, true);
  if (!listCharacter.empty()) CentreOn(FirstItem());
}

int CharacterScroller::FirstItem() const {
  const int chosen = Carousel::FirstItem();
  const auto at = static_cast<std::size_t>(chosen);
  return at < listCharacter.size() && listCharacter[at] &&
                 listCharacter[at]->Require<arcade::CarouselItem>().IsUnlocked()
             ? chosen
             : 0;
}
void CharacterScroller::OnDisable() { Show(panel, false); }

void UnderTheBoard::OnLateUpdate() {
  Node* board = node().Parent();
  if (!board) return;
  const float scale = board->LocalScale().x;
  if (floor) {
    // The carousel slides the board only across and forward, so its height stays as set here.
    Vec3 at = board->Position();
    at.y = *floor - (offset.y - foot) * scale;
    board->SetPosition(at);
  }
  node().SetPosition(board->Position() + offset * scale);
  node().SetRotation({});
}

Node& CharacterScroller::MakeItem(int index) {
  Node& board = characters.at(static_cast<std::size_t>(index))(node());
  Item(board).look = board.Get<MeshRenderer>();
  // Sitting on the middle of the deck, where a child looks.
  arcade::AddLockMark(board, {0, 0.36f, 0.1f}, 0);
  return board;
}

void CharacterScroller::ShowCurrent(const arcade::CarouselItem& item) {
  a = item.characterSequenceNumber;
  ShowPrice(item);
  Node* nearest = FindCharacterNearestToCenter();
  const int shown = nearest ? Item(*nearest).characterSequenceNumber : a;
  for (std::size_t i = 0; i < names.size(); ++i) Show(names[i], static_cast<int>(i) == shown);
  for (std::size_t i = 0; i < starRows.size(); ++i) Show(starRows[i], static_cast<int>(i) == shown);
  LetTheButtonTakePresses(nearest);
}

// The name, stars, price and button tell of the board nearest the middle and stay on screen while
// the row turns, changing to the next board as it passes halfway: a child never sees them gone. The
// button takes a press only while it is the middle board's own and that board has settled there.
void CharacterScroller::LetTheButtonTakePresses(const Node* nearest) {
  if (!aboutTheBoard) return;
  const float off =
      nearest ? std::abs(nearest->Position().x - centerPoint.x) / characterSpace : 1.f;
  aboutTheBoard->takesPointer = nearest && nearest == currentCharacter.get() && off < kSettled;
}

// While the row slides the buttons and the price are those of the board nearest the middle, as
// its name and stars are: the screen never tells of one board under another.
void CharacterScroller::OnLateUpdate() {
  Node* nearest = currentCharacter ? FindCharacterNearestToCenter() : nullptr;
  LetTheButtonTakePresses(nearest);
  if (!nearest) return;
  const arcade::CarouselItem& item = Item(*nearest);
  const bool unlocked = item.IsUnlocked();
  const bool affordable = item.Balance() >= item.price;
  Show(selectButon, unlocked);
  Show(unlockButton, !unlocked && affordable);
  Show(lockButton, !unlocked && !affordable);
  Show(ridingBadge, item.characterSequenceNumber == FirstItem());
  ShowPrice(item);
}

// A board that is owned shows no price: only the one still to buy does.
void CharacterScroller::ShowPrice(const arcade::CarouselItem& item) {
  const bool forSale = !item.IsUnlocked();
  Show(priceImg, forSale);
  if (!priceText) return;
  priceText->node().SetActive(forSale);
  if (forSale) priceText->text = std::to_string(item.price);
}

void CharacterScroller::SetSpeedAndRotation() {
  for (std::size_t i = 0; i < SpeedsAndRotations.size(); ++i) {
    Show(SpeedsAndRotations[i], static_cast<int>(i) == a);
  }
}

void CharacterScroller::OnUnlocked(arcade::CarouselItem& item) {
  ShowPrice(item);
  if (item.look) {
    if (ownLook) item.look->SetMesh(ownLook(item.characterSequenceNumber));
    // The bought board comes to life in its colours with a bounce of joy.
    PunchScale(item.look->node(), {0.3f, 0.3f, 0.3f}, {.time = 0.6f});
  }
  if (unlockSparkle) unlockSparkle->Play();
  if (unlockConfetti) unlockConfetti->Play();
  if (unlockSound) unlockSound->Play();
}

void CharacterScroller::SelectButton() {
  if (!currentCharacter) return;
  arcade::SetCurrentCharacterIndex(Item(*currentCharacter).characterSequenceNumber);
  if (eventManager) eventManager->HideCharacterShop();
}

void CharacterScroller::Exit() {
  if (eventManager) eventManager->HideCharacterShop();
}

}  // namespace tunnel
