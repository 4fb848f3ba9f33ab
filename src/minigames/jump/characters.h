#pragma once

#include "engine/engine.h"

namespace jump {

// A look the hopper may take, as the game ships it.
struct CharacterTemplate {
  std::string name;
  int price = 0;
  bool isFree = false;
  std::shared_ptr<const Mesh> mesh;
};

// The list of looks and the stored choice, which the tunnel's board shop shares. It lasts the
// whole run of the app; its looks are assets, so they outlive every scene.
class CharacterManager_Jump final : public Component {
 public:
  static CharacterManager_Jump* Instance() { return instance_.get(); }
  static int CurrentCharacterIndex();
  static void SetCurrentCharacterIndex(int index);
  // The stored choice within this game's list.
  const CharacterTemplate& Current() const;

  std::vector<CharacterTemplate> characters;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static inline Ref<CharacterManager_Jump> instance_;
};

// One look on the carousel. Its upper-cased name is shown and keys its stored purchase.
class Character_Jump final : public Component {
 public:
  bool IsUnlocked() const;
  // True when free, bought already, or bought now with the game's coins.
  bool Unlock();

  int characterSequenceNumber = 0;
  std::string characterName;
  int price = 0;
  bool isFree = false;
  Ref<MeshRenderer> look;

 private:
  void OnCreate() override;
};

// Swiping scrolls the looks along x, letting go snaps the nearest to the middle, the middle one
// spins, and the buttons buy it or choose it.
class CharacterScroller_Jump final : public Component {
 public:
  void UnlockButton();
  void SelectButton();
  void MoveAndScale(Node& character, Vec3 by);
  Node* FindCharacterNearestToCenter() const;
  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool resetRotation);

  float minScale = 1;
  float maxScale = 1.5f;
  float characterSpace = 3;
  float moveForwardAmount = 2;
  float swipeThresholdX = 5;
  float swipeThresholdY = 50;
  float rotateSpeed = 30;
  float snapTime = 0.3f;
  float resetRotateSpeed = 180;
  float scrollSpeedFactor = 0.25f;
  Vec3 centerPoint{};
  Vec3 originalScale{1, 1, 1};
  Vec3 originalRotation{};
  Ref<Text> totalGold, characterName, characterPrice;
  Ref<Node> selectButon, unlockButton, lockButton, priceTag;
  Color lockColor = Color::Hex(0x000000);
  // Makes a carousel copy of a look.
  std::function<Node&(Node& parent, const CharacterTemplate& look)> build;

  std::vector<Ref<Node>> listCharacter;
  Ref<Node> currentCharacter, lastCurrentCharacter;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine SnapAndRotate(float distance);
  Routine CRRotateCharacter(Ref<Node> character);
  Routine CRResetCharacterRotation(Ref<Node> character);
  static Character_Jump& Of(Node& character) { return character.Require<Character_Jump>(); }

  Vec2 startPos{}, endPos{};
  float startTime = 0, endTime = 0;
  bool isCurrentCharacterRotating = false;
  bool hasMoved = false;
};

}  // namespace jump
