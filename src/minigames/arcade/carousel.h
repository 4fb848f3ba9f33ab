#pragma once

#include "engine/engine.h"

namespace arcade {

// A look on a carousel, as either arcade game sells it. Its name, upper-cased, is shown and keys
// its stored purchase (1 = bought).
class CarouselItem : public Component {
 public:
  bool IsUnlocked() const;
  // True at once when free or bought already; false when the wallet holds less than the price;
  // otherwise stores the purchase, pays and is true.
  bool Unlock();
  // What the game's wallet holds; 0 without one.
  virtual int Balance() const = 0;

  int characterSequenceNumber = 0;
  std::string characterName;
  int price = 0;
  bool isFree = false;
  // Drawn in the lock colour while the look is locked.
  Ref<MeshRenderer> look;

 protected:
  CarouselItem() = default;
  CarouselItem(std::string name, int price, bool free);
  virtual void Pay(int amount) = 0;

 private:
  void OnCreate() override;
};

// Swiping scrolls the looks along x, letting go snaps the nearest to the middle, where it comes
// forward, grows and spins; the buttons below buy it or choose it. Each game says how its looks
// are made, what the screen shows of the middle one, and what choosing does.
class Carousel : public Component {
 public:
  void UnlockButton();
  void MoveAndScale(Node& item, Vec3 by);
  // The first in the list on a tie.
  Node* FindCharacterNearestToCenter() const;
  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool resetRotation);
  // Puts look `index` in the middle at once, the others in their places beside it.
  void CentreOn(int index);
  static CarouselItem& Item(Node& item) { return item.Require<CarouselItem>(); }

  // Of a look away from the middle and in it, times `originalScale`.
  float minScale = 1, maxScale = 1.5f;
  // Between neighbours, and how far the middle one comes forward, in world units.
  float characterSpace = 3, moveForwardAmount = 2;
  // Pointer travel in pixels: at least so far across, at most so far up or down.
  float swipeThresholdX = 5, swipeThresholdY = 50;
  // Degrees a second of the middle one's spin, and of its turn back when a swipe begins.
  float rotateSpeed = 30, resetRotateSpeed = 180;
  float snapTime = 0.3f;
  // From 0 to 1: how much of the finger's speed the looks take.
  float scrollSpeedFactor = 0.25f;
  // When set, a tap on a look beside the middle one, as this camera shows it, slides it there.
  Ref<Camera> view;
  Vec3 centerPoint{};
  Vec3 originalScale{1, 1, 1};
  Vec3 originalRotation{};
  Ref<Node> selectButon, unlockButton, lockButton;
  // The tint of a locked look: dimmed, so that a child still sees what it is. Its alpha is
  // cleared when the looks are built (the lit shader draws no alpha).
  Color lockColor = Color::Hex(0xc2c8da);

  std::vector<Ref<Node>> listCharacter;
  Ref<Node> currentCharacter, lastCurrentCharacter;

 protected:
  virtual int ItemCount() const = 0;
  // A copy of look `index` under the carousel, carrying a `CarouselItem`.
  virtual Node& MakeItem(int index) = 0;
  // Each frame, for the look in the middle.
  virtual void ShowCurrent(const CarouselItem& /*item*/) {}
  virtual void OnSnap() {}
  virtual void OnSpin() {}
  virtual void OnUnlocked(CarouselItem& /*item*/) {}
  // The look the carousel opens on, once every look is made: the stored choice.
  virtual int FirstItem() const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Scroll();
  // The look beside the middle one under a tap at `pixel`, if any.
  Node* SideItemAt(Vec2 pixel) const;
  void ShowButtons(const CarouselItem& item);
  Routine SnapAndRotate(float distance);
  Routine CRRotateCharacter(Ref<Node> item);
  Routine CRResetCharacterRotation(Ref<Node> item);

  Vec2 startPos{}, endPos{};
  float startTime = 0, endTime = 0;
  bool isCurrentCharacterRotating = false;
  bool hasMoved = false;
};

}  // namespace arcade
