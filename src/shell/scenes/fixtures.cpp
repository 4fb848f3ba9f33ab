#include "shell/scenes/fixtures.h"

#include <algorithm>
#include <cmath>

#include "kit/canvas.h"
#include "kit/loading_panel.h"
#include "shell/fade.h"

namespace shell {

namespace {

// Shows its picture only while the curtain nearly hides the screen, so that it never hangs as a
// ghost over the scene coming in. It shrinks away whole rather than fading: a red heart half
// see-through over the blue curtain reads as a muddy purple one. Over a loading panel, whose badge
// lies in the same place, it stays whole until the curtain has gone, or the panel's badge would
// show muddy through the clearing curtain.
class BadgeOfCurtain final : public Component {
 public:
  static constexpr float kGoneAt = 0.75f;

  explicit BadgeOfCurtain(std::function<float()> shown) : shown_(std::move(shown)) {}

 private:
  void OnLateUpdate() override {
    const float shown = shown_();
    // Looking for the panel walks the whole scene, which the curtain spares itself while it is up.
    const float left = shown <= 0                 ? 0.f
                       : kit::LoadingPanelShown() ? 1.f
                                                  : Clamp01((shown - kGoneAt) / (1 - kGoneAt));
    node().image().SetEnabled(left > 0);
    node().Scaled(Eased(Ease::OutQuad, left) * Beat());
  }

  // While the curtain stays down the heart beats, two quick swells and a rest, so that the screen
  // between two scenes is never still.
  static float Beat() {
    constexpr float kEvery = 0.9f, kSwell = 0.08f;
    const float at = std::fmod(Now(Clock::Real), kEvery) / kEvery;
    const auto swell = [](float t, float from) {
      const float in = Clamp01((t - from) / 0.14f);
      return std::sin(in * 3.14159265f);
    };
    return 1 + kSwell * std::max(swell(at, 0), 0.7f * swell(at, 0.18f));
  }

  std::function<float()> shown_;
};

}  // namespace

Image& DressAsCurtain(Node& cover, std::function<float()> shown) {
  // A wallpaper rather than a flat colour, so that the darkest moment of a fade is never blank.
  Image& wallpaper = cover.Add<Image>(Picture("kit/curtain"));
  wallpaper.SetSize(kScreenSize).takesPointer = true;
  if (!shown) {
    shown = [curtain = Ref(wallpaper)] {
      return curtain && curtain->IsEnabled() ? curtain->ShownAlpha() : 0.f;
    };
  }
  Node& badge = cover.Sprite("Badge", Picture("kit/curtainBadge")).At(kit::kCurtainBadgePlace);
  badge.Add<BadgeOfCurtain>(std::move(shown));
  return wallpaper;
}

Node& AddFadeImage(Scene& scene) {
  Node& cover = scene.Canvas(kScreenSize, "Fader");
  DressAsCurtain(cover);
  return cover;
}

void AddHubFader(Scene& scene) {
  if (!Fade::_Fade) AddFadeImage(scene).Add<Fade>();
}

}  // namespace shell
