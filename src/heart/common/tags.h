#pragma once

#include "engine/engine.h"

namespace heart {

inline constexpr std::string_view kMoveToolTag = "MoveToolTag";    // may be dragged now
inline constexpr std::string_view kClickToolTag = "ClickToolTag";  // may be tapped now
inline constexpr std::string_view kHandTag = "Hath";               // the pointing hand

// A tool, or a part of one, ignores the player for as long as it has no tag.
inline bool IsLocked(const Node& node) { return node.tag == kUntagged; }

}  // namespace heart
