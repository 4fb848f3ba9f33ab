#pragma once

#include "general_hospital/scenes/level_frame.h"

namespace general_hospital {

// Her corner portrait fades out `seconds` after the final step has healed her, which is just
// before its popup opens, so that only the popup's face of hers is seen once it is up.
inline void FadeBeforeThePopup(const LevelFrame& frame, FinalStep& finalStep, float seconds) {
  Node* corner = frame.canvas.Descendant("Portrait");
  auto* fade = corner ? corner->Get<AlphaTweener>() : nullptr;
  if (!fade) return;
  finalStep.onHealed.Add(
      [fade = Ref(*fade), seconds] { fade->CallAfter(seconds, [fade] { fade->PlayForward(); }); });
}

}  // namespace general_hospital
