#include "dentist/treatment/scenes/stations.h"

namespace dentist {

void AddTartarLevel(const TreatmentRoom& /*room*/) {}

}  // namespace dentist
