#include "dentist/treatment/scenes/stations.h"

namespace dentist {

void AddBracesLevel(const TreatmentRoom& /*room*/) {}

}  // namespace dentist
