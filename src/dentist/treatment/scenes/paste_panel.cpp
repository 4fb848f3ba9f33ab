#include "dentist/treatment/scenes/stations.h"

namespace dentist {

Node& AddPastePanel(const TreatmentRoom& room, DragTool& /*brush*/) {
  return room.popups.Child("ToothPastePanel").Hidden();
}

}  // namespace dentist
