/*
 * Puts the veil on a fade image newly added to the scene.
 */
#include "foot/shell/view_veil.h"

#include "shell/scenes/fixtures.h"

namespace foot {

ViewVeil& AddViewVeil(Scene& scene) { return shell::AddFadeImage(scene).Add<ViewVeil>(); }

}  // namespace foot
