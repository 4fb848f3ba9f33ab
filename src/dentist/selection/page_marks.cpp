/*
 * Glides the mark to the current page's dot and shows each arrow only while a page lies that way.
 */
#include "dentist/selection/page_marks.h"

namespace dentist {

void PageMarks::PageTurned() { ShowPage(); }

void PageMarks::ShowPage() {
  const int page = manager->Page();
  MoveTo(*mark, dots.at(page)->LocalPosition(), {.time = 0.5f, .local = true});
  backward->SetActive(page > 0);
  forward->SetActive(page + 1 < std::ssize(dots));
}

}  // namespace dentist
