#include "eye/charts/scenes/charts_scene.h"

#include "eye/charts/scenes/panels.h"
#include "eye/common/scenes/overlays.h"
#include "eye/common/scenes/test_room.h"

namespace eye {

StarRow& AddStarRow(Node& parent, int count, float y) {
  Node& holder = parent.Child("Stars").At(0, y);
  auto& row = holder.Add<StarRow>();
  for (int i = 0; i < count; ++i) {
    Node& place = holder.Sprite("Place", "kit/star_empty").At((i - (count - 1) / 2.f) * 90, 0);
    row.stars.push_back(kit::PopIn(place.Scaled(0.85f).Sprite("Earned", "kit/star")));
  }
  return row;
}

void BuildCharts(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  canvas.Sprite("Room", "eye/room");
  auto& manager = canvas.Add<GamePlay3Manager>();
  AddNumberPanel(canvas, manager);
  AddLetterPanel(canvas, manager);
  AddWirePanel(canvas, manager);
  Node& coaching = canvas.Child("Coaching");
  manager._descriptiontext = AddInstruction(coaching);
  manager._strings = {"Which number do you see?\nTap the same one!",
                      "Which letter is in the ring?\nTap the same one!",
                      "Mend the eye machine!\nJoin the wires that match."};
  // The last answer, or the last wire, is seen to be right, and cheered, before the panel comes.
  AddOverlays(canvas, manager, {.coaching = &coaching, .secondsOnShow = 1});
  // The test is over: its answers shrink away, so that none waits behind the panel.
  manager.popup->onOpen.Add([manager = Ref(manager)] {
    for (const auto* buttons : {&manager->buttons123, &manager->buttonsAbc}) {
      for (const Ref<Node>& button : *buttons) {
        ScaleTo(*button, Uniform(0), {.time = 0.25f, .delay = 0.6f, .ease = Ease::InBack});
      }
    }
  });
}

}  // namespace eye
