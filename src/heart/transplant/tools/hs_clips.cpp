/*
 * Sets a clip at each touched spot, and after the eleventh clears the box away, enables the next
 * tool and moves both groups of spots under the skeleton's parent.
 */
#include "heart/transplant/tools/hs_clips.h"

#include "heart/common/sounds.h"

namespace heart {

void HS_ClipCollision::OnTriggerBegin(Node& other) {
  if (other.tag != kSpotTag) return;
  LogDebug("clip collision");
  // Only the picture goes off; HS_Clips::OnPickedUp() turns it on again for the next clip.
  node().image().SetEnabled(false);
  other.ChildAt(0).SetActive(true);
  UseUp(other);
  Sounds().PlayCollisionSound();
  if (++clip != kClips) return;

  tray_clip->Lock();
  node().At(0, 0);
  HS_Tools& manager = *Find<HS_Tools>();
  manager.EnableTool(5);
  pliercoll->SetParent(*skeletonParent);
  clipcoll->SetParent(*skeletonParent);
  manager.PlayFinishParticles(*other.Parent(), {0, -120});
  MoveTo(tray_clip->node(), {kOutOfSightX, 0},
         {.time = 0.25f, .delay = 0.26f, .ease = Ease::InBack, .local = true});
}

}  // namespace heart
