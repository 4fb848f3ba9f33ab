/*
 * Describes the eye clinic in one static object, built on the first call and handed to callers by
 * reference; its levels register themselves against it from their own files.
 */
#include "eye/clinic.h"

namespace playthrough {

const Clinic& EyeClinic() {
  static const Clinic clinic{.name = "eye",
                             .order = 2,
                             .card = "EyeCard",
                             .modeKey = "MODE_2_unlock",
                             .price = 200,
                             .selectionScene = "_SelectionScreen",
                             .event = "LevelProgression_Eye",
                             .keysAfter = [](int level) { return KeyEarnedBy(level, 8, "_Eye"); }};
  return clinic;
}

}  // namespace playthrough
