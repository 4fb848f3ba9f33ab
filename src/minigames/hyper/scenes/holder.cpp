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

}  // namespace hyper
