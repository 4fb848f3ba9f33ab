#pragma once

#include "dentist/selection/new_selection_manager.h"

namespace dentist {

// Marks the page on show in a row of dots, and hides the arrow that leads nowhere.
class PageMarks final : public Component {
 public:
  void PageTurned();

  Ref<NewSelectionManager> manager;
  std::vector<Ref<Node>> dots;
  Ref<Node> mark;  // their sibling
  Ref<Node> backward, forward;

 private:
  void OnStart() override { ShowPage(); }
  void ShowPage();
};

}  // namespace dentist
