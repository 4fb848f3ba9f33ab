#pragma once

namespace services {

// Waits of 2, 4, 8, 16, 32 and then always 64 seconds, counted over the whole run.
class RetrySchedule {
 public:
  float NextDelay() {
    if (retryAttempt < kLongestStep) ++retryAttempt;
    return static_cast<float>(1 << retryAttempt);
  }

 private:
  static constexpr int kLongestStep = 6;
  int retryAttempt = 0;
};

}  // namespace services
