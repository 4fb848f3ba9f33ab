#pragma once

#include "dentist/treatment/scenes/treatment_room.h"

namespace dentist {

// The hidden view into a drilled tooth: two germs, their medicines, the capsule and the filling.
// As it closes, `holes` go and `sparkles` are shown.
Node& AddInnerView(const TreatmentRoom& room, std::string name, DragTool& drill, Node& holes,
                   Node& sparkles);

}  // namespace dentist
