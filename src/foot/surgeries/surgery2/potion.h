#pragma once

#include "foot/shell/last_popup.h"
#include "foot/shell/surgery_tool.h"
#include "foot/shell/view_veil.h"

namespace foot {

// The potion bottle: touching it opens the panel where the potion is mixed, with one of two
// recipes drawn at random.
class G2PotionBottle final : public SurgeryTool {
 public:
  // Low enough in the basin that its cork keeps clear of the potion table's edge, and under the
  // bowl's right lip, where the potion is poured into it.
  G2PotionBottle() { FinalPos = {150, 0, 0}; }
  void PanelAnimation();
  // Once the potion is in the bottle: the table goes, and then the dropper is free.
  void CloseTable(Ref<Node> dropper);

  bool isClicked = false;
  Ref<ViewVeil> veil;
  Ref<Node> potionPanel;
  Ref<Node> bar1, bar2;
  std::vector<Ref<Node>> potion1ingredients, potion2ingredients;
  int rand = 0;

 private:
  void OnBeginDrag() override { PanelAnimation(); }
  void OnContact(Node& other) override;
  Routine PanelActive();
  Routine TableAway(Ref<Node> dropper);
};

// The mixing bowl in the panel: each ingredient of the drawn recipe colours the potion and lets
// the next one in; the third fills the bottle and readies the dropper.
class G2PotionMakingScript final : public Component {
 public:
  Ref<Particles> onionParticle, mintParticle, corianderParticle, lemonParticle, roseParticle;
  Ref<Node> lavander, mint, lime, rose;
  Ref<Node> lavanderOnPotionBottle, lavanderDrop;
  // The bowl's near wall, kept over whatever has gone into the bowl.
  Ref<Node> bowlFront;
  Ref<Image> potionImage, potionBottle;
  // The brewed potion's stream from the tipped bowl down into the bottle, one for each recipe.
  Ref<Image> pour;
  std::array<Picture, 2> pours;
  Ref<ViewVeil> veil;
  Ref<Node> potionPanel;
  std::array<Picture, 6> potions;        // its top in the bowl
  std::array<Picture, 6> bottlePotions;  // filling the bottle
  std::array<Ref<Image>, 6> ticks;
  Ref<Node> bottle;
  Picture bottleWithoutCap;
  Ref<Node> dropper;
  std::array<Picture, 2> droppers, drops;
  Ref<G2PotionBottle> g2PotionBottle;
  int count = 3;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine LavanderDropAnimation(Ref<Node> lavender, bool last);
  Routine PotionImageChange(int number, Ref<Node> ingredient, bool last);
  // The bowl tips and pours the brewed potion into the open bottle, and is empty after.
  Routine Pour(int number);

  bool lavenderInTheBowl_ = false;
};

// The dropper that ends level 2: set above the foot, three taps let three drops fall.
class G2DropperScript final : public SurgeryTool {
 public:
  // In the open bottle.
  G2DropperScript() { FinalPos = {149, 2, 0}; }
  void OnClick();

  Ref<Node> hintToClick;
  Vec2 onFoot;  // where it stands, in the tray, while it drips
  Ref<LastPopup> levelCompletePopup;
  Ref<Node> drop;
  Ref<Node> foot;
  bool isClick = false;
  int count = 3;

 private:
  void OnContact(Node& other) override;
  Routine DropperAnimation();
  Routine BoolEnable();
  Routine FinishTool();
  // Once the last drop has landed, the dropper has no more to do over the healed skin.
  Routine HomeAfterTheLastDrop();
};

// The potion table comes in, or goes, while the veil dims the screen: the view turns at the
// veil's dimmest, at once, so that the foot and the table are never seen through each other and
// no bare screen shows between them.
Routine FadeTable(Ref<Node> table, bool in);

// Ingredients, dragged and let go: ItemsDrag goes back to a set place, ItemsDrag1 to where its
// drag began. Drawn on top of their neighbours while held.
class ItemsDrag : public shell::DragTool {
 public:
  void BeginDrag();
  void Drag() {
    if (!IsFrozen() && IsHeld()) FollowPointer();
  }
  void EndDrag();

  Vec3& FinalPos = slotPosition;
  Vec3 ItemPos;

 protected:
  float glideSeconds_ = 0.1f;
  bool returnsToDragStart_ = false;
};

class ItemsDrag1 final : public ItemsDrag {
 public:
  ItemsDrag1() {
    glideSeconds_ = 0.25f;
    returnsToDragStart_ = true;
  }
};

}  // namespace foot
