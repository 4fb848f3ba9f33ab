#pragma once

#include "engine/engine.h"
#include "minigames/arcade/carousel.h"

namespace jump {

// A look the hopper may take, as the game ships it.
struct CharacterTemplate {
  std::string name;
  int price = 0;
  bool isFree = false;
  // Built when first shown. The shop shows its looks close up, so with a finer outline: `shopMesh`
  // once bought, `lockedMesh` while not yet bought.
  std::function<std::shared_ptr<const Mesh>()> mesh, shopMesh, lockedMesh;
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

// One look on the carousel, bought with the game's coins.
class Character_Jump final : public arcade::CarouselItem {
 public:
  int Balance() const override;

 private:
  void Pay(int amount) override;
};

// The carousel of looks: the wallet, the name and the price of the look in the middle, and
// choosing it opens the play scene.
class CharacterScroller_Jump final : public arcade::Carousel {
 public:
  void SelectButton();

  Ref<Text> totalGold, characterName, characterPrice;
  Ref<Node> priceTag;
  // Stars thrown round a look as it is bought.
  Ref<Particles> unlockSparkle;
  // Makes a carousel copy of a look.
  std::function<Node&(Node& parent, const CharacterTemplate& look)> build;

 private:
  int ItemCount() const override;
  Node& MakeItem(int index) override;
  void ShowCurrent(const arcade::CarouselItem& item) override;
  void OnSnap() override;
  void OnUnlocked(arcade::CarouselItem& item) override;
};

}  // namespace jump
