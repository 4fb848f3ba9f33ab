#include "eye/scenes.h"

namespace eye {

void AddScenes(SceneCatalogue& /*catalogue*/) {}

}  // namespace eye
