/*
 * Loads the numbered pictures once, then plays them through the node's image as a timed routine.
 */
#include "shell/decoration/logo_animation.h"

namespace shell {

LogoAnimation::LogoAnimation(const std::string& logo_location) {
  int number = 0;
  for (Picture& frame : frames_) frame = logo_location + std::to_string(++number);
}

Routine LogoAnimation::Heartbeat() {
  const int count = std::ssize(frames_);
  for (int step = 0; step < 2 * count; ++step) {
    const bool swelling = step < count;
    // With 7 pictures, steps 0 to 6 show indexes 0 to 6 and steps 7 to 13 show 6 down to 0, so the
    // largest index stays for two steps.
    node().image().picture = frames_[swelling ? step : 2 * count - 1 - step];
    if (!swelling) node().image().SetEnabled(true);
    co_await Seconds(0.05f);
  }
}

}  // namespace shell
