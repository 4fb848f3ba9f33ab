#pragma once

#include "foot/tool_dirt/finishing_tools.h"
#include "foot/tool_dirt/injection_tool.h"
#include "foot/tool_dirt/rubbing_tools.h"
#include "foot/tool_dirt/scenes/leg_room.h"
#include "foot/tool_dirt/treatment_tools.h"

// One builder for each tool of the leg levels: it adds the tool to a leg's tray, wired to what it
// needs, treating `count` dirts of `tag`. `first` is the first tool of its leg.
namespace foot::tool_dirt {

struct Use {
  Side side;
  std::string tag;
  int count = 1;
  bool first = false;
};

// The bar that shows a rubbing's progress, on the floor at the foot of the bed, from a picture of
// the dirt of `use` to a sparkle; it starts hidden.
ProgressBar& AddProgressBar(const LegRoom& room, const Use& use, std::string name);

ShowerToolScript& AddShower(const LegRoom& room, const Use& use);
LaserToolScript& AddLaser(const LegRoom& room, const Use& use, bool germs);
CottonToolScript& AddCotton(const LegRoom& room, const Use& use);
SprayToolScript& AddSpray(const LegRoom& room, const Use& use);
IceBagToolScript& AddIceBag(const LegRoom& room, const Use& use);
SucktionToolScript& AddSuction(const LegRoom& room, const Use& use);
GelToolScript& AddGel(const LegRoom& room, const Use& use);
// `held` is what it shows in its tips once it has plucked a dirt.
TweezerToolScript& AddTweezer(const LegRoom& room, const Use& use, const Picture& held);
InjectionToolScript& AddInjection(const LegRoom& room, const Use& use);
BandageToolScript& AddBandage(const LegRoom& room, const Use& use);
TissueToolScript& AddTissue(const LegRoom& room, const Use& use);
CrackerToolScript& AddCracker(const LegRoom& room, const Use& use);
SoapToolScript& AddSoap(const LegRoom& room, const Use& use, Image& foam);
MassagerToolScript& AddMassager(const LegRoom& room, const Use& use);

// Dirts, with the support each tool needs of them.
Node& AddGelCut(const LegRoom& room, Side side, std::string tag, Vec2 place);
Node& AddBandagedWound(const LegRoom& room, Side side, std::string tag, Vec2 place,
                       const Picture& wound);
Node& AddPlucked(const LegRoom& room, Side side, std::string tag, Vec2 place,
                 const Picture& picture, bool bleeds);
// A dirt on which the tool that treats it stays, posed at `pose` from its middle.
Node& AddStayingDirt(const LegRoom& room, Side side, const DirtLook& look, Vec2 pose,
                     float angle = 0);

// The picture of a tool or dirt of these levels.
Picture Art(std::string_view name);

// Hands over along `tools`; the first leg's last tool hands over to the other leg.
void ChainLeg(const LegRoom& room, Side side, const std::vector<Ref<Node>>& tools);

template <class... Tools>
std::vector<Ref<Node>> Nodes(Tools&... tools) {
  return {Ref<Node>(tools.node())...};
}

}  // namespace foot::tool_dirt
