#include "kit/loading_panel.h"

#include "kit/bars.h"
#include "kit/canvas.h"
#include "kit/lettering.h"
#include "kit/motion.h"

namespace kit {
namespace {

void Ambulance(Node& panel) {
  Node& drive = panel.Child("Ambulance");
  const Keyframes route{.position = {{0, {-530, -14}},
                                     {0.6f, {-50, -14}, Ease::OutQuad},
                                     {2.4f, {50, -14}, Ease::Linear},
                                     {3, {530, -14}, Ease::InQuad}}};
  drive.Add<KeyframeAnimation>(route).clock = Clock::Real;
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
  panel.Add<Image>("kit/loading_backdrop");
  panel.Pointer();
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
  bar.root.At(0, -88);
  return bar.fill;
}

}  // namespace kit
