#include "dentist/treatment/scenes/stations.h"

namespace dentist {

void AddGermLevel(const TreatmentRoom& /*room*/) {}

}  // namespace dentist
