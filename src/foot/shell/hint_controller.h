#pragma once

#include "engine/engine.h"

namespace foot {

using Hints = std::vector<Ref<Node>>;

// Shows and hides the pictures that point the way: hands, rings and glows.
class HintController final : public Component {
 public:
  static void HintEnable(const Ref<Node>& hint) { hint->SetActive(true); }
  static void HintDisable(const Ref<Node>& hint) { hint->SetActive(false); }
  static void HintEnable(const Hints& hints);
  static void HintDisable(const Hints& hints);
  // Only the images of hints that are showing are switched; no node is switched on or off.
  static void HintGameObjectEnable(const Hints& hints) { SwitchShownImages(hints, true); }
  static void HintGameObjectDisable(const Hints& hints) { SwitchShownImages(hints, false); }
  // The hint's picture, left where it is.
  static void SwitchImage(Node& hint, bool on);

 private:
  static void SwitchShownImages(const Hints& hints, bool on);
};

}  // namespace foot
