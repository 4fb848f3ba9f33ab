#pragma once

#include "engine/engine.h"

namespace foot {

// Five little hearts along the foot of the close-up, one for each vein to mend: a heart turns
// pink as a vein is joined and lights up red as its join is welded, one after another, so that the
// child sees how far the mending has come and how much is left.
class VeinHearts final : public Component {
 public:
  std::array<Ref<Node>, 5> hearts;  // from the left
  Picture joined, welded;

  void Joined() { Light(joined_++, joined); }
  void Welded() { Light(welded_++, welded); }

 private:
  void Light(int heart, const Picture& look);

  int joined_ = 0, welded_ = 0;
};

}  // namespace foot
