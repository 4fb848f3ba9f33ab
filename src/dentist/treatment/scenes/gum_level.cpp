#include "dentist/treatment/scenes/stations.h"

namespace dentist {

void AddGumLevel(const TreatmentRoom& /*room*/) {}

}  // namespace dentist
