#include "kit/loading_panel.h"

#include <vector>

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

// The panel comes in over the screen it leaves, as the curtain does, rather than cutting to it:
// first the wallpaper, then what stands on it, so that its words never lie over the words of the
// screen still showing through. The badge grows in rather than fading, as the curtain's shrinks
// away: a red heart half see-through over the blue reads as a muddy purple one.
class PlayWhenShown final : public Component {
 public:
  explicit PlayWhenShown(std::vector<Tweener*> tweens) : tweens_(std::move(tweens)) {}

 private:
  void OnEnable() override {
    for (Tweener* tween : tweens_) {
      tween->Rewind();
      tween->PlayForward();
    }
  }

  std::vector<Tweener*> tweens_;
};

constexpr float kWallpaperFade = 0.2f;

Node& FaceOf(Node& panel) {
  for (int i = 0; i < panel.ChildCount(); ++i) {
    if (panel.ChildAt(i).name == "Face") return panel.ChildAt(i);
  }
  return panel;
}

}  // namespace

Node& LoadingPanel(Node& parent, std::string name) {
  Node& panel = ScreenHolder(parent, std::move(name)).Hidden();
  // The curtain's own wallpaper and badge, so that the curtain that follows it, into the next
  // scene, reads as the same screen clearing rather than a second loading screen.
  panel.Add<Image>("kit/curtain");
  panel.Pointer();
  Node& badge = panel.Sprite("Badge", "kit/curtainBadge").Scaled(0);
  Node& face = panel.Child("Face");
  Ambulance(face);
  Bob(Title(face, "Loading...", 80).At(0, 440), {0, 12}, 0.6f).options.clock = Clock::Real;
  panel.Add<CanvasGroup>();
  // From all but clear: a wholly clear panel would let the pointer through to the screen it covers.
  auto& wallpaper = panel.Add<AlphaTweener>(
      0.02f, 1.f, TweenerOptions{.time = kWallpaperFade, .clock = Clock::Real});
  auto& grow = badge.Add<ScaleTweener>(
      Uniform(0), Uniform(1),
      TweenerOptions{
          .time = 0.25f, .delay = kWallpaperFade, .ease = Ease::OutBack, .clock = Clock::Real});
  face.Add<CanvasGroup>(0.f);
  auto& shown = face.Add<AlphaTweener>(
      0.f, 1.f, TweenerOptions{.time = 0.15f, .delay = kWallpaperFade, .clock = Clock::Real});
  panel.Add<PlayWhenShown>(std::vector<Tweener*>{&wallpaper, &grow, &shown});
  return panel;
}

Image& LoadingProgress(Node& loadingPanel) {
  const BarParts bar = Bar(FaceOf(loadingPanel), "Progress", Hue::Gold, 520);
  // Between the title and the badge, clear of the ambulance below.
  bar.root.At(0, 270);
  return bar.fill;
}

}  // namespace kit
