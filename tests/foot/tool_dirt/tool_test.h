#pragma once

#include "foot/tool_dirt/legs.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/support.h"
#include "shell/scenes/wiring.h"
#include "support/game_test.h"

namespace foot::tool_dirt {

inline float Apart(Vec3 a, Vec3 b) { return glm::length(glm::vec3(a) - glm::vec3(b)); }

// A patient's manager that counts what the tools tell it.
class Listener final : public Component, public PatientMessages {
 public:
  void CharacterIsHappy() override { ++happy; }
  void CharacterIsNormal() override { ++normal; }
  void CharacterIsInPain() override { ++pain; }
  int happy = 0, normal = 0, pain = 0;
};

// One tool in a slot at the bottom left, dragged by the finger, and dirts to treat.
class ToolTest : public GameTest {
 protected:
  template <class Script>
  Script& AddTool(int dirts = 1) {
    Node& slot = canvas().Child("Slot").At(-200, -400);
    Node& tool = slot.Sprite("Tool", "foot/tool_dirt/cotton");
    tool.BoxTrigger({40, 40}).WithBody().WithHitArea({150, 150});
    tool.Require<Collider>().SetEnabled(false);
    auto& controller = tool.Add<MoveTool_Controller>();
    controller.canMove = true;
    controller.slot = slot;
    controller.GO_gameplayManager = listener().node();
    shell::BindToolPointer(controller);
    tool.Add<NextToolScript>();
    auto& script = tool.Add<Script>();
    script.tagtoCheck = "Dirt";
    if constexpr (requires { script.GO_gameplayManager; }) {
      script.GO_gameplayManager = listener().node();
    }
    script.numberOfDirtsToRemove = dirts;
    tool_ = tool;
    return script;
  }

  // Its picture at `alpha`, so that few contacts finish it.
  Node& AddDirt(Vec2 at, float alpha = 1) {
    Node& dirt = canvas().Child("Dirt").At(at).Tagged("Dirt").BoxTrigger({80, 80});
    dirt.Sprite("Picture", "foot/tool_dirt/mud").image().color.a = alpha;
    dirt.Add<ToolDirtSupportScript>();
    return dirt;
  }

  void Start() { RunFrames(2); }
  MoveTool_Controller& controller() { return tool_->Require<MoveTool_Controller>(); }
  Node& tool() { return *tool_; }

  void Pick() {
    Press(PixelOf(*tool_));
    MovePointer(PointerPosition() + Vec2{0, 30});
    RunFrames(1);
  }
  // In and out of the dirt: one contact.
  void Touch(Node& dirt) {
    MovePointer(PixelOf(dirt));
    RunFrames(3);
    MovePointer(PixelOf(dirt) + Vec2{0, 160});
    RunFrames(3);
  }

  Node& canvas() {
    if (!canvas_) canvas_ = BuildCanvas([](Node&) {});
    return *canvas_;
  }
  // For a test that builds again.
  void ResetCanvas() {
    canvas_ = {};
    listener_ = {};
  }
  Listener& listener() {
    if (!listener_) listener_ = canvas().Child("Manager").Add<Listener>();
    return *listener_;
  }

 private:
  Ref<Node> canvas_, tool_;
  Ref<Listener> listener_;
};

}  // namespace foot::tool_dirt
