#pragma once

namespace heart {

// What the heart clinic remembers from one scene to the next.
struct Constans {
  static inline int CHAR_NO = 1;  // the patient, 1 to 5
  static inline int GP_NO = 1;    // the level, 1 to 9
  // Asks the selection screen to choose the newest patient by itself.
  static inline bool OpenedNewSceane = false;

  // The stored number of open levels beyond the first.
  static constexpr const char* LastLevelUnlocked = "LastLevelUnlocked";
};

inline constexpr int kLevelCount = 9;
inline constexpr int kPatientCount = 5;
inline constexpr const char* kSelectionScene = "GPSelectionScreen";

}  // namespace heart
