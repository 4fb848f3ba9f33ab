#include "heart/common/scenes/tool_tray.h"

#include <algorithm>

#include "heart/common/tags.h"

#include "kit/kit.h"
#include "shell/markers.h"

namespace heart {
namespace {

constexpr Vec2 kGrabSize{240, 240};
constexpr const char* kHeldName = "Held";

}  // namespace

void EmptyTrayFader::OnCreate() {
  group_ = node().Add<CanvasGroup>();
  if (Node* glow = node().Descendant("Glow")) glow_ = *glow;
}

void EmptyTrayFader::OnLateUpdate() {
  constexpr float kFadeSeconds = 0.2f;
  const float step = DeltaTime(Clock::Real) / kFadeSeconds;
  ready_ = !tools;
  // Never more shown than the tool in it: it goes at once when the tool is taken, and fades with a
  // used tool that fades away in it, so that no empty tray lingers.
  const float shown = tools ? ShownTool(*tools, depth) : 1.f;
  group_->alpha = std::min({group_->alpha + step, 1.f, shown});
  // A used tool back in the tray is not asked for again.
  if (glow_) glow_->SetActive(ready_);
}

// Whether the tool that owns this picture may be taken now.
bool EmptyTrayFader::IsReady(const Node& picture) const {
  for (const Node* node = &picture; node && node != tools.get(); node = node->Parent()) {
    if (node->tag == kMoveToolTag) return true;
  }
  return false;
}

float EmptyTrayFader::ShownTool(Node& parent, int depth) {
  constexpr float kInTheTray = 90;  // screen pixels, well inside the tray
  float shown = 0;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.ChildAt(i);
    if (!child.IsActive() || &child == &node()) continue;
    const Image* image = child.Get<Image>();
    // Shrunk away, as the paddles are, it no longer lies in the tray.
    const auto sizeOf = [](const Node& of) { return glm::length(glm::vec3(of.WorldMatrix()[0])); };
    const bool shrunk = sizeOf(child) < 0.05f * sizeOf(node());
    if (image && !shrunk && image->IsEnabled() && image->ShownAlpha() > 0.02f &&
        glm::distance(ScreenPixelOf(child), ScreenPixelOf(node())) < kInTheTray) {
      ready_ = ready_ || IsReady(child);
      shown = std::max(shown, image->ShownAlpha());
    } else if (depth > 1) {
      shown = std::max(shown, ShownTool(child, depth - 1));
    }
  }
  return shown;
}

void AddToolTray(Node& canvas, ToolSequencer& sequencer, int holders) {
  Node& corner = canvas.Child("TrayCorner").At(kTrayPlace);
  sequencer._Tray = kit::Tray(corner).At(kOutOfSightX, 0);
  kit::Glow(*sequencer._Tray, 116);
  sequencer._Tray->Add<EmptyTrayFader>().tools = corner;
  for (int i = 0; i < holders; ++i) {
    sequencer.tools.push_back(corner.Child(fmt::format("Holder{}", i)));
  }
  sequencer.Drag_hintPointer.resize(holders);
  sequencer.Drag_Hint_IntialPostion = corner;
  sequencer.Drag_Hint = kit::HintHand(canvas).Tagged(kHandTag).Hidden();
  corner.Add<shell::ReferencedFrom>();
  sequencer.Drag_Hint->Add<shell::DragHint>();
  sequencer.FinishParticles = kit::SparkleBurst(canvas);
  sequencer.ToolEnableParticle = kit::ToolGlow(canvas);
}

Node& AddToolNode(ToolSequencer& sequencer, int holder, const ToolLook& look, Node& pointAt) {
  sequencer.Drag_hintPointer.at(holder) = pointAt;
  return AddToolNode(*sequencer.tools.at(holder), look);
}

Node& AddToolNode(Node& holder, const ToolLook& look) {
  Node& tool = holder.Sprite(look.name, look.inTray).At(kOutOfSightX, 0);
  tool.CircleTrigger(look.tipRadius, look.tip).WithBody().WithHitArea(kGrabSize);
  kit::Pulse(tool).SetEnabled(false);
  if (look.held) AddHeldPicture(tool, look).Hidden();
  return tool;
}

void WireDragTool(DragTool& tool) {
  tool.moving_tool = tool.node().Descendant(kHeldName);
  PointerEvents& pointer = tool.node().Pointer();
  pointer.onBeginDrag.Add(tool, &DragTool::BeginDrag);
  pointer.onDrag.Add(tool, &DragTool::Drag);
  pointer.onEndDrag.Add(tool, &DragTool::EndDrag);
}

Node& AddHeldPicture(Node& parent, const ToolLook& look) {
  const Picture& picture = look.held ? look.held : look.inTray;
  return parent.Sprite(kHeldName, picture).At(look.tip).Turned(look.heldDegrees);
}

}  // namespace heart
