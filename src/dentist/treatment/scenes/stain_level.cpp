#include "dentist/treatment/scenes/stations.h"

namespace dentist {

void AddStainLevel(const TreatmentRoom& /*room*/) {}

}  // namespace dentist
