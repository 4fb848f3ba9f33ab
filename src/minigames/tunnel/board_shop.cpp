#include "minigames/tunnel/board_shop.h"

#include <cctype>
#include <cmath>

#include "minigames/arcade/character_index.h"
#include "minigames/arcade/coin_manager.h"
#include "minigames/tunnel/event_manager.h"

namespace tunnel {
namespace {

std::string UpperCased(std::string text) {
  for (char& letter : text)
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

int Gems() {
  const auto* wallet = arcade::CoinManager::Instance();
  return wallet ? wallet->Coins() : 0;
}

void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

Character::Character(std::string name, int price, bool free)
    : characterName(UpperCased(std::move(name))), price(price), isFree(free) {}

bool Character::IsUnlocked() const { return isFree || settings::GetInt(characterName) == 1; }

bool Character::Unlock() {
  if (IsUnlocked()) return true;
  auto* wallet = arcade::CoinManager::Instance();
  if (!wallet || wallet->Coins() < price) return false;
  settings::SetInt(characterName, 1);
  wallet->RemoveCoins(price);
  return true;
}

void CharacterScroller::OnEnable() { Show(panel, true); }
void CharacterScroller::OnDisable() { Show(panel, false); }

void CharacterScroller::OnStart() {
  lockColor.a = 0;
  const int count = static_cast<int>(characters.size());
  const int first = arcade::CurrentCharacterIndexWithin(count);
  for (int i = 0; i < count; ++i) {
    Node& board = characters[static_cast<std::size_t>(i)](node());
    board.SetLocalRotation(originalRotation);
    Record(board).characterSequenceNumber = i;
    listCharacter.emplace_back(board);
    board.SetPosition(centerPoint + Vec3(characterSpace * static_cast<float>(i - first), 0, 0));
    board.SetLocalScale(originalScale * minScale);
    const Color tint = Record(board).IsUnlocked() ? Color{} : lockColor;
    for (auto* look : {board.Get<MeshRenderer>()}) {
      if (look) look->material().color = tint;
    }
  }
  if (listCharacter.empty()) return;
  currentCharacter = listCharacter[static_cast<std::size_t>(first)];
  currentCharacter->SetLocalScale(originalScale * maxScale);
  currentCharacter->SetPosition(currentCharacter->Position() + Vec3(0, 0, moveForwardAmount));
  lastCurrentCharacter = nullptr;
  StartRotateCurrentCharacter();
}

void CharacterScroller::OnUpdate() {
  if (!currentCharacter) return;
  if (PointerPressed()) {
    startPos = PointerPosition();
    startTime = Now();
    hasMoved = false;
  } else if (PointerHeld()) {
    endPos = PointerPosition();
    endTime = Now();
    const Vec2 moved = endPos - startPos;
    // A frame of no time gives no speed: the step waits for the next one.
    if (std::abs(moved.x) >= swipeThresholdX && std::abs(moved.y) <= swipeThresholdY &&
        endTime > startTime) {
      hasMoved = true;
      if (isCurrentCharacterRotating) StopRotateCurrentCharacter(true);
      const float direction = moved.x > 0 ? 1.f : -1.f;
      const float speed = std::abs(moved.x) / (endTime - startTime) / 10;
      for (Ref<Node>& board : listCharacter) {
        MoveAndScale(*board, {direction * speed * scrollSpeedFactor * DeltaTime(), 0, 0});
      }
      startPos = endPos;
      startTime = endTime;
    }
  }
  if (PointerReleased() && hasMoved) {
    hasMoved = false;
    lastCurrentCharacter = currentCharacter;
    currentCharacter = FindCharacterNearestToCenter();
    StartRoutine(&CharacterScroller::SnapAndRotate, centerPoint.x - currentCharacter->Position().x);
  }
  const Character& record = Record(*currentCharacter);
  a = record.characterSequenceNumber;
  Show(priceImg, !record.isFree);
  if (priceText) priceText->node().SetActive(!record.isFree);
  if (priceText && !record.isFree) priceText->text = std::to_string(record.price);
  if (currentCharacter != lastCurrentCharacter || !shownOnce_) ShowButtons();
}

void CharacterScroller::ShowButtons() {
  shownOnce_ = true;
  const Character& record = Record(*currentCharacter);
  if (record.IsUnlocked()) {
    Show(unlockButton, false);
    Show(lockButton, false);
    Show(selectButon, true);
    return;
  }
  Show(selectButon, false);
  Show(unlockButton, Gems() >= record.price);
  Show(lockButton, Gems() < record.price);
}

void CharacterScroller::MoveAndScale(Node& board, Vec3 by) {
  Vec3 at = board.Position() + by;
  const float d = std::abs(at.x - centerPoint.x);
  const float h = characterSpace / 2;
  if (d < h) {
    const float t = 1 - d / h;
    board.SetLocalScale(originalScale * Lerp(minScale, maxScale, t));
    at.z = centerPoint.z + Lerp(0.f, moveForwardAmount, t);
  } else {
    board.SetLocalScale(originalScale * minScale);
    at.z = centerPoint.z;
  }
  board.SetPosition(at);
}

Node* CharacterScroller::FindCharacterNearestToCenter() {
  Node* nearest = nullptr;
  float best = 0;
  for (Ref<Node>& board : listCharacter) {
    const float d = std::abs(board->Position().x - centerPoint.x);
    if (!nearest || d < best) {
      nearest = board.get();
      best = d;
    }
  }
  return nearest;
}

Routine CharacterScroller::SnapAndRotate(float distance) {
  const float total = std::abs(distance);
  if (total > 0) {
    const float speed = total / snapTime;
    const float sign = distance / total;
    float moved = 0;
    while (std::abs(moved) < total) {
      const float reach = std::abs(total - std::abs(moved));
      const float step = std::clamp(sign * speed * DeltaTime(), -reach, reach);
      for (Ref<Node>& board : listCharacter) MoveAndScale(*board, {step, 0, 0});
      moved += step;
      co_await NextFrame();
    }
  }
  if (currentCharacter != lastCurrentCharacter || !isCurrentCharacterRotating) {
    StopRotateCurrentCharacter(false);
    StartRotateCurrentCharacter();
  }
}

void CharacterScroller::StartRotateCurrentCharacter() {
  StopRoutine(&CharacterScroller::CRRotateCharacter);
  StartRoutine(&CharacterScroller::CRRotateCharacter, currentCharacter);
  isCurrentCharacterRotating = true;
  SetSpeedAndRotation();
}

Routine CharacterScroller::CRRotateCharacter(Ref<Node> board) {
  while (board) {
    board->Rotate({0, rotateSpeed * DeltaTime(), 0});
    co_await NextFrame();
  }
}

void CharacterScroller::StopRotateCurrentCharacter(bool resetRotation) {
  StopRoutine(&CharacterScroller::CRRotateCharacter);
  isCurrentCharacterRotating = false;
  if (resetRotation) StartRoutine(&CharacterScroller::CRResetCharacterRotation, currentCharacter);
}

Routine CharacterScroller::CRResetCharacterRotation(Ref<Node> board) {
  if (!board) co_return;
  const Vec3 from = board->LocalRotation();
  const float seconds = std::abs(originalRotation.y - from.y) / resetRotateSpeed;
  // No way to go: there at once.
  if (seconds <= 0) {
    board->SetLocalRotation(originalRotation);
    co_return;
  }
  for (float elapsed = 0; board;) {
    elapsed += DeltaTime();
    const float t = Clamp01(elapsed / seconds);
    board->SetLocalRotation(from + (Vec3(originalRotation) - from) * t);
    if (t >= 1) break;
    co_await NextFrame();
  }
}

void CharacterScroller::SetSpeedAndRotation() {
  for (std::size_t i = 0; i < SpeedsAndRotations.size(); ++i) {
    Show(SpeedsAndRotations[i], static_cast<int>(i) == a);
  }
}

void CharacterScroller::UnlockButton() {
  if (!currentCharacter || !Record(*currentCharacter).Unlock()) return;
  Show(unlockButton, false);
  Show(selectButon, true);
}

void CharacterScroller::SelectButton() {
  if (!currentCharacter) return;
  arcade::SetCurrentCharacterIndex(Record(*currentCharacter).characterSequenceNumber);
  if (eventManager) eventManager->HideCharacterShop();
}

void CharacterScroller::Exit() {
  if (eventManager) eventManager->HideCharacterShop();
}

}  // namespace tunnel
