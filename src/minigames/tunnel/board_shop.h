#pragma once

#include <functional>

#include "engine/engine.h"

namespace tunnel {

class EventManager;

// A hoverboard of the shop: its name, upper-cased, is its unlock key.
class Character final : public Component {
 public:
  Character(std::string name, int price, bool free);

  bool IsUnlocked() const;
  // Pays the price from the gem wallet, or says no.
  bool Unlock();

  int characterSequenceNumber = 0;
  std::string characterName;
  int price = 0;
  bool isFree = false;
};

// The board shop's carousel: a swipe slides the boards along, the one nearest the middle snaps to
// it and spins, and the buttons below unlock it for gems or choose it.
class CharacterScroller final : public Component {
 public:
  void UnlockButton();
  void SelectButton();
  void Exit();

  // Builds board `index` under `parent`; its node carries a `Character`.
  std::vector<std::function<Node&(Node& parent)>> characters;
  float minScale = 0.6f, maxScale = 1;
  float characterSpace = 3;
  float moveForwardAmount = 2;
  float swipeThresholdX = 5, swipeThresholdY = 30;
  float rotateSpeed = 30;
  float snapTime = 0.3f;
  float resetRotateSpeed = 180;
  float scrollSpeedFactor = 0.25f;
  Vec3 centerPoint;
  Vec3 originalScale{1, 1, 1};
  Vec3 originalRotation;
  std::vector<Ref<Node>> SpeedsAndRotations;
  Ref<Text> priceText;
  Ref<Node> priceImg, selectButon, unlockButton, lockButton;
  Ref<EventManager> eventManager;
  // The shop's own screen, shown while the carousel is.
  Ref<Node> panel;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void MoveAndScale(Node& board, Vec3 by);
  Node* FindCharacterNearestToCenter();
  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool resetRotation);
  void SetSpeedAndRotation();
  void ShowButtons();
  Routine SnapAndRotate(float distance);
  Routine CRRotateCharacter(Ref<Node> board);
  Routine CRResetCharacterRotation(Ref<Node> board);
  Character& Record(Node& board) { return board.Require<Character>(); }

  Color lockColor{0, 0, 0, 1};
  std::vector<Ref<Node>> listCharacter;
  Ref<Node> currentCharacter, lastCurrentCharacter;
  Vec2 startPos, endPos;
  float startTime = 0, endTime = 0;
  bool isCurrentCharacterRotating = false;
  bool hasMoved = false;
  bool shownOnce_ = false;
  int a = 0;
};

}  // namespace tunnel
