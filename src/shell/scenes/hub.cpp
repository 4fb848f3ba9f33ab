#include "kit/kit.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"
#include "shell/scenes/screens.h"
#include "shell/screens/mode_selection.h"
#include "shell/sound/sound_controller.h"
#include "shell/wallet.h"

namespace shell {
namespace {

using kit::Hue;
using kit::OnClick;

struct CardLook {
  const char* name;
  const char* caption;
  const char* emblem;
  Hue hue;
  Vec2 place;
  Vec2 size;
};

struct ModeCard {
  Mode mode;
  CardLook look;
};

constexpr Vec2 kLarge{322, 296};
constexpr Vec2 kMedium{212, 262};
constexpr Vec2 kSmall{184, 250};

// clang-format off
constexpr ModeCard kClinics[] = {
    {Mode::Heart,           {"HeartCard",    "Heart",    "heart",    Hue::Pink,   {-171, 132},  kLarge}},
    {Mode::Eye,             {"EyeCard",      "Eyes",     "eye",      Hue::Purple, {171, 132},   kLarge}},
    {Mode::Dentist,         {"DentistCard",  "Teeth",    "dentist",  Hue::Teal,   {-226, -180}, kMedium}},
    {Mode::GeneralHospital, {"HospitalCard", "Hospital", "hospital", Hue::Blue,   {0, -180},    kMedium}},
    {Mode::Foot,            {"FootCard",     "Feet",     "foot",     Hue::Green,  {226, -180},  kMedium}},
    {Mode::Care,            {"CareCard",     "Care",     "care",     Hue::Orange, {-113, -476}, kMedium}},
};
constexpr CardLook kGamesCard{"GamesCard",   "Games",    "games",    Hue::Gold,   {113, -476},  kMedium};
constexpr ModeCard kMiniGames[] = {
    {Mode::Jump,      {"JumpCard",      "Jump",   "jump",      Hue::Blue,   {-194, -14}, kSmall}},
    {Mode::Tunnel,    {"TunnelCard",    "Tunnel", "tunnel",    Hue::Purple, {0, -14},    kSmall}},
    {Mode::HeartLine, {"HeartLineCard", "Pulse",  "heartline", Hue::Pink,   {194, -14},  kSmall}},
};
// clang-format on

// A click, with its sound.
Event& OnTap(Node& button) {
  OnClick(button).Add([] { SoundController::_sc->PlayButtonTapSound(); });
  return OnClick(button);
}

struct CardParts {
  Node& button;
  Image& emblem;
};

CardParts EmblemCard(Node& parent, const CardLook& look) {
  constexpr float kDiscSize = 220;
  Node& button = kit::BlankButton(parent, look.name, look.size).At(look.place);
  Node& card = kit::Card(kit::FaceOf(button), "Card", look.size, look.hue);

  const float letters = kit::TitleSizeToFit(look.caption, look.size.x - 30, look.size.y * 0.17f);
  kit::Title(card, look.caption, letters, look.hue).At(0, 22 + letters * 0.62f - look.size.y / 2);

  const float disc = std::min(look.size.x - 38, look.size.y - 96);
  Node& spot = card.Sprite("Disc", "kit/card_disc").At(0, 30).Scaled(disc / kDiscSize);
  // A pale copy, which is what shows while the emblem itself is off.
  const Picture picture = fmt::format("shell/emblem_{}", look.emblem);
  Node& pale = spot.Sprite("PaleEmblem", picture);
  pale.image().color.a = 0.7f;
  kit::Sway(pale, 3, RandomFloat(1.1f, 1.7f));
  return {button, pale.Sprite("Emblem", picture).image()};
}

// The lock and the price, or word that the mode is still to come.
Node& LockBadge(Node& face, Mode mode, Vec2 cardSize) {
  const float scale = std::min(cardSize.x / 280, 0.9f);
  Node& badge = face.Child("LockBadge").At(cardSize / 2.f - Vec2(106 * scale, 10)).Scaled(scale);
  if (IsBuilt(mode)) {
    kit::PriceTag(badge, PriceOf(mode));
  } else {
    Node& pill = badge.Sprite("Soon", "kit/pill");
    kit::Stretch(pill.image(), {186, 66}, {34, 0});
    kit::Figures(pill, "Soon", 40);
  }
  badge.Sprite("Lock", "kit/lock").At(-122, 0).Scaled(0.66f).Turned(10);
  return badge;
}

void AddModeCard(Node& parent, ModeSelection& hub, const ModeCard& card) {
  const auto [button, emblem] = EmblemCard(parent, card.look);
  hub._mode[card.mode] = {button, emblem,
                          LockBadge(kit::FaceOf(button), card.mode, card.look.size)};
  OnTap(button).Add(hub, &ModeSelection::Choose, card.mode);
}

void TopBar(Node& canvas, ModeSelection& hub) {
  OnTap(kit::RoundButton(canvas, "Back", kit::icon::kBack).At(kit::kTopLeftButton))
      .Add(hub, &ModeSelection::GoToMM);
  OnTap(kit::VideoButton(canvas, "Video", wallet::kVideoReward).At(-62, 466).Scaled(0.76f))
      .Add(hub, &ModeSelection::ShowRewardVedio);
  hub._coinText = kit::TextOf(kit::CoinCounter(canvas).At(kit::kCoinCounterPlace));
}

Node& CloseButton(Node& panel) {
  return kit::RoundButton(panel, "Close", kit::icon::kCross, Hue::Red);
}

void MiniGamesPanel(Node& canvas, ModeSelection& hub) {
  const auto [root, shade, panel] =
      kit::Popup(canvas, "MiniGames", "Mini games", {660, 480}, Hue::Purple);
  hub.MiniGamesPanal = root;
  for (const ModeCard& card : kMiniGames) AddModeCard(panel, hub, card);
  OnTap(CloseButton(panel).At(0, -234)).Add(hub, &ModeSelection::ClosePanal);
}

void ShortfallPopup(Node& canvas, ModeSelection& hub) {
  const auto [root, shade, panel] =
      kit::Popup(canvas, "NotEnoughCoins", "More coins!", {580, 520}, Hue::Orange);
  hub._notEnoughCoinPopup = root;
  kit::Label(panel, "You still need", 44).At(0, 136);
  kit::Rays(panel, 130).At(-104, 20);
  kit::Pulse(panel.Sprite("Coin", "kit/coin").At(-104, 20).Scaled(1.7f));
  hub._coinrequiredText =
      kit::TextOf(kit::Figures(panel, "0", 104, kit::kCoinInk, Align::Left).At(-26, 20));
  kit::Label(panel, "Help patients or watch a video to earn coins.", 34, kit::kPanelInk,
             Align::Centre, 420)
      .At(0, -116);
  OnTap(CloseButton(panel).At(-184, -250)).Add(root, &Node::SetActive, false);
  OnTap(kit::VideoButton(panel, "EarnCoins", wallet::kVideoReward).At(66, -254))
      .Add(hub, &ModeSelection::ShowRewardVedio);
}

}  // namespace

void BuildHub(Scene& scene) {
  AddHubSound(scene);
  Node& canvas = kit::Canvas(scene);
  auto& hub = canvas.Add<ModeSelection>();

  kit::Sky(canvas);
  kit::Title(canvas, "Pick a clinic!", 74).At(0, 354);
  for (const ModeCard& card : kClinics) AddModeCard(canvas, hub, card);
  hub.mode5Button = EmblemCard(canvas, kGamesCard).button;
  OnTap(*hub.mode5Button).Add(hub, &ModeSelection::Mode5ButtonMethod);
  TopBar(canvas, hub);

  MiniGamesPanel(canvas, hub);
  ShortfallPopup(canvas, hub);
  hub.RewardPartical = kit::SparkleBurst(canvas);
  hub.RewardPartical->node().At(kit::kCoinCounterPlace);
  hub.loadingGO = kit::LoadingPanel(canvas);
  AddExitPopup(canvas);
  AddHubFader(scene);
}

}  // namespace shell
