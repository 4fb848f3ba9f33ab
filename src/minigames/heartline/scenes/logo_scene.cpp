#include "minigames/heartline/scenes/logo_scene.h"

#include "kit/kit.h"
#include "minigames/heartline/menu_controller.h"
#include "minigames/heartline/scenes/pictures.h"
#include "shell/scenes/popups.h"

namespace heartline {

void BuildLogo(Scene& scene) {
  Node& canvas = kit::Canvas(scene);
  canvas.Add<LogoScene>();
  // The game's largest pictures, decoded and given room while the logo shows.
  auto& ahead = canvas.Add<PicturesAhead>();
  ahead.pictures = {pictures::kFarCells, pictures::kNearCells, pictures::kFlow};
  ahead.makeRoom = true;
  canvas.Sprite("Back", pictures::kBack);
  Node& cells = canvas.Child("Cells");
  for (const auto [x, y, size] : {std::array{-250.f, 380.f, 1.2f},
                                  {260.f, 300.f, 0.9f},
                                  {-200.f, -330.f, 0.8f},
                                  {230.f, -420.f, 1.3f}}) {
    kit::Bob(cells.Sprite("Cell", pictures::kCell).At(x, y).Scaled(size), {0, 16},
             RandomFloat(1.2f, 1.8f));
  }
  kit::Rays(canvas, 300).At(0, 90);
  Node& heart = canvas.Sprite("Heart", pictures::kHeartFlying).At(0, 90).Scaled(2.4f);
  heart.Add<FrameAnimation>(std::vector<Picture>{pictures::kHeartFlying, pictures::kHeartFlapping},
                            0.22f);
  kit::Bob(heart, {0, 26}, 0.9f);
  kit::Title(canvas, "Pulse", 150, kit::Hue::Red).At(0, -200);
  kit::Label(canvas, "Tap to fly!", 46, kit::kInk).At(0, -320);
  kit::Twinkles(canvas, {600, 500}).node().At(0, 60);
  shell::AddExitPopup(canvas);
}

}  // namespace heartline
