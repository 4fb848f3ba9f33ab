#pragma once

#include "engine/engine.h"

namespace hyper {

// Stored as its number; None only stands in a requisite field.
enum class ToolName { None = -1, Trimmer, Tweezer, NailCutter, Scrubber, Soap, Water, Glass, Pin };
inline constexpr int kToolKinds = 8;

enum class FootSide { Front, Back, Both };

// One per tool kind: the tool, the part of the foot it treats, what must come just before and
// after it in a made-up level, the side it works on and its icon in the progress bar.
struct Tool_Hyper {
  ToolName toolName = ToolName::None;
  Ref<Node> toolObject;
  Ref<Node> regionObject;
  ToolName preRequisite = ToolName::None;
  ToolName postRequisite = ToolName::None;
  FootSide footSide = FootSide::Front;
  Picture progressBarImage;
  // What it treats, as the patient card shows it; none for a tool that finishes another's work.
  Picture ailment;
};

// The tools of a level, in playing order.
struct Level_Hyper {
  std::vector<ToolName> gameplays;
};

// Which targets a tool may work on: both carry the same value.
enum class Tags {
  Trimmer,
  Twizer,
  Scrubber,
  nailCutter,
  Gangagi,
  SoapPartical,
  Clipper,
  Glass,
  Pin
};

class TagAssigner final : public Component {
 public:
  explicit TagAssigner(Tags tags) : tags(tags) {}
  Tags tags;
};

// False when either side has no tag.
inline bool TagsMatch(const Node& tool, const Node& target) {
  const auto* mine = tool.Get<TagAssigner>();
  const auto* theirs = target.Get<TagAssigner>();
  return mine && theirs && mine->tags == theirs->tags;
}

// A made-up level: one or two picks among the tool kinds, each wrapped in its requisites. A pick
// whose requisite has already gone, or that would repeat a tool, is skipped. `pick(n)` gives a
// number from 0 up to, not including, n.
Level_Hyper GenerateLevel(const std::vector<Tool_Hyper>& tools,
                          const std::function<int(int)>& pick);

}  // namespace hyper
