#pragma once

#include "eye/common/tray_tool.h"
#include "kit/guide_hand.h"

namespace eye {

using kit::GuideHand;

// The kit's pieces are drawn for a smaller canvas than the clinic's.
inline constexpr float kKitScale = 1.5f;
inline constexpr float kTrayHeight = -775;

// A node on `tray` for a TrayTool. `tip` is its working end in the held picture.
Node& ToolNode(Node& tray, std::string name, float x, Vec2 tip, Vec2 triggerSize = {70, 70});
// Makes the tool's present place its home, and binds its five pointer handlers.
void Connect(TrayTool& tool);

GuideHand& AddGuideHand(Node& canvas);
// Sparkles that wait for Play().
Particles& AddSparkles(Node& parent, Vec2 place);

}  // namespace eye
