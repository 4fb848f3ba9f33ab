#include "runner/bench.h"

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

#include "engine/engine.h"

namespace playthrough {
namespace {

constexpr const char* kFullScreenPicture = "kit/ward";

// Each run of a script is a process of its own, forked one after another from this one. Opened
// before the first of them, this file carries the samples of each run on to the next.
std::FILE* const earlierRuns = std::tmpfile();

enum class Kind : char { Floor, Frame, Logic, Load, Megabytes };
struct Record {
  Kind kind;
  double value;
};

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

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss / 1024);
}

}  // namespace

Bench::Bench(Game& game, Photographer& camera)
    : game_(game), camera_(camera), floor_(kFullScreenPicture) {}

void Bench::SetInLevel(bool inLevel) {
  if (!std::exchange(sawLevel_, true)) samples_.frames = samples_.logic = samples_.floors = {};
  counting_ = inLevel;
}

void Bench::Frame() {
  const int loads = game_.director.loads();
  const double logic = Milliseconds([&] { game_.Frame(); });
  const double whole = logic + Milliseconds([&] { camera_.Draw(); });
  // Straight after each frame, under the very same load on the machine.
  const double floor = Milliseconds([&] { camera_.DrawOnly(floor_); });
  if (game_.director.loads() != loads) {
    // The first scene is no change: it is timed, with the rest of start-up, in the real program.
    if (loads > 0) samples_.longestLoad = std::max(samples_.longestLoad, whole);
  } else if (counting_) {
    samples_.logic.push_back(logic);
    samples_.frames.push_back(whole);
    samples_.floors.push_back(floor);
  }
}

std::string Bench::Report() const {
  Samples all = samples_;
  all.peakMegabytes = PeakMegabytes();
  if (earlierRuns) {
    std::fseek(earlierRuns, 0, SEEK_END);
    const auto save = [](Kind kind, double value) {
      const Record record{kind, value};
      std::fwrite(&record, sizeof record, 1, earlierRuns);
    };
    for (const double floor : samples_.floors) save(Kind::Floor, floor);
    for (const double frame : samples_.frames) save(Kind::Frame, frame);
    for (const double logic : samples_.logic) save(Kind::Logic, logic);
    save(Kind::Load, samples_.longestLoad);
    save(Kind::Megabytes, all.peakMegabytes);
    std::fflush(earlierRuns);

    all = {};
    std::rewind(earlierRuns);
    for (Record record{}; std::fread(&record, sizeof record, 1, earlierRuns) == 1;) {
      switch (record.kind) {
        case Kind::Floor:
          all.floors.push_back(record.value);
          break;
        case Kind::Frame:
          all.frames.push_back(record.value);
          break;
        case Kind::Logic:
          all.logic.push_back(record.value);
          break;
        case Kind::Load:
          all.longestLoad = std::max(all.longestLoad, record.value);
          break;
        case Kind::Megabytes:
          all.peakMegabytes = std::max(all.peakMegabytes, record.value);
          break;
      }
    }
  }
  const double floor = Percentile(all.floors, 0.5);
  const double p50 = Percentile(all.frames, 0.5), p99 = Percentile(all.frames, 0.99);
  const auto over = [floor](double frame) { return floor > 0 ? frame / floor : 0; };
  return fmt::format(R"({{"floor_ms": {:.2f}, "frame_p50_ms": {:.2f}, "frame_p99_ms": {:.2f}, )"
                     R"("frame_p50_x": {:.2f}, "frame_p99_x": {:.2f}, )"
                     R"("logic_p99_ms": {:.3f}, "load_max_ms": {:.1f}, "rss_mb": {:.0f}}})",
                     floor, p50, p99, over(p50), over(p99), Percentile(all.logic, 0.99),
                     all.longestLoad, all.peakMegabytes);
}

}  // namespace playthrough
