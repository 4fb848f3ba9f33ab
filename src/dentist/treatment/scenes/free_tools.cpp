#include "dentist/treatment/scenes/stations.h"

namespace dentist {

void AddFreeTools(const TreatmentRoom& /*room*/) {}

}  // namespace dentist
