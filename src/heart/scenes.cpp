#include "heart/scenes.h"

namespace heart {

void AddScenes(SceneCatalogue& /*catalogue*/) {}

}  // namespace heart
