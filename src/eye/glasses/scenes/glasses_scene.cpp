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
  manager._descriptiontext = AddInstruction(canvas);
  manager._strings = {"Everything is blurry!\nFind the lens for each eye.",
                      "Time for new glasses!\nPick the pair you like best."};
  AddOverlays(canvas, manager);
}

}  // namespace eye
