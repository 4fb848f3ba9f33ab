#include "runner/bench.h"

#include <chrono>

#include <sys/resource.h>

#include "engine/engine.h"

namespace playthrough {
namespace {

constexpr int kFloorFrames = 300;
constexpr const char* kFullScreenPicture = "kit/ward";

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  const auto place = samples.begin() + static_cast<std::ptrdiff_t>(share * (samples.size() - 1));
  std::ranges::nth_element(samples, place);
  return *place;
}

}  // namespace

Bench::Bench(Game& game, Camera& camera) : game_(game), camera_(camera) {
  Scene(SceneRoot()).Canvas(kScreenSize).Sprite("Floor", kFullScreenPicture);
  for (int i = 0; i < kFloorFrames; ++i) floors_.push_back(Milliseconds([&] { camera.Draw(); }));
}

void Bench::SetInLevel(bool inLevel) {
  if (!std::exchange(sawLevel_, true)) frames_ = logic_ = {};
  counting_ = inLevel;
}

void Bench::Frame() {
  const int loads = game_.director.loads();
  const double logic = Milliseconds([&] { game_.Frame(); });
  const double whole = logic + Milliseconds([&] { camera_.Draw(); });
  if (game_.director.loads() != loads) {
    // The first scene is no change: it is timed, with the rest of start-up, in the real program.
    if (loads > 0) longestLoad_ = std::max(longestLoad_, whole);
  } else if (counting_) {
    logic_.push_back(logic);
    frames_.push_back(whole);
  }
}

std::string Bench::Report() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return fmt::format(R"({{"floor_ms": {:.2f}, "frame_p50_ms": {:.2f}, "frame_p99_ms": {:.2f}, )"
                     R"("logic_p99_ms": {:.3f}, "load_max_ms": {:.1f}, "rss_mb": {}}})",
                     Percentile(floors_, 0.5), Percentile(frames_, 0.5), Percentile(frames_, 0.99),
                     Percentile(logic_, 0.99), longestLoad_, usage.ru_maxrss / 1024);
}

}  // namespace playthrough
