#include "minigames/hyper/tools.h"

#include <gtest/gtest.h>

namespace hyper {
namespace {

std::vector<Tool_Hyper> Records() {
  std::vector<Tool_Hyper> tools(kToolKinds);
  for (int k = 0; k < kToolKinds; ++k) tools[k].toolName = ToolName(k);
  tools[static_cast<int>(ToolName::Soap)].postRequisite = ToolName::Water;
  tools[static_cast<int>(ToolName::Water)].preRequisite = ToolName::Soap;
  return tools;
}

// Answers the generator's draws in turn: the count of picks first, then a position each.
std::function<int(int)> Draws(std::vector<int> draws) {
  return
      [draws = std::move(draws), next = std::size_t{0}](int) mutable { return draws.at(next++); };
}

using enum ToolName;

TEST(GenerateLevel, WrapsEachPickInItsRequisites) {
  const struct {
    std::vector<int> draws;
    std::vector<ToolName> level;
  } cases[] = {
      {{0, 1}, {Tweezer}},
      {{0, 5}, {Soap, Water}},            // the shower brings the soap before it
      {{0, 4}, {Soap, Water}},            // the soap brings the shower after it
      {{1, 0, 0}, {Trimmer, Tweezer}},    // the second pick is from what is left
      {{1, 4, 4}, {Soap, Water, Glass}},  // both partners have left the candidates
      {{1, 7, 4}, {Pin, Soap, Water}},
  };
  for (const auto& [draws, level] : cases) {
    EXPECT_EQ(GenerateLevel(Records(), Draws(draws)).gameplays, level);
  }
}

// A requisite that an earlier pick of the level has spent would be played twice: skipped.
TEST(GenerateLevel, SkipsAPickWhoseRequisiteIsSpent) {
  std::vector<Tool_Hyper> tools = Records();
  tools[static_cast<int>(Pin)].preRequisite = Glass;
  EXPECT_EQ(GenerateLevel(tools, Draws({1, 6, 6})).gameplays, (std::vector{Glass}));
  EXPECT_EQ(GenerateLevel(tools, Draws({1, 7, 0})).gameplays, (std::vector{Glass, Pin, Trimmer}));
}

}  // namespace
}  // namespace hyper
