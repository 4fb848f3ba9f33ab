#include "minigames/hyper/share_screen_shot.h"

#include "minigames/hyper/keys.h"

namespace hyper {

Ref<ShareScreenShot> ShareScreenShot::instance;

// A square as tall as the screen, which the screen fills from the left; the panel shows the
// patient's part of it, below the bar and between the tools' places at rest.
PixelPicture ShareScreenShot::ReadPatient() const {
  const int side = static_cast<int>(kScreenSize.y);
  PixelPicture shot(side, side, {0, 0, 0, 255});
  ReadScreenInto(shot);
  return shot;
}

void ShareScreenShot::Show(Node& shown, const PixelPicture& shot) const {
  const Vec2 size = shown.image().Size();
  shown.image().picture = shot.MakePicture(patientArea, Vec2(0.5f), patientArea.width / size.x);
  shown.image().SetSize(size);
}

Routine ShareScreenShot::TakeSS(bool before) {
  ++taking_;
  co_await Seconds(tm);
  --taking_;
  PixelPicture shot = ReadPatient();
  TempTexture = shot;
  Show(before ? *ssImage_Before : *ssImage_After, shot);
  // When the foot was turned over, each card shows both sides, so that the before and the after
  // are of the same foot and what was done to either side is seen.
  if (before || !firstDone_ || !secondBefore_) co_return;
  LayBothSides(beforeSides);
  LayBothSides(afterSides);
  if (beforeSides.first && ssImage_Before) {
    beforeSides.first->image().picture = ssImage_Before->image().picture;
  }
  if (beforeSides.second) Show(*beforeSides.second, secondBefore_);
  if (afterSides.first) Show(*afterSides.first, firstDone_);
  if (afterSides.second) Show(*afterSides.second, shot);
}

Routine ShareScreenShot::TakeSide(bool done, float after) {
  ++taking_;
  if (after > 0) co_await Seconds(after);
  --taking_;
  (done ? firstDone_ : secondBefore_) = ReadPatient();
}

void ShareScreenShot::LayBothSides(BothSides& frame) const {
  for (const Ref<Node>& gone : {frame.tall, frame.whole}) {
    if (gone) gone->SetActive(false);
  }
  for (const Ref<Node>& shown : {frame.low, frame.first, frame.second}) {
    if (shown) shown->SetActive(true);
  }
  if (frame.tag) frame.tag->SetLocalPosition({0, frame.lowTag, 0});
}

// The latest picture, or nothing before the first.
Routine ShareScreenShot::Share() {
  co_await NextFrame();
  if (!TempTexture) co_return;
  if (auto path = SaveToCache(TempTexture, kSharedFile)) {
    LogDebug("{}", path->string());
    SSTaken = true;
    if (sharedMark) sharedMark->SetActive(true);
  }
}

}  // namespace hyper
