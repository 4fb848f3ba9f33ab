#include "dentist/treatment/scenes/stations.h"

namespace dentist {

void AddDecayLevel(const TreatmentRoom& /*room*/) {}

}  // namespace dentist
