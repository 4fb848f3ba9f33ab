#pragma once

#include "heart/transplant/scenes/station_parts.h"
#include "heart/transplant/tools/cutters.h"

namespace heart {

// Its pictures are `art` + "_tray", "_jaw" (the left one, round the hinge) and "_held" (the hinge).
template <std::derived_from<Cutter> Tool>
Tool& AddCutter(const OperatingRoom& room, int holder, std::string name, std::string_view art,
                const Spots& spots) {
  constexpr Vec2 kHinge{0, -62};
  const ToolLook look = LookOf(std::move(name), art, TipFor(Tool::kTraits.landing));
  Tool& tool = AddTool<Tool>(room.manager, holder, look, spots.group.ChildAt(0));
  tool.hints = spots.hints;
  for (const int side : {0, 1}) {
    tool.jaws[side] = tool.moving_tool->Child("Jaw").At(kHinge);
    tool.jaws[side]->Sprite("Steel", Art(fmt::format("{}_jaw", art))).Scaled(side ? -1 : 1, 1);
  }
  tool.moving_tool->image().SetEnabled(false);
  tool.moving_tool->Sprite("Hinge", look.held).At(kHinge);
  return tool;
}

}  // namespace heart
