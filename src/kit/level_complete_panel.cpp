/*
 * Assembles the screen that ends a level and hands back references to the pieces its caller
 * drives. Popup supplies the root, shade and panel; the helpers here then fill the panel, with
 * things that belong behind added earlier. The sum starts at "0", the coin burst hidden, and the
 * pop-ins of the home and done buttons disabled, so the caller has to set these going.
 */
#include "kit/level_complete_panel.h"

#include "kit/bars.h"
#include "kit/buttons.h"
#include "kit/effects.h"
#include "kit/hints.h"
#include "kit/lettering.h"
#include "kit/motion.h"
#include "kit/patient_face.h"
#include "kit/popup.h"

namespace kit {
namespace {

Image& HappyPatient(Node& panel, int patient) {
  Node& spot = panel.Child("HappyPatient").At(0, 196);
  Rays(spot, 250).At(0, -20);
  Node& portrait = spot.Sprite("Portrait", Portrait(patient, Mood::Happy)).Scaled(0.92f);
  Sway(portrait, 4, 0.9f);
  Pulse(spot.Sprite("Star", "kit/star").At(-196, 10).Turned(16), 1.15f, 0.6f);
  Pulse(spot.Sprite("Star", "kit/star").At(196, 10).Turned(-16), 1.15f, 0.6f);
  // Made last but moved to index 1, between the rays and the portrait, so the twinkles lie behind
  // the face and the stars.
  Twinkles(spot, {480, 220}).node().SetSiblingIndex(1);
  return portrait.image();
}

// As wide as the panel, since it plays behind the face and the sum.
Node& CoinFountain(Node& panel) {
  Particles& coins = CoinBurst(panel);
  coins.style.area = {480, 20};
  coins.style.direction = {75, 105};
  coins.style.speed = {600, 900};
  coins.style.rate = 45;
  return coins.node().At(0, -10);
}

Text& Winnings(Node& panel) {
  Node& row = panel.Child("Winnings").At(0, -10);
  row.Sprite("Coin", "kit/coin").At(-62, 0).Scaled(1.1f);
  // Left-aligned, so a longer sum grows away from the coin rather than over it.
  return TextOf(Figures(row, "0", 64, kCoinInk, Align::Left).At(-14, 0));
}

// The name is used twice, as the words of the label and as the name of the slider's node.
Slider& Score(Node& panel, const std::string& name, Hue hue, float y) {
  Label(panel, name, 34, kPanelInk, Align::Left).At(-244, y);
  Slider& slider = SliderBar(panel, name, kFullBar, hue, 316);
  slider.node().At(88, y);
  return slider;
}

}  // namespace

LevelCompleteParts LevelCompletePanel(Node& parent, int patient, int videoCoins) {
  const auto [root, shade, panel] = Popup(parent, "LevelComplete", "Well done!", {580, 800});
  // PopIn leaves the panel at scale 0 with its tweener disabled. Enabling it here is what lets the
  // panel spring in without a further call from the caller.
  PopIn(panel).SetEnabled(true);
  Node& coinBurst = CoinFountain(panel).Hidden();
  Image& portrait = HappyPatient(panel, patient);
  // Narrower than a still popup's, so that the bounce's overshoot keeps it within the screen.
  panel.Descendant("Ribbon")->Scaled(0.92f).BringToFront();
  // Scaled to 1.15 before PopIn is called on it below, because PopIn takes the scale it finds as
  // the one to spring back to.
  Node& home = RoundButton(panel, "Home", icon::kHome).At(-170, -392).Scaled(1.15f);
  Node& done = WideButton(panel, "Done", icon::kTick).At(80, -396);
  // Under the shade's lid, behind the panel: it frames the card and never falls on the face.
  Confetti(shade);
  // Braced initialisers run in the order written, so the sum, the two bars and the video button
  // join the panel in that order, after the ribbon was brought to the front.
  return {.root = root,
          .shade = shade,
          .panel = panel,
          .patient = portrait,
          .coinText = Winnings(panel),
          .coinBurst = coinBurst,
          .skill = Score(panel, "Skill", Hue::Blue, -92),
          .dedication = Score(panel, "Dedication", Hue::Green, -156),
          .video = VideoButton(panel, "Video", videoCoins).At(0, -258).Scaled(0.82f),
          .home = home,
          .done = done,
          .homePopIn = PopIn(home),
          .donePopIn = PopIn(done)};
}

}  // namespace kit
