#include "kit/kit.h"
#include "minigames/hyper/move_me.h"
#include "minigames/hyper/scene_components.h"
#include "minigames/hyper/scenes/parts.h"

namespace hyper {

Node& DoneEffect(Node& world, std::string name) {
  Node& effect = kit::SparkleBurst(world, std::move(name)).node();
  effect.Add<AudioSource>(Clip("minigames/hyper/done"));
  return effect;
}

Node& Holder(Node& parent, std::string name, Vec2 rest, Tags tags) {
  Node& holder = parent.Child(std::move(name)).At(rest.x, rest.y).Hidden();
  holder.SetLocalScale(Vec3(0, 0, 0));
  holder.Add<Body>().kinematic = true;
  holder.Add<TagAssigner>(tags);
  auto& move = holder.Add<MoveMe>();
  move.Difference_Value_X = kFingerOffset.x;
  move.Difference_Value_Y = kFingerOffset.y;
  move.tweenPlayer = holder.Add<shell::TweenPlayer>(
      shell::TweenRecipe{.callType = shell::CallType::WhenEnabled,
                         .tweenType = shell::TweenType::ScaleTo,
                         .tweenValue = Vec3(1, 1, 1),
                         .duration = 0.3f,
                         .easeType = Ease::OutBack,
                         .callbackTrigger = shell::CallbackTrigger::oncomplete});
  return holder;
}

// Measured once the tool has grown to its size.
void KeepInView(Node& holder, Node& picture) {
  auto& keep = holder.Add<Boundaries>();
  keep.Rendera = picture;
  keep.topClear = kToolsClearOfTop;
  keep.edgeClear = kToolsClearOfEdges;
  keep.SetEnabled(false);
  HolderOf(holder)->tweenPlayer->eventCallbacks.Add(keep, &Component::SetEnabled, true);
}

namespace {

// It is there while the tool in play lies in it, and clears away once the tool is taken out or
// done, so that no empty tray is left on the screen.
class Tray final : public Component {
 public:
  float fade = 0.25f;

 private:
  void OnLateUpdate() override {
    const LevelFlow* flow = LevelFlow::Running();
    Node* tool = flow && !flow->HasEnded() ? flow->ToolInPlay() : nullptr;
    bool holds = false;
    if (tool && tool->IsActive()) {
      // Each tool comes out where it waits.
      const auto [rest, _] = rests_.try_emplace(tool, Vec2(tool->LocalPosition()));
      const Vec2 off = glm::abs(rest->second - kTray);
      // Its tip, at the top or the foot of its picture.
      const bool waitsHere = off.x < kTraySize.x / 2 && off.y < kTraySize.y;
      const bool handedOver = HolderOf(*tool) && HolderOf(*tool)->HandedOver();
      holds =
          waitsHere && !handedOver && glm::distance(Vec2(tool->LocalPosition()), rest->second) < 1;
    }
    Image& image = node().image();
    image.color.a = std::clamp(image.color.a + (holds ? 1.f : -1.f) * DeltaTime() / fade, 0.f, 1.f);
  }

  std::map<const Node*, Vec2> rests_;
};

}  // namespace

Node& AddTray(Node& parent, Node& tools) {
  Node& tray = parent.Sprite("Tray", Art("tray")).At(kTray.x, kTray.y);
  tray.SetSiblingIndex(tools.SiblingIndex());
  tray.image().color.a = 0;
  tray.Add<Tray>();
  return tray;
}

}  // namespace hyper
