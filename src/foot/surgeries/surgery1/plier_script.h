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

  Vec3 FinalPos2;
  Picture screwOut;               // in the jaws on the way home and in the basin
  std::array<Picture, 2> pliers;  // in the hand, in the tray
  std::array<Picture, 4> screwSprite;
  Ref<Node> hintToClick;
  bool clickEnable = false;
  int count = 0;
  Ref<Node> tube;  // the next tool
  Ref<Node> tray;
  Ref<shell::TweenPlayer> cameraShake;  // optional

 private:
  void OnBeginDrag() override { image().picture = pliers[0]; }
  void OnEndDrag() override { image().picture = pliers[1]; }
  void OnContact(Node& other) override;
  Routine ScrewAnim(Ref<Node> coll);
  Routine FinishTool(Ref<Node> other);

  bool finishing_ = false;
};

}  // namespace foot
