#pragma once

#include "engine/engine.h"

namespace hyper {

// The before and after pictures of the complete panel, read back from the screen, and the share
// step that writes the latest of them as a file.
class ShareScreenShot final : public Component {
 public:
  static Ref<ShareScreenShot> instance;

  Ref<Node> ssImage_Before, ssImage_After;
  float tm = 0.2f;
  // The part of the screen the pictures show, in pixels from its lower left corner.
  PixelRect patientArea{0, 0, 720, 1280};
  // Shown once the file is written, so that the press is seen to have done something.
  Ref<Node> sharedMark;

  void TakeScreenShot(bool before) { StartRoutine(&ShareScreenShot::TakeSS, before); }
  void Share_screen_shot() { StartRoutine(&ShareScreenShot::Share); }
  void ShareGame_Simple() {}

  bool SSTaken = false;

 private:
  void OnStart() override { instance = Ref(*this); }
  Routine TakeSS(bool before);
  Routine Share();

  PixelPicture TempTexture;
};

}  // namespace hyper
