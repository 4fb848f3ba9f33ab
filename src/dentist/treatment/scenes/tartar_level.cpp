/*
 * Fills the last bar with three scraping tools that share one tool index, 13. The green scraper
 * takes the manager's slot for that index, and the pick and the scaler are linked to it as its
 * next tools. Those two are also each other's partners and share one set of rings round the
 * tartar.
 */
#include "dentist/treatment/scenes/scraping.h"
#include "dentist/treatment/scenes/stations.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr int kScrapers = 13;

YellowDirtTool& AddScaler(const TreatmentRoom& room, Node& tray) {
  // The tip is the exact opposite of kLanding, so a scaler placed kLanding away from a spot has
  // its tip on that spot.
  auto& scaler = AddHandTool<YellowDirtTool>(tray, {136, -20}, kFromBelow,
                                             {.name = "Scaler",
                                              .inTray = "dentist/tartar/scaler",
                                              .tip = -YellowDirtTool::kLanding,
                                              .grabSize = {190, 170}});
  scaler.sprite1 = "dentist/tartar/scaler";
  scaler.sprite2 = "dentist/tartar/scaler_buzzing";
  scaler.nextTool = room.manager;
  WinceThenSmile(room, scaler);
  return scaler;
}

YellowDirtTool2& AddPick(const TreatmentRoom& room, Node& tray) {
  // The pick has no tray picture of its own: two child sprites draw it, so that head and handle
  // can be handled apart as part1 and part2.
  auto& pick = AddHandTool<YellowDirtTool2>(
      tray, {-76, -30}, kFromBelow,
      {.name = "Pick", .inTray = {}, .tip = -YellowDirtTool2::kLanding, .grabSize = {220, 170}});
  pick.part1 = pick.node().Sprite("Head", "dentist/tartar/pick_head");
  pick.part2 = pick.node().Sprite("Handle", "dentist/tartar/pick_handle");

  Particles& chips = kit::SparkleBurst(pick.node(), "Chips");
  chips.style.pictures = {"dentist/gum/crumb"};
  chips.style.colors = {Color::Hex(0xf0c56a)};
  pick.onBroken.Add(chips, &Particles::Play);
  ReactTo(pick.onBroken, room, kit::Mood::Ouch);
  return pick;
}

}  // namespace

void AddTartarLevel(const TreatmentRoom& room) {
  Node& tray = BarOf(room, kScrapers).Child("Scrapers").At(kMiddleOfThree);
  Node& dirt = AddTroubles(room, kScrapers);
  room.manager._gandagiForNewBar = {dirt};

  GreenDirtTool& scraper = AddGreenScraper(
      room, tray, dirt, room.hints, {kUpperTeeth[6].at, kLowerTeeth[1].at, kLowerTeeth[6].at});
  room.manager.bottomTools[kScrapers] = scraper.node();
  AddGuideHand(room.effects, scraper, kGreenDirt);

  YellowDirtTool2& pick = AddPick(room, tray);
  YellowDirtTool& scaler = AddScaler(room, tray);
  pick.hint = scaler.hint =
      AddDirt(dirt, room.hints, {kYellowDirt, "dentist/tartar/tartar", Color::Hex(0xf2c230)},
              {kUpperTeeth[2].at, kUpperTeeth[4].at, kLowerTeeth[3].at});
  // Each holds a reference to the other, so both must be built before either is linked.
  pick.myPartner = scaler;
  scaler.myPartner = pick;
  scraper.nextTool1 = pick.node();
  scraper.nextTool2 = scaler.node();
  // The hand never recommends the tool that breaks.
  AddGuideHand(room.effects, scaler, kYellowDirt);
}

}  // namespace dentist
