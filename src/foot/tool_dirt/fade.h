#pragma once

#include "engine/engine.h"

namespace foot::tool_dirt {

// The full-screen fade of these levels. The fades run on real time; the image goes off on scaled
// time.
class Fade final : public Component {
 public:
  static inline Ref<Fade> _instance;

  void ScreenLoad();
  void FadeIn();
  void FadeInFast();
  void FadeOut();
  void FadeOutFast();
  void FadeInFadeOut();

  Ref<Image> imgOfFade;
  bool delayFadeInStart = false;
  float delayAmount = 1;

 private:
  void OnStart() override;
  void Cover(float seconds);
  void Uncover(float seconds);
  Routine SwitchOffAfter(float seconds);
  Routine InAndOut();
  // The back key waits while the screen is dark, so that no popup opens behind the dark.
  void ShutBackKey();
  void ReopenBackKey();

  bool backKeyWasOpen_ = false;
};

}  // namespace foot::tool_dirt
