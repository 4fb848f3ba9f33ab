#include "kit/kit.h"
#include "minigames/hyper/scenes/parts.h"
#include "minigames/hyper/share_screen_shot.h"

namespace hyper {
namespace {

using kit::Hue;

constexpr int kCells = 6;
// The patient card's badges of what is wrong: at most this many, each this wide, in a row
// centred here, to the right of the face.
constexpr int kAilmentBadges = 5;
constexpr float kBadge = 58;
constexpr float kAilmentsMiddle = 96;

// A cover that clears as it shrinks, so that its last moments are not a speck of foam.
class ClearsAsItShrinks final : public Component {
 private:
  void OnLateUpdate() override {
    const float scale = node().LocalScale().x;
    node().image().color.a = std::clamp((scale - 0.25f) / 0.5f, 0.f, 1.f);
  }
};

Node& Cover(Node& canvas, std::string name) {
  Node& cover = canvas.Child(std::move(name));
  cover.SetLocalScale(Vec3(0, 0, 0));
  return cover;
}

// The start's cover carries the room and the patient, so the card goes and the scene stays.
Node& StartCover(Node& canvas, UIController_Hyper& ui) {
  Node& cover = Cover(canvas, "Cover");
  cover.Sprite("Room", Art("backdrop"));
  ui.coverPatient =
      cover.Sprite("Patient", Picture()).At(kPatientPlace.x, kPatientPlace.y).Scaled(kPatientScale);
  kit::Ribbon(cover, "Let's begin!", Hue::Blue).At(0, 400);
  return cover;
}

void InGameBar(Node& canvas, UIController_Hyper& ui) {
  Node& bar = canvas.Child("InGame").Hidden();
  ui.inGameUIPanel = bar;
  kit::OnClick(kit::RoundButton(bar, "Pause", kit::icon::kPause).At(-284, 468))
      .Add(ui, &UIController_Hyper::Pause);
  // Drawn larger than the cells' own size, so that each tool reads at a glance.
  Node& cells = bar.Child("Progress").At(56, 462).Scaled(1.1f);
  for (int i = 0; i < kCells; ++i) {
    Node& cell = cells.Sprite(fmt::format("Cell{}", i), Art("cell"))
                     .At(static_cast<float>(i - (kCells - 1) / 2.f) * 80, 0)
                     .Scaled(0.7f)
                     .Hidden();
    Node& icon = cell.Child("Icon");
    icon.Add<Image>();
    // Bottom left, where the next cell, which grows, does not cover it.
    Node& tick = cell.Sprite("Tick", Art("tick")).At(-32, -32).Hidden();
    ui.progressBarImages.push_back({Ref(cell), Ref(icon), Ref(tick)});
  }
}

void PausePanel(Node& canvas, UIController_Hyper& ui, const Action& home) {
  auto [root, shade, panel] = kit::Popup(canvas, "PausePanel", "Paused", {520, 480}, Hue::Blue);
  root.Hidden();
  // Above the advert that pausing shows at the foot of the screen, so none of its buttons is
  // covered.
  panel.At(0, kit::kMediumRectangleEdge + 240 + 60);
  ui.pausePanel = root;
  kit::OnClick(kit::WideButton(panel, "Resume", kit::icon::kPlay, Hue::Green, "Go on").At(0, 40))
      .Add(ui, &UIController_Hyper::Resume);
  kit::OnClick(kit::RoundButton(panel, "Restart", kit::icon::kRetry, Hue::Gold).At(-110, -130))
      .Add(ui, &UIController_Hyper::RestartLeve);
  kit::OnClick(kit::RoundButton(panel, "Home", kit::icon::kHome).At(110, -130)).Add(home);
}

// A photo's frame is laid over the photo, round a window with rounded corners, so that the photo's
// square corners are hidden under it: the window's inset from the frame's edges, at its sides, top
// and foot, and the picture's slice borders.
struct PhotoFrame {
  const char* ring;
  Vec2 border;
  float side, top, foot;
};
constexpr PhotoFrame kPhoto{"photo_frame", {80, 80}, 22, 22, 36};
constexpr PhotoFrame kSmallPhoto{"photo_frame_small", {40, 40}, 11, 11, 17};
// The patient's part of the screen, as wide as it is tall.
constexpr float kPhotoShape = 372.f / 680.f;

// The picture, a little larger than the window so that its edges are under the frame, in the
// proportions of the patient's part of the screen, and the frame over it.
Node& Photo(Node& parent, std::string name, const PhotoFrame& look, Vec2 size) {
  const float width = size.x - 2 * look.side + 2;
  const float height = std::min(size.y - look.top - look.foot + 2, width / kPhotoShape);
  Node& picture = parent.Child(std::move(name)).At(0, (look.foot - look.top) / 2);
  picture.Add<Image>().SetSize({width, height});
  kit::Stretch(parent.Sprite("Ring", Art(look.ring)).image(), size, look.border);
  return picture;
}

void CompletePanel(Node& canvas, UIController_Hyper& ui, ShareScreenShot& shots, int patient) {
  // Tall enough that the video button keeps inside its border.
  auto [root, shade, panel] = kit::Popup(canvas, "CompletePanel", "", {640, 980}, Hue::Green);
  root.Hidden();
  ui.completePanel = root;
  constexpr Vec2 kCoins{20, -158};
  for (const auto& [name, x, caption] :
       {std::tuple{"Before", -150.f, "Before"}, std::tuple{"After", 150.f, "After"}}) {
    Node& frame = panel.Child(name).At(x, 150).Hidden();
    Node& tall = frame.Child("Tall");
    Node& picture = Photo(tall, "Picture", kPhoto, {257, 450});
    // A foot turned over in the level shows both its sides, the top on the left and the sole on
    // the right, each in a frame of its own, in the middle of the room the one picture leaves.
    constexpr Vec2 kSide{138, 242};
    constexpr float kLow = -45;
    Node& low = frame.Child("LowFrame").At(0, kLow).Hidden();
    Node& first =
        Photo(low.Child("TopSideFrame").At(-kSide.x / 2 - 2, 0), "TopSide", kSmallPhoto, kSide);
    Node& second = Photo(low.Child("SoleFrame").At(kSide.x / 2 + 2, 0), "Sole", kSmallPhoto, kSide);
    // Its name on a tag over the frame's foot.
    Node& tag = kit::Panel(frame, {150, 56}, "Tag").At(0, -225);
    kit::Label(tag, caption, 32);
    const bool before = std::string_view(name) == "Before";
    (before ? ui.Before : ui.After) = frame;
    (before ? shots.ssImage_Before : shots.ssImage_After) = picture;
    (before ? shots.beforeSides : shots.afterSides) = {.whole = Ref(picture),
                                                       .tall = Ref(tall),
                                                       .low = Ref(low),
                                                       .first = Ref(first),
                                                       .second = Ref(second),
                                                       .tag = Ref(tag),
                                                       .lowTag = kLow - kSide.y / 2 - 22};
  }
  kit::Ribbon(panel, "All better!", Hue::Green).At(0, 442);
  Node& coins = kit::CoinCounter(panel, 0).At(kCoins.x, kCoins.y);
  ui._coinText = kit::TextOf(coins);
  // The coins jump out of the counter as it counts up, a few at a time, and twinkle away before
  // they come down: over everything, so that none is seen heaped behind anything.
  Particles& burst = kit::CoinBurst(panel);
  burst.style.rate = 10;
  burst.style.burst = 5;
  // They pop out round the counter's coin, on its left, and twinkle away close by it: clear of
  // the count beside it and of the pictures' tags above.
  burst.style.direction = {0, 360};
  burst.style.speed = {90, 140};
  burst.style.gravity = {0, 0};
  burst.style.life = {0.25f, 0.35f};
  burst.style.endScale = 0.2f;
  burst.style.spin = {-20, 20};
  ui._coins_particals = burst.node().At(kCoins.x - 82, kCoins.y);
  ui._coins_particals->SetActive(false);
  // The patient, glad to be better, beside the coins.
  kit::PatientHead(panel, patient, {.mood = kit::Mood::Happy}).At(-210, kCoins.y).Scaled(0.24f);
  kit::OnClick(kit::WideButton(panel, "Next", kit::icon::kNext, Hue::Green, "Next").At(0, -272))
      .Add(ui, &UIController_Hyper::LoadNextLevel);
  kit::OnClick(kit::RoundButton(panel, "Home", kit::icon::kHome).At(-228, -285))
      .Add(ui, &UIController_Hyper::MainMenu);
  // Beside the pictures it shares: it writes the latest as a file.
  Node& share = kit::RoundButton(panel, "Share", Art("share"), Hue::Gold).At(228, -285);
  kit::OnClick(share).Add(shots, &ShareScreenShot::Share_screen_shot);
  shots.sharedMark = share.Sprite("Tick", Art("tick")).At(34, -34).Hidden();
  kit::OnClick(kit::VideoButton(panel, "Video", 100).At(0, -398))
      .Add(ui, &UIController_Hyper::ShowRewardVedio);
}

void PatientCard(Node& canvas, UIController_Hyper& ui, const std::vector<Action>& start,
                 int patient) {
  Node& card = canvas.Child("PatientCard").Hidden();
  ui.patientDetailsPanel = card;
  // Low on the screen, so that the ailments above it show.
  Node& panel = kit::Panel(card, {540, 370}).At(0, -440);
  kit::Ribbon(panel, "New patient", Hue::Blue).At(0, 178);
  kit::PatientHead(panel, patient).At(-170, 10).Scaled(0.5f);
  auto& details = card.Add<PatientDetails_Hyper>();
  // Each child has a name of its own, so a face always comes with the same name.
  static constexpr std::array<const char*, 5> kNames{"Mia", "Leo", "Ruby", "Max", "Kim"};
  details.patientNamesList = {kNames[(patient - 1) % kNames.size()]};
  details.patientName =
      kit::TextOf(kit::Label(panel, "", 42, kit::kPanelInk, Align::Left).At(-40, 92));
  // What is wrong, in pictures: a badge for each ailment the level treats, as it looks on the
  // patient. The patient's and the room's numbers are kept with the card and not printed: figures
  // mean nothing to a child.
  Node& wrong = panel.Child("WhatIsWrong").At(kAilmentsMiddle, 24);
  details.patientId = kit::TextOf(kit::Label(wrong, "", 20).Hidden());
  details.roomNumber = kit::TextOf(kit::Label(wrong, "", 20).Hidden());
  for (int i = 0; i < kAilmentBadges; ++i) {
    Node& badge = kit::Panel(wrong, {kBadge, kBadge}, fmt::format("Ailment{}", i)).Hidden();
    badge.Sprite("Skin", Art(fmt::format("badge_skin_{}", patient))).Scaled(1.05f);
    badge.Child("Look").Add<Image>();
    ui.ailmentBadges.emplace_back(badge);
  }
  Event& press = kit::OnClick(kit::WideButton(panel, "Start", kit::icon::kPlay, Hue::Green, "Start")
                                  .At(0, -90)
                                  .Scaled(0.9f));
  for (const Action& action : start) press.Add(action);
}

}  // namespace

void UIController_Hyper::ShowAilments(const std::vector<Picture>& ailments) {
  const int count = std::min(static_cast<int>(ailments.size()), kAilmentBadges);
  // A few badges are drawn larger, where there is room for them.
  const float grown = count <= 3 ? 1.3f : 1.f;
  const float step = (kBadge + 6) * grown;
  for (int i = 0; i < static_cast<int>(ailmentBadges.size()); ++i) {
    Node& badge = *ailmentBadges[i];
    badge.SetActive(i < count);
    if (i >= count) continue;
    badge.SetLocalPosition({(static_cast<float>(i) - (count - 1) / 2.f) * step, 0, 0});
    badge.SetLocalScale(Vec3(grown, grown, 1));
    Node& look = *badge.Descendant("Look");
    Image& image = look.image();
    image.picture = ailments[i];
    image.SetNativeSize();
    // Its middle on the badge's, as large as fits inside the badge's border.
    const Rect area = image.Area();
    const float fit = (kBadge - 18) / std::max(area.Size().x, area.Size().y);
    look.SetLocalScale(Vec3(fit, fit, 1));
    const Vec2 middle = -area.Centre() * fit;
    look.SetLocalPosition({middle.x, middle.y, 0});
  }
}

UIController_Hyper& BuildScreens(Scene& scene, const std::vector<Action>& start,
                                 const Action& pauseHome, int patient) {
  Node& canvas = kit::Canvas(scene);
  auto& ui = canvas.Add<UIController_Hyper>();
  auto& shots = canvas.Add<ShareScreenShot>();
  InGameBar(canvas, ui);
  PatientCard(canvas, ui, start, patient);
  // A heap of foam over the foot alone while it turns over; the room and the bar stay in view.
  ui.fadePanel_GamePlay = Cover(canvas, "GameplayCover");
  ui.fadePanel_GamePlay->At(kPatientPlace.x, kPatientPlace.y - 80);
  ui.fadePanel_GamePlay->Add<Image>(Art("foam_puff"));
  ui.fadePanel_GamePlay->Add<ClearsAsItShrinks>();
  PausePanel(canvas, ui, pauseHome);
  CompletePanel(canvas, ui, shots, patient);
  ui.fadePanel = StartCover(canvas, ui);
  return ui;
}

}  // namespace hyper
