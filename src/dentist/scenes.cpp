#include "dentist/scenes.h"

namespace dentist {

void AddScenes(SceneCatalogue& /*catalogue*/) {}

}  // namespace dentist
