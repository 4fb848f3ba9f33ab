#include "shell/scenes.h"

namespace shell {

void AddScenes(SceneCatalogue& /*catalogue*/) {}

}  // namespace shell
