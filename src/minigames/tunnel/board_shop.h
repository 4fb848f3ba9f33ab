#pragma once

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "minigames/arcade/carousel.h"

namespace tunnel {

class EventManager;

// A hoverboard of the shop, bought with gems: its name, upper-cased, is its unlock key.
class Character final : public arcade::CarouselItem {
 public:
  Character(std::string name, int price, bool free) : CarouselItem(std::move(name), price, free) {}

  int Balance() const override;

 private:
  void Pay(int amount) override;
};

// Keeps a stand upright under its board on the carousel, at `offset` from the board's pivot (at
// the board's scale of 1), however the board spins, slides and grows. With a floor given, the
// stand carries its board down onto it: its foot, `foot` below the stand's pivot at the scale
// of 1, rests on the floor whatever size the board has, near the middle or waiting at a side.
class UnderTheBoard final : public Component {
 public:
  Vec3 offset{};
  std::optional<float> floor;
  float foot = 0;

 private:
  void OnLateUpdate() override;
};

// The board shop's carousel: the board in the middle shows its price and its stats panel, and
// choosing it closes the shop with that board under the rider.
class CharacterScroller final : public arcade::Carousel {
 public:
  CharacterScroller();

  void SelectButton();
  void Exit();

  // Builds board `index` under `parent`; its node carries a `Character`.
  std::vector<std::function<Node&(Node& parent)>> characters;
  std::vector<Ref<Node>> SpeedsAndRotations;
  // Each board's name and its row of stars: both show only for the board nearest the middle, so
  // that no name or stars of the board swiped away stay behind.
  std::vector<Ref<Node>> names, starRows;
  // What the screen tells of the board in the middle: its name, stars, price and button. It tells
  // of the board nearest the middle and fades out as that board slides off it, so that it never
  // stands over an empty stand; its button takes no press unless the chosen board is there.
  Ref<CanvasGroup> aboutTheBoard;
  Ref<Text> priceText;
  // Shown while the board in the middle is the one being ridden.
  Ref<Node> ridingBadge;
  Ref<Node> priceImg;
  Ref<EventManager> eventManager;
  // The shop's own screen, shown while the carousel is.
  Ref<Node> panel;
  // Board `index` in its own colours, which a board washed pale while locked takes on when it is
  // unlocked (the tint over it stays as it was).
  std::function<std::shared_ptr<const Mesh>(int index)> ownLook;
  // Thrown over the board when it is unlocked, with confetti round it and a fanfare.
  Ref<Particles> unlockSparkle, unlockConfetti;
  Ref<AudioSource> unlockSound;

 private:
  void OnEnable() override;
  void OnDisable() override;
  int ItemCount() const override { return static_cast<int>(characters.size()); }
  // The board being ridden: the stored choice when it is bought here, else the first.
  int FirstItem() const override;
  Node& MakeItem(int index) override;
  void ShowCurrent(const arcade::CarouselItem& item) override;
  void OnLateUpdate() override;
  void OnSpin() override { SetSpeedAndRotation(); }
  void OnUnlocked(arcade::CarouselItem& item) override;
  void ShowPrice(const arcade::CarouselItem& item);
  void SetSpeedAndRotation();
  void LetTheButtonTakePresses(const Node* nearest);
  // How far off the middle, in boards' spaces, a board has settled there.
  static constexpr float kSettled = 0.1f;

  // The board in the middle on the last frame.
  int a = 0;
};

}  // namespace tunnel
