/*
 * Builds a random level by drawing tool kinds from a pool that shrinks as they are placed.
 */
#include "minigames/hyper/tools.h"

namespace hyper {

Level_Hyper GenerateLevel(const std::vector<Tool_Hyper>& tools,
                          const std::function<int(int)>& pick) {
  Level_Hyper level;
  std::vector<ToolName> candidates;
  // A tool's index serves as its ToolName, so `tools` must follow the enum's order.
  for (int k = 0; k < static_cast<int>(tools.size()); ++k) candidates.push_back(ToolName(k));
  auto hasCandidate = [&](ToolName name) {
    return std::ranges::find(candidates, name) != candidates.end();
  };
  const int picks = 1 + pick(2);
  for (int i = 0; i < picks && !candidates.empty(); ++i) {
    const ToolName chosen = candidates[pick(static_cast<int>(candidates.size()))];
    const Tool_Hyper& tool = tools[static_cast<int>(chosen)];
    std::vector<ToolName> run;
    if (tool.preRequisite != ToolName::None) run.push_back(tool.preRequisite);
    run.push_back(tool.toolName);
    if (tool.postRequisite != ToolName::None) run.push_back(tool.postRequisite);
    // A run goes in whole or not at all, and a dropped one still uses up its pick: once Soap is
    // placed, a later run needing Soap adds nothing.
    if (!std::ranges::all_of(run, hasCandidate)) continue;
    for (ToolName name : run) {
      level.gameplays.push_back(name);
      std::erase(candidates, name);
    }
  }
  return level;
}

}  // namespace hyper
