#include "minigames/jump/characters.h"

#include <algorithm>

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

int Balance() {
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

void Character_Jump::OnCreate() {
  std::ranges::transform(characterName, characterName.begin(),
                         [](unsigned char letter) { return std::toupper(letter); });
}

bool Character_Jump::IsUnlocked() const { return isFree || settings::GetInt(characterName) == 1; }

bool Character_Jump::Unlock() {
  if (IsUnlocked()) return true;
  CoinManager_Jump* wallet = CoinManager_Jump::Instance();
  if (!wallet || wallet->Coins < price) return false;
  settings::SetInt(characterName, 1);
  wallet->RemoveCoins(price);
  return true;
}

void CharacterScroller_Jump::OnStart() {
  lockColor.a = 0;
  const CharacterManager_Jump* manager = CharacterManager_Jump::Instance();
  const int total = static_cast<int>(manager->characters.size());
  const int c = arcade::CurrentCharacterIndexWithin(total);
  for (int i = 0; i < total; ++i) {
    Node& copy = build(node(), manager->characters[i]);
    copy.SetPosition(centerPoint);
    copy.SetRotation(originalRotation);
    Character_Jump& character = Of(copy);
    character.characterSequenceNumber = i;
    listCharacter.push_back(copy);
    copy.SetLocalScale(originalScale);
    copy.SetPosition(centerPoint + Vec3{characterSpace * static_cast<float>(i - c), 0, 0});
    if (character.look)
      character.look->material().color = character.IsUnlocked() ? Color{} : lockColor;
  }
  currentCharacter = listCharacter[c];
  currentCharacter->SetLocalScale(maxScale * originalScale);
  currentCharacter->SetPosition(currentCharacter->Position() + Vec3{0, 0, moveForwardAmount});
  lastCurrentCharacter = {};
  StartRotateCurrentCharacter();
}

void CharacterScroller_Jump::OnUpdate() {
  if (PointerPressed()) {
    startPos = PointerPosition();
    startTime = Now();
    hasMoved = false;
  } else if (PointerHeld()) {
    endPos = PointerPosition();
    endTime = Now();
    const Vec2 moved = endPos - startPos;
    // Two readings in one moment give no speed; the step waits for the next frame.
    if (std::abs(moved.x) >= swipeThresholdX && std::abs(moved.y) <= swipeThresholdY &&
        endTime > startTime) {
      hasMoved = true;
      if (isCurrentCharacterRotating) StopRotateCurrentCharacter(true);
      const float direction = moved.x > 0 ? 1.f : -1.f;
      const float speed = std::abs(moved.x) / (endTime - startTime) / 10;
      for (const Ref<Node>& character : listCharacter) {
        MoveAndScale(*character, {direction * speed * scrollSpeedFactor * DeltaTime(), 0, 0});
      }
      startPos = endPos;
      startTime = endTime;
    }
  }
  if (PointerReleased() && hasMoved) {
    hasMoved = false;
    lastCurrentCharacter = currentCharacter;
    currentCharacter = FindCharacterNearestToCenter();
    StopRoutine(&CharacterScroller_Jump::SnapAndRotate);
    StartRoutine(&CharacterScroller_Jump::SnapAndRotate,
                 centerPoint.x - currentCharacter->Position().x);
  }

  const Character_Jump& shown = Of(*currentCharacter);
  if (totalGold) totalGold->text = std::to_string(Balance());
  if (characterName) characterName->text = shown.characterName;
  if (characterPrice) characterPrice->text = std::to_string(shown.price);
  if (priceTag) priceTag->SetActive(!shown.IsUnlocked());
  if (currentCharacter != lastCurrentCharacter) {
    const bool unlocked = shown.IsUnlocked();
    selectButon->SetActive(unlocked);
    unlockButton->SetActive(!unlocked && Balance() >= shown.price);
    lockButton->SetActive(!unlocked && Balance() < shown.price);
  }
}

void CharacterScroller_Jump::MoveAndScale(Node& character, Vec3 by) {
  Vec3 at = character.Position() + by;
  const float d = std::abs(at.x - centerPoint.x);
  const float h = characterSpace * 0.5f;
  if (d < h) {
    character.SetLocalScale(Lerp(minScale, maxScale, 1 - d / h) * originalScale);
    at.z = centerPoint.z + Lerp(0.f, moveForwardAmount, 1 - d / h);
  } else {
    character.SetLocalScale(minScale * originalScale);
    at.z = centerPoint.z;
  }
  character.SetPosition(at);
}

Node* CharacterScroller_Jump::FindCharacterNearestToCenter() const {
  Node* nearest = nullptr;
  float best = 0;
  for (const Ref<Node>& character : listCharacter) {
    const float d = std::abs(character->Position().x - centerPoint.x);
    if (!nearest || d < best) {
      nearest = character.get();
      best = d;
    }
  }
  return nearest;
}

Routine CharacterScroller_Jump::SnapAndRotate(float distance) {
  const float total = std::abs(distance);
  PlayEffect(&SoundManager_Jump::tick);
  if (total > 0) {
    const float speed = total / snapTime;
    const float sign = distance / total;
    for (float moved = 0; std::abs(moved) < total;) {
      const float left = total - std::abs(moved);
      const float step = std::clamp(sign * speed * DeltaTime(), -left, left);
      for (const Ref<Node>& character : listCharacter) MoveAndScale(*character, {step, 0, 0});
      moved += step;
      co_await NextFrame();
    }
  }
  if (currentCharacter != lastCurrentCharacter || !isCurrentCharacterRotating) {
    StopRotateCurrentCharacter(false);
    StartRotateCurrentCharacter();
  }
}

void CharacterScroller_Jump::StartRotateCurrentCharacter() {
  StopRoutine(&CharacterScroller_Jump::CRRotateCharacter);
  StartRoutine(&CharacterScroller_Jump::CRRotateCharacter, currentCharacter);
  isCurrentCharacterRotating = true;
}

void CharacterScroller_Jump::StopRotateCurrentCharacter(bool resetRotation) {
  StopRoutine(&CharacterScroller_Jump::CRRotateCharacter);
  isCurrentCharacterRotating = false;
  if (resetRotation)
    StartRoutine(&CharacterScroller_Jump::CRResetCharacterRotation, currentCharacter);
}

Routine CharacterScroller_Jump::CRRotateCharacter(Ref<Node> character) {
  while (character) {
    character->Rotate({0, rotateSpeed * DeltaTime(), 0});
    co_await NextFrame();
  }
}

Routine CharacterScroller_Jump::CRResetCharacterRotation(Ref<Node> character) {
  if (!character) co_return;
  const Vec3 from = character->LocalRotation();
  const float time = std::abs(originalRotation.y - from.y) / resetRotateSpeed;
  // No time to turn in: it is set at once.
  for (float t = 0; t < time && character; t += DeltaTime()) {
    character->SetLocalRotation(Lerp(from, originalRotation, Clamp01(t / time)));
    co_await NextFrame();
  }
  if (character) character->SetLocalRotation(originalRotation);
}

void CharacterScroller_Jump::UnlockButton() {
  Character_Jump& shown = Of(*currentCharacter);
  if (!shown.Unlock()) return;
  PlayEffect(&SoundManager_Jump::unlock);
  if (shown.look) shown.look->material().color = Color{};
  unlockButton->SetActive(false);
  selectButon->SetActive(true);
}

void CharacterScroller_Jump::SelectButton() {
  CharacterManager_Jump::SetCurrentCharacterIndex(Of(*currentCharacter).characterSequenceNumber);
  LoadScene(kMainScene);
}

}  // namespace jump
