#include "minigames/hyper/share_screen_shot.h"

#include "minigames/hyper/keys.h"

namespace hyper {

Ref<ShareScreenShot> ShareScreenShot::instance;

// A square as tall as the screen, which the screen fills from the left; the panel shows the
// patient's part of it, below the bar and between the tools' places at rest.
Routine ShareScreenShot::TakeSS(bool before) {
  co_await Seconds(tm);
  const int side = static_cast<int>(kScreenSize.y);
  PixelPicture shot(side, side, {0, 0, 0, 255});
  ReadScreenInto(shot);
  TempTexture = shot;
  Node& shown = before ? *ssImage_Before : *ssImage_After;
  const Vec2 size = shown.image().Size();
  shown.image().picture = shot.MakePicture(patientArea, Vec2(0.5f), patientArea.width / size.x);
  shown.image().SetSize(size);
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
