#pragma once

#include "engine/engine.h"

namespace eye {

// Shows how far a test has come.
class StarRow final : public Component {
 public:
  void EarnOne() {
    if (earned_ >= stars.size()) return;
    stars[earned_++]->SetEnabled(true);
    if (earned_ == stars.size() / 2) onHalfway.Raise();
    if (earned_ == stars.size()) onFull.Raise();
  }

  std::vector<Ref<Tweener>> stars;  // each brings its star in
  Event onHalfway, onFull;

 private:
  std::size_t earned_ = 0;
};

}  // namespace eye
