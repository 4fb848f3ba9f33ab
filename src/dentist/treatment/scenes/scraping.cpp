/*
 * Lays out the lumps of dirt and the tool that scrapes them, and ties the patient's reactions to a
 * tool's work.
 */
#include "dentist/treatment/scenes/scraping.h"

#include "kit/kit.h"

namespace dentist {

Node& AddDirt(Node& parent, Node& hints, const DirtLook& look,
              const std::array<Vec2, Scraper::kDirtCount>& places) {
  Node& rings = hints.Child("Rings").Hidden();
  rings.Add<kit::OneRingAtATime>();
  for (const Vec2 place : places) {
    Node& dirt = parent.Sprite(look.tag, look.picture).At(place).Tagged(look.tag);
    auto& lump = dirt.BoxTrigger({60, 56}).Add<GreenDirtCollider>();
    // The ring takes the lump's own place, so `parent` and `hints` must share one origin, as the
    // window and the hints of the gum's close-up do.
    lump.hint = kit::TargetRing(rings, "TargetRing", 58).At(place);

    Particles& crumbs = kit::Drops(dirt, "Crumbs");
    crumbs.style.pictures = {"dentist/gum/crumb"};
    crumbs.style.colors = {look.crumbs};
    crumbs.style.speed = {120, 280};
    // Off at first, so that the crumbs wait for onScrapeBegun.
    crumbs.style.playOnEnable = false;
    lump.onScrapeBegun.Add(crumbs, &Particles::Play);
    lump.onScraped.Add(crumbs, &Particles::Stop);
    lump.onScraped.Add(kit::SparkleBurst(dirt), &Particles::Play);
  }
  return rings;
}

GreenDirtTool& AddGreenScraper(const TreatmentRoom& room, Node& tray, Node& dirt, Node& hints,
                               const std::array<Vec2, Scraper::kDirtCount>& places) {
  auto& scraper = AddHandTool<GreenDirtTool>(
      tray, {10, -26}, kFromBelow,
      {.name = "GreenScraper", .inTray = "dentist/gum/scraper", .tip = -GreenDirtTool::kLanding});
  // AddDirt returns the hidden group of rings, so a single hint serves all the lumps.
  scraper.hint =
      AddDirt(dirt, hints, {kGreenDirt, "dentist/gum/green_dirt", Color::Hex(0x86c93f)}, places);
  WinceThenSmile(room, scraper);
  return scraper;
}

void WinceThenSmile(const TreatmentRoom& room, DragTool& tool) {
  ReactTo(tool.onWorkBegun, room, kit::Mood::Worried, 1.2f);
  ReactTo(tool.onWorkDone, room, kit::Mood::Happy, 2.2f);
}

}  // namespace dentist
