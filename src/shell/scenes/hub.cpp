/*
 * Builds the hub, where the player picks a clinic or a mini game. Tables pair a mode with its look
 * and the ModeSelection method its tap calls; AddModeCard turns an entry into a card and files its
 * parts in the hub's _mode, so that the hub can change them later. Nodes are added from back to
 * front, so the order of calls in BuildHub decides what covers what.
 */
#include "kit/kit.h"
#include "shell/markers.h"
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

// `Args` is what the handler takes besides the hub: nothing for a clinic, the scene's name for a
// mini game. One struct serves both tables, and the compiler still checks the bindings.
template <class... Args>
struct ModeCard {
  Mode mode;
  void (ModeSelection::*buy)(Args...);
  CardLook look;
};

// Sizes and places go together: large cards stand 342 apart and are 322 wide, leaving a gap of 20;
// medium ones leave 226 - 212 = 14, small ones 194 - 184 = 10. Change a size and the tables'
// places must follow.
constexpr Vec2 kLarge{322, 296};
constexpr Vec2 kMedium{212, 262};
constexpr Vec2 kSmall{184, 250};

using Hub = ModeSelection;

// clang-format off
constexpr ModeCard<> kClinics[] = {
    {Mode::Heart,           &Hub::Mode_Heart,       {"HeartCard",    "Heart",    "heart",    Hue::Pink,   {-171, 132},  kLarge}},
    {Mode::Eye,             &Hub::Mode_Eye,         {"EyeCard",      "Eyes",     "eye",      Hue::Purple, {171, 132},   kLarge}},
    {Mode::Dentist,         &Hub::Mode_Dentist,     {"DentistCard",  "Teeth",    "dentist",  Hue::Teal,   {-226, -180}, kMedium}},
    {Mode::GeneralHospital, &Hub::Mode_Genral,      {"HospitalCard", "Hospital", "hospital", Hue::Blue,   {0, -180},    kMedium}},
    {Mode::Foot,            &Hub::Mode_FootSurgery, {"FootCard",     "Feet",     "foot",     Hue::Green,  {226, -180},  kMedium}},
    {Mode::Care,            &Hub::Mode4,            {"CareCard",     "Care",     "care",     Hue::Orange, {-113, -476}, kMedium}},
};
// A look without a Mode, so this card gets no lock, no price and no entry in _mode.
constexpr CardLook kGamesCard{"GamesCard", "Games", "games", Hue::Gold, {113, -476}, kMedium};
constexpr ModeCard<std::string_view> kMiniGames[] = {
    {Mode::Jump,      &Hub::Mode5, {"JumpCard",      "Jump",   "jump",      Hue::Blue,   {-194, -14}, kSmall}},
    {Mode::Tunnel,    &Hub::Mode6, {"TunnelCard",    "Tunnel", "tunnel",    Hue::Purple, {0, -14},    kSmall}},
    {Mode::HeartLine, &Hub::Mode7, {"HeartLineCard", "Pulse",  "heartline", Hue::Pink,   {194, -14},  kSmall}},
};
// clang-format on

// A click, with its sound.
Event& OnTap(Node& button) {
  // Returns the same event that got the sound, so that callers chain their own handler onto it.
  // _sc is read at the tap, not while the button is built.
  OnClick(button).Add([] { SoundController::_sc->PlayButtonTapSound(); });
  return OnClick(button);
}

struct CardParts {
  Node& button;
  Node& card;
  Image& emblem;
};

CardParts EmblemCard(Node& parent, const CardLook& look) {
  constexpr float kDiscSize = 220;
  Node& button = kit::BlankButton(parent, look.name, look.size).At(look.place);
  Node& card = kit::Card(kit::FaceOf(button), "Card", look.size, look.hue);

  const float letters = kit::TitleSizeToFit(look.caption, look.size.x - 30, look.size.y * 0.17f);
  kit::Title(card, look.caption, letters, look.hue).At(0, 22 + letters * 0.62f - look.size.y / 2);

  // The tighter side decides, after room for margins and caption; the scale then brings the 220
  // wide picture to that size. A large card gives min(284, 200) = 200, scale 0.91; a small one
  // min(146, 154) = 146, scale 0.66.
  const float disc = std::min(look.size.x - 38, look.size.y - 96);
  Node& spot = card.Sprite("Disc", "kit/card_disc").At(0, 30).Scaled(disc / kDiscSize);
  // A pale copy, which is what shows while the emblem itself is off.
  const Picture picture = fmt::format("shell/emblem_{}", look.emblem);
  Node& pale = spot.Sprite("PaleEmblem", picture);
  pale.image().color.a = 0.7f;
  kit::Sway(pale, 3, RandomFloat(1.1f, 1.7f));
  // The emblem is a child of its pale copy, so it lies exactly over it and sways with it.
  return {button, card, pale.Sprite("Emblem", picture).image()};
}

// The lock and the price, or word that the mode is still to come.
Node& LockBadge(Node& face, Mode mode, Vec2 cardSize) {
  // Shrinks with the card but never exceeds 0.9: a width of 212 gives 0.76, while 322 would give
  // 1.15 and is held at 0.9. The offset hangs the badge near the card's upper right corner.
  const float scale = std::min(cardSize.x / 280, 0.9f);
  Node& badge = face.Child("LockBadge").At(cardSize / 2.f - Vec2(106 * scale, 10)).Scaled(scale);
  if (IsBuilt(mode)) {
    kit::Glow(badge, 150, "CanBuy").At(-40, 0).SetActive(false);  // child 0
    kit::PriceTag(badge, PriceOf(mode));
  } else {
    Node& pill = badge.Sprite("Soon", "kit/pill");
    kit::Stretch(pill.image(), {186, 66}, {34, 0});
    kit::Figures(pill, "Soon", 40);
  }
  badge.Sprite("Lock", ModeSelection::kLock).At(-122, 0).Scaled(0.66f).Turned(10);
  return badge;
}

// Gives the card's tap.
Event& AddModeCard(Node& parent, ModeSelection& hub, Mode mode, const CardLook& look) {
  const auto [button, card, emblem] = EmblemCard(parent, look);
  // A card that cannot be pressed yet looks faded, unlike one that only wants its price.
  if (!IsBuilt(mode)) card.Add<CanvasGroup>(0.7f);
  Node& badge = LockBadge(kit::FaceOf(button), mode, look.size).Hidden();
  // The glow is found by position, so LockBadge must add nothing before it. The badge of an
  // unbuilt mode has the "Soon" pill as child 0 instead, hence the null, which users of this entry
  // must expect.
  hub._mode[mode] = {button, emblem, badge, IsBuilt(mode) ? &badge.ChildAt(0) : nullptr};
  return OnTap(button);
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

// The shortfall popup can open over the mini games panel: one size for both, so that it hides the
// panel wholly, ribbon and all, rather than showing two ribbons at once.
constexpr Vec2 kHubPopupSize{660, 520};

void MiniGamesPanel(Node& canvas, ModeSelection& hub) {
  const auto [root, shade, panel] =
      kit::Popup(canvas, "MiniGames", "Mini games", kHubPopupSize, Hue::Purple);
  hub.MiniGamesPanal = root;
  // The scene's name is bound along with the handler, which is why these methods take an argument
  // and the clinics' do not.
  for (const auto& [mode, buy, look] : kMiniGames) {
    AddModeCard(panel, hub, mode, look).Add(hub, buy, InfoOf(mode).scene);
  }
  OnTap(CloseButton(panel).At(0, -254)).Add(hub, &ModeSelection::ClosePanal);
}

void ShortfallPopup(Node& canvas, ModeSelection& hub) {
  const auto [root, shade, panel] =
      kit::Popup(canvas, "NotEnoughCoins", "More coins!", kHubPopupSize, Hue::Orange);
  // Two fields of the hub share this one root, so hiding the popup through either hides it for
  // both.
  hub._notEnoughCoinPopup = hub._donthaveCoins = root;
  kit::Label(panel, "You still need", 44).At(0, 136);
  kit::Rays(panel, 130).At(-104, 20);
  kit::Pulse(panel.Sprite("Coin", "kit/coin").At(-104, 20).Scaled(1.7f));
  hub._coinrequiredText =
      kit::TextOf(kit::Figures(panel, "0", 104, kit::kCoinInk, Align::Left).At(-26, 20));
  kit::Label(panel, "Help patients or watch a video to earn coins.", 34, kit::kPanelInk,
             Align::Centre, 420)
      .At(0, -116);
  // Hides this popup alone, so a mini games panel open beneath it stays open.
  OnTap(CloseButton(panel).At(-184, -250)).Add(root, &Node::SetActive, false);
  OnTap(kit::VideoButton(panel, "EarnCoins", wallet::kVideoReward).At(66, -254))
      .Add(hub, &ModeSelection::ShowRewardVedio);
}

}  // namespace

void BuildHub(Scene& scene) {
  AddHubSound(scene);
  Node& canvas = kit::Canvas(scene);
  auto& hub = canvas.Add<ModeSelection>();
  // The advertisement shown on the way into a game, decoded while the child chooses.
  canvas.Add<PicturesAhead>().pictures = {"services/interstitial"};

  kit::Sky(canvas);
  for (const auto& [mode, buy, look] : kClinics) AddModeCard(canvas, hub, mode, look).Add(hub, buy);
  hub.mode5Button = EmblemCard(canvas, kGamesCard).button;
  OnTap(*hub.mode5Button).Add(hub, &ModeSelection::Mode5ButtonMethod);
  // Behind the counter, so that the coins can be seen going up.
  hub.RewardPartical = kit::SparkleBurst(canvas);
  hub.RewardPartical->node().At(kit::kCoinCounterPlace);
  TopBar(canvas, hub);
  // Over the sparkles, which would hide it.
  kit::Title(canvas, "Pick a clinic!", 74).At(0, 354);

  // The popups come after the cards to cover them, and the shortfall after the mini games to cover
  // those. The loading panel and exit popup go above both.
  MiniGamesPanel(canvas, hub);
  ShortfallPopup(canvas, hub);
  hub.loadingGO = kit::LoadingPanel(canvas);
  hub.loadingGO->Add<FillLoading>();
  AddExitPopup(canvas);
  AddHubFader(scene);
}

}  // namespace shell
