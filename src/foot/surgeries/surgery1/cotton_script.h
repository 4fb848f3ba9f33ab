#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The cotton swab: every new touch of a dirty wound wipes some of it off, and wears the swab's
// clean layer. Two wounds.
class CottonScript final : public SurgeryTool {
 public:
  CottonScript();

  std::array<Picture, 2> cottons;  // used, fresh
  int count = 0;
  Ref<Node> neatCotton;
  bool isWoundClean = false;  // the swab has been used
  Ref<Node> tweezer;          // the next tool

 private:
  void OnBeginDrag() override { image().picture = cottons[0]; }
  void OnEndDrag() override { image().picture = cottons[isWoundClean ? 0 : 1]; }
  void OnContact(Node& other) override;
  Routine FinishTool();
};

}  // namespace foot
