/*
 * Plays numbered pictures from shut to open, rests for 2 s and plays them back, without end.
 */
#include "eye/check_up/face_loops.h"

namespace eye {

Routine FaceLoop::Blink(int shut, int open, float frameSeconds) {
  for (;;) {
    co_await Run(shut, open, frameSeconds);
    co_await Seconds(2);
    co_await Run(open, shut, frameSeconds);
  }
}

Routine FaceLoop::Run(int from, int to, float frameSeconds) {
  const int step = from < to ? 1 : -1;
  // Both ends are shown: 3 to 1 gives 3, 2, 1 and stops at 0.
  for (int frame = from; frame != to + step; frame += step) {
    spriteNumber = frame;
    // The name is read anew for each frame, so a changed imagesLocation takes effect even in the
    // middle of a blink.
    const Picture& shown = node().image().picture = imagesLocation + std::to_string(frame);
    if (std::ranges::count(seen_, shown) == 0) seen_.push_back(shown);
    co_await Seconds(frameSeconds);
  }
}

}  // namespace eye
