#include "eye/glasses/scenes/glasses_scene.h"

#include "eye/common/scenes/overlays.h"
#include "eye/common/scenes/test_room.h"
#include "eye/glasses/scenes/games.h"

namespace eye {

void BuildGlasses(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  canvas.Sprite("Room", "eye/room");
  auto& manager = canvas.Add<GamePlay4Manager>();
  AddLensGame(canvas, manager);
  AddFramesGame(canvas, manager);
  Node& coaching = canvas.Child("Coaching");
  manager._descriptiontext = AddInstruction(coaching);
  manager._strings = {"Everything is blurry!\nFind the lens for each eye.",
                      "Time for new glasses!\nPick the pair you like best."};
  // The lenses end with a fade, and the panel comes in while the screen is dark.
  const bool lenses = Constants_Eye::GP_NO == GamePlay4Manager::kLensLevel;
  AddOverlays(canvas, manager, {.coaching = &coaching, .secondsOnShow = lenses ? 1.f : 0});
}

}  // namespace eye
