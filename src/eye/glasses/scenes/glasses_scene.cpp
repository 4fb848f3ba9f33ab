#include "eye/glasses/scenes/glasses_scene.h"

#include "eye/common/scenes/overlays.h"
#include "eye/common/scenes/test_room.h"
#include "eye/glasses/scenes/games.h"

namespace eye {

void BuildGlasses(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  const bool lenses = Constants_Eye::GP_NO == GamePlay4Manager::kLensLevel;
  // Choosing glasses, every frame is out on the tray, and the wall's shelf of them is gone.
  canvas.Sprite("Room", lenses ? "eye/room" : "eye/room_bare");
  auto& manager = canvas.Add<GamePlay4Manager>();
  AddLensGame(canvas, manager);
  AddFramesGame(canvas, manager);
  Node& coaching = canvas.Child("Coaching");
  manager._descriptiontext = AddInstruction(coaching);
  manager._strings = {"Everything is blurry!\nFind the lens for each eye.",
                      "Time for new glasses!\nPick the pair you like best."};
  // The lenses end under a dimming veil, through which she is seen with both lenses in before the
  // panel comes.
  AddOverlays(canvas, manager, {.coaching = &coaching, .secondsOnShow = lenses ? 1.2f : 0});

  // The panel's portrait wears the glasses she chose, round the bridge of her nose.
  Node* portrait = manager.popup->node().Descendant("Portrait");
  Node* worn = canvas.Descendant("Worn");
  if (!lenses && portrait && worn) {
    constexpr float kPortraitScale = 0.6f;  // of her head, in the portrait
    Node& glasses = portrait->Sprite("Glasses", worn->image().picture);
    glasses.At(Vec2{0, kit::kEye.y} * kPortraitScale).Scaled(kPortraitScale).Hidden();
    manager.popup->onOpen.Add([glasses = Ref(glasses), worn = Ref(*worn)] {
      glasses->image().picture = worn->image().picture;
      glasses->SetActive(worn->LocalScale().x > 0);
    });
  }
}

}  // namespace eye
