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
  // A frame of the complete panel as it is laid out when the foot was turned over in the level:
  // a shorter card holding the two sides, the top of the foot on the left and the sole on the
  // right, in place of the one picture.
  struct BothSides {
    Ref<Node> whole, tall, low, first, second, tag;
    float lowTag = 0;
  };
  BothSides beforeSides, afterSides;
  // The part of the screen the pictures show, in pixels from its lower left corner.
  PixelRect patientArea{0, 0, 720, 1280};
  // Shown once the file is written, so that the press is seen to have done something.
  Ref<Node> sharedMark;

  void TakeScreenShot(bool before) { StartRoutine(&ShareScreenShot::TakeSS, before); }
  // As the foot turns over: the side that is done, from the frame just drawn, before anything
  // covers it; and the other side, once it shows.
  void TakeDoneSide() { StartRoutine(&ShareScreenShot::TakeSide, true, 0.f); }
  void TakeNewSide(float after) { StartRoutine(&ShareScreenShot::TakeSide, false, after); }
  void Share_screen_shot() { StartRoutine(&ShareScreenShot::Share); }
  void ShareGame_Simple() {}

  bool SSTaken = false;
  // While a picture of the patient is waited for, nothing that is not the patient comes in.
  bool TakingPatient() const { return taking_ > 0; }

 private:
  void OnStart() override { instance = Ref(*this); }
  Routine TakeSS(bool before);
  Routine TakeSide(bool done, float after);
  PixelPicture ReadPatient() const;
  void Show(Node& shown, const PixelPicture& shot) const;
  void LayBothSides(BothSides& frame) const;

  // The pictures of the two sides as the foot was turned, if it was: the first side once done,
  // the second before anything was done to it.
  PixelPicture firstDone_, secondBefore_;
  Routine Share();

  PixelPicture TempTexture;
  int taking_ = 0;
};

}  // namespace hyper
