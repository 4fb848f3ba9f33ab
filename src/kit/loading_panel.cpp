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
constexpr std::string_view kTag = "LoadingPanel";

// What a curtain coming down over the panel fades out.
class Words final : public Component {
 public:
  Words(const CanvasGroup& panel, AlphaTweener& leave) : panel_(panel), leave_(leave) {}

  bool Leave(float seconds) {
    if (panel_.alpha < 1) return false;
    leave_.options.time = seconds;
    leave_.Rewind();
    leave_.PlayForward();
    return true;
  }

 private:
  const CanvasGroup& panel_;
  AlphaTweener& leave_;
};

Node& FaceOf(Node& panel) {
  for (int i = 0; i < panel.ChildCount(); ++i) {
    if (panel.ChildAt(i).name == "Face") return panel.ChildAt(i);
  }
  return panel;
}

}  // namespace

Node& LoadingPanel(Node& parent, std::string name) {
  Node& panel = ScreenHolder(parent, std::move(name)).Hidden().Tagged(kTag);
  // The curtain's own wallpaper and badge, so that the curtain that follows it, into the next
  // scene, reads as the same screen clearing rather than a second loading screen.
  panel.Add<Image>("kit/curtain");
  panel.Pointer();
  Node& badge = panel.Sprite("Badge", "kit/curtainBadge").At(kCurtainBadgePlace).Scaled(0);
  Node& face = panel.Child("Face");
  Ambulance(face);
  Bob(Title(face, "Loading...", 80).At(0, 440), {0, 12}, 0.6f).options.clock = Clock::Real;
  const auto& group = panel.Add<CanvasGroup>();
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
  auto& leave = face.Add<AlphaTweener>(
      1.f, 0.f, TweenerOptions{.ease = Ease::OutQuad, .clock = Clock::Real, .enabled = false});
  panel.Add<Words>(group, leave);
  panel.Add<PlayWhenShown>(std::vector<Tweener*>{&wallpaper, &grow, &shown});
  return panel;
}

bool LeaveLoadingPanelToCurtain(float seconds) {
  Node* panel = FindTagged(kTag);
  return panel && panel->Require<Words>().Leave(seconds);
}

bool LoadingPanelShown() {
  const Node* panel = FindTagged(kTag);
  return panel && panel->IsActive();
}

void ParkAmbulance(Node& loadingPanel, bool parked) {
  if (Node* ambulance = FaceOf(loadingPanel).Descendant("Ambulance")) ambulance->SetActive(!parked);
}

Image& LoadingProgress(Node& loadingPanel) {
  const BarParts bar = Bar(FaceOf(loadingPanel), "Progress", Hue::Gold, 520);
  // Between the title and the badge, clear of the ambulance below.
  bar.root.At(0, 270);
  return bar.fill;
}

}  // namespace kit
