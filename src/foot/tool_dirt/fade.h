#pragma once

#include "shell/fader.h"

namespace foot::tool_dirt {

// The full-screen fade of these levels: each scene has its own, and the last to start is the one
// callers reach. It has fast fades of half a second besides the usual ones, and FadeInFadeOut has
// the screen dark from 1 s to 1.2 s. The back key waits while the screen is dark, so that no popup
// opens behind the dark.
class Fade final : public shell::Fader {
 public:
  static inline Ref<Fade> _instance;

  Fade() : Fader(1, 1.2f) {}

  void FadeInFast() { Darken(Kind::In, 0.5f); }
  void FadeOutFast() { Clear(Kind::Out, 0.5f); }
  // The same fades within a level, as the x-ray's board comes: the room pales under `dim`, a
  // flash, while the view changes, and the curtain, which stands for leaving the scene, stays out
  // of sight.
  void DimFast() {
    dims_ = true;
    FadeInFast();
  }
  void UndimFast() { FadeOutFast(); }

  // A shade over the whole room, below the curtain.
  Ref<Image> dim;
  static constexpr float kDimAlpha = 0.4f;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnFadeBegun(Kind kind) override;
  void OnFadeEnded(Kind kind) override;

  bool backKeyWasOpen_ = false;
  bool dims_ = false;
};

}  // namespace foot::tool_dirt
