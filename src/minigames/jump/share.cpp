/*
 * When a run ends, the sharer reads the screen into one picture that it keeps, and the share panel
 * shows whatever picture it has been handed in `ImgTex`. The panel has two faces, the still
 * picture and the clip, and each switch of format redraws it through `Show()`.
 */
#include "minigames/jump/share.h"

#include "minigames/jump/player_controller.h"
#include "shell/singleton.h"

namespace jump {

void ScreenshotSharer::OnCreate() {
  // A second sharer stops here, so a death is never captured twice.
  if (!shell::KeepFirst(*this, instance_)) return;
  PlayerController_Jump::PlayerDied.Add(*this, &ScreenshotSharer::PlayerDied);
}

void ScreenshotSharer::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void ScreenshotSharer::PlayerDied() {
  if (disableSharing || sharedImageFormat == SharedImageType::GIF) return;
  // Made at the first death only; later runs are read into the same picture.
  if (!CapturedScreenshot) {
    CapturedScreenshot =
        PixelPicture(static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
  }
  ReadScreenInto(CapturedScreenshot);
}

void ShareUIController::Show() {
  // A message still waiting from the clip's face would otherwise turn up over the still picture a
  // frame later.
  StopRoutine(&ShareUIController::NoClip);
  const bool png = _imageType == ImageFormat::PNG;
  if (clipPlayer) clipPlayer->SetActive(!png);
  if (noClipMsg) noClipMsg->SetActive(false);
  if (!png) {
    if (staticImage) staticImage->node().SetActive(false);
    if (noImageMsg) noImageMsg->SetActive(false);
    StartRoutine(&ShareUIController::NoClip);
    return;
  }
  if (noImageMsg) noImageMsg->SetActive(!ImgTex);
  if (!staticImage) return;
  staticImage->node().SetActive(static_cast<bool>(ImgTex));
  if (!ImgTex) return;
  staticImage->picture = ImgTex.MakePicture();
  // Fitted to the container's height, and narrower if it must be.
  const Vec2 size{static_cast<float>(ImgTex.Width()), static_cast<float>(ImgTex.Height())};
  // The smaller ratio keeps both sides inside: in 400 by 600, a 1000 by 2000 picture takes 0.3 and
  // shows as 300 by 600.
  const float scale = std::min(container.y / size.y, container.x / size.x);
  staticImage->node().SetLocalScale({scale, scale, 1});
}

Routine ShareUIController::NoClip() {
  co_await NextFrame();
  if (noClipMsg) noClipMsg->SetActive(true);
}

void ShareUIController::SwitchFormat() {
  _imageType = _imageType == ImageFormat::PNG ? ImageFormat::GIF : ImageFormat::PNG;
  Show();
}

void ShareUIController::Share() const {
  if (_imageType == ImageFormat::PNG && !ImgTex) {
    LogDebug("SharePNG failed: no captured screenshot.");
  } else {
    LogDebug("Sharing needs a sharing service, which this build does not have");
  }
}

}  // namespace jump
