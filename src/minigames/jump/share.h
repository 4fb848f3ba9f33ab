#pragma once

#include "engine/engine.h"

namespace jump {

enum class SharedImageType { PNG = 0, GIF = 1, Both = 2 };
enum class ImageFormat { GIF = 0, PNG = 1 };

// Takes a picture of the screen when a run ends, for the share panel. It lasts the whole run of
// the app.
class ScreenshotSharer final : public Component {
 public:
  static ScreenshotSharer* Instance() { return instance_.get(); }

  bool disableSharing = false;
  SharedImageType sharedImageFormat = SharedImageType::PNG;
  // Empty until the first run has ended.
  PixelPicture CapturedScreenshot;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void PlayerDied();

  static inline Ref<ScreenshotSharer> instance_;
};

// Shows the last run's picture; the picture goes nowhere else.
class ShareUIController final : public Component {
 public:
  void SwitchFormat();
  void Share() const;

  PixelPicture ImgTex;
  Ref<Image> staticImage;
  Ref<Node> noImageMsg, clipPlayer, noClipMsg;
  // The largest the picture may show, in canvas units.
  Vec2 container{400, 600};
  ImageFormat _imageType = ImageFormat::GIF;

 private:
  void OnEnable() override { Show(); }
  void Show();
  Routine NoClip();
};

}  // namespace jump
