#pragma once

#include "dentist/treatment/gum/scrapers.h"
#include "dentist/treatment/scenes/treatment_room.h"

// What the gum's close-up and the tartar level share.
namespace dentist {

// A sleeping tool that waits at `place` in `tray` once it has slid in from `entrance` further on.
template <class Tool>
Tool& AddHandTool(Node& tray, Vec2 place, Vec2 entrance, const ToolLook& look) {
  Tool& tool = AddDragTool<Tool>(tray, place + entrance, look);
  tool.returningPos = place;
  return tool;
}

inline constexpr Vec2 kFromBelow{0, -400};

struct DirtLook {
  const char* tag;
  Picture picture;
  Color crumbs;
};

// Three lumps under `parent`. Returns the hidden group of their rings, which goes under `hints`.
Node& AddDirt(Node& parent, Node& hints, const DirtLook& look,
              const std::array<Vec2, Scraper::kDirtCount>& places);

// Wakes as soon as `tray`, whose origin is the tray's middle, is shown.
GreenDirtTool& AddGreenScraper(const TreatmentRoom& room, Node& tray, Node& dirt, Node& hints,
                               const std::array<Vec2, Scraper::kDirtCount>& places);

// The patient winces as the work begins, and smiles when it is done.
void WinceThenSmile(const TreatmentRoom& room, DragTool& tool);

}  // namespace dentist
