#include "dentist/treatment/scenes/stations.h"

namespace dentist {

void AddSwellingLevel(const TreatmentRoom& /*room*/) {}

}  // namespace dentist
