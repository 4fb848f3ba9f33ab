/*
 * Works out which levels are open from stored keys alone: level n is opened by keys[n - 2], and
 * the key that level n earns is keys[n - 1].
 */
#include "shell/level_ladder.h"

#include "kit/level_card.h"
#include "services/analytics.h"
#include "shell/keys.h"

namespace shell {
namespace {

void LogProgress(const char* event, const char* status, int level) {
  services::LogLevelProgress(event, status, fmt::format("Level{}", level));
}

}  // namespace

bool LevelLadder::IsOpen(int level) const {
  // Seven keys make eight levels, so level 9 is closed.
  if (level < 1 || level > std::ssize(keys) + 1) return false;
  return level == 1 || std::ranges::find(openFromStart, level) != openFromStart.end() ||
         MyUtils::GetBool(keys[level - 2]);
}

void LevelLadder::OpenAfter(int level) const {
  // A level that is already open, even from the start, gets no key stored here.
  if (level < 1 || level > std::ssize(keys) || IsOpen(level + 1)) return;
  MyUtils::SetBool(keys[level - 1], true);
}

// Searches downwards, so a gap among the lower keys does not matter; with no key earned it gives
// 0.
int LevelLadder::HighestPassed(int most) const {
  const auto earned = [this](int level) {
    return level <= std::ssize(keys) && MyUtils::GetBool(keys[level - 1]);
  };
  while (most > 0 && !earned(most)) --most;
  return most;
}

void LevelLadder::LockClosed(std::span<const Ref<Node>> cards) const {
  for (int i = 0; i < std::ssize(cards); ++i) {
    if (!IsOpen(i + 1)) kit::SetLocked(*cards[i], true);
  }
}

void LevelLadder::LogStarted(int level) const { LogProgress(event, "Started", level); }
void LevelLadder::LogCompleted(int level) const { LogProgress(event, "Completed", level); }

}  // namespace shell
