#include "kit/loading_panel.h"

#include "kit/bars.h"
#include "kit/canvas.h"
#include "kit/lettering.h"
#include "kit/motion.h"

namespace kit {
namespace {

// Below the curtain's badge, on a shadow of its own: the wallpaper is no road.
void Ambulance(Node& panel) {
  Node& drive = panel.Child("Ambulance").At(0, -330);
  const Keyframes route{.position = {{0, {-530, -330}},
                                     {0.6f, {-50, -330}, Ease::OutQuad},
                                     {2.4f, {50, -330}, Ease::Linear},
                                     {3, {530, -330}, Ease::InQuad}}};
  drive.Add<KeyframeAnimation>(route).clock = Clock::Real;
  drive.Sprite("Shadow", "kit/ambulanceShadow").At(0, -6);
  Node& van = drive.Sprite("Van", "kit/ambulance").Scaled(0.85f);
  Bob(van, {0, 5}, 0.16f).options.clock = Clock::Real;
  Pulse(van.Sprite("Beacon", "kit/glow").At(36, 170).Scaled(0.2f), 2.2f, 0.3f).options.clock =
      Clock::Real;
}

// The panel comes in over the screen it leaves, as the curtain does, rather than cutting to it.
class FadeInWhenShown final : public Component {
 public:
  explicit FadeInWhenShown(AlphaTweener& fade) : fade_(fade) {}

 private:
  void OnEnable() override {
    fade_.Rewind();
    fade_.PlayForward();
  }

  AlphaTweener& fade_;
};

}  // namespace

Node& LoadingPanel(Node& parent, std::string name) {
  Node& panel = ScreenHolder(parent, std::move(name)).Hidden();
  // The curtain's own wallpaper and badge, so that the curtain that follows it, into the next
  // scene, reads as the same screen clearing rather than a second loading screen.
  panel.Add<Image>("kit/curtain");
  panel.Pointer();
  panel.Sprite("Badge", "kit/curtainBadge");
  Ambulance(panel);
  Bob(Title(panel, "Loading...", 80).At(0, 440), {0, 12}, 0.6f).options.clock = Clock::Real;
  panel.Add<CanvasGroup>();
  // From all but clear: a wholly clear panel would let the pointer through to the screen it covers.
  auto& fade =
      panel.Add<AlphaTweener>(0.02f, 1.f, TweenerOptions{.time = 0.3f, .clock = Clock::Real});
  panel.Add<FadeInWhenShown>(fade);
  return panel;
}

Image& LoadingProgress(Node& loadingPanel) {
  const BarParts bar = Bar(loadingPanel, "Progress", Hue::Gold, 520);
  // Between the title and the badge, clear of the ambulance below.
  bar.root.At(0, 270);
  return bar.fill;
}

}  // namespace kit
