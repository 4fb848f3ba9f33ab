#pragma once

#include "foot/shell/surgery_tool.h"
#include "shell/tween_player.h"

namespace foot {

// The plier: grips the screw and pulls it out in four pulls, the first by itself and the rest on
// taps, a second each.
class PlierScript final : public SurgeryTool {
 public:
  PlierScript();
  // Bound to a tap on the plier, with the screw.
  void OnClick(Ref<Node> coll);

  Picture screwLoose;             // the screw as it lies in the kidney dish
  std::array<Picture, 2> pliers;  // in the hand, in the tray
  std::array<Picture, 4> screwSprite;
  Ref<Node> hintToClick;
  bool clickEnable = false;
  int count = 0;
  Ref<Node> tube;  // the next tool
  Ref<Node> tray;
  Ref<Node> plate;                      // the kidney dish, which takes the screw
  Ref<shell::TweenPlayer> cameraShake;  // optional

 private:
  void OnBeginDrag() override { image().picture = pliers[0]; }
  void OnEndDrag() override { image().picture = pliers[1]; }
  void OnContact(Node& other) override;
  Routine ScrewAnim(Ref<Node> coll);
  Routine FinishTool(Ref<Node> other);
  // Where the plier stands with its jaws over `spot` on the dish.
  Vec3 JawsOver(Vec3 spot);

  bool finishing_ = false;
};

}  // namespace foot
