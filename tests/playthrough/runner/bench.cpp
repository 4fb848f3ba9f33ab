#include "runner/bench.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/engine.h"

namespace playthrough {
namespace {

constexpr const char* kFullScreenPicture = "kit/ward";

// Each run of a script is a process of its own, forked one after another from this one. Opened
// before the first of them, this file carries the samples of each run on to the next.
std::FILE* const earlierRuns = std::tmpfile();

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

constexpr double kLeastMilliseconds = 0.001;
constexpr double kBucketStep = 1.001;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss / 1024);
}

struct Resident {
  double megabytes = 0;
  // What the process allocated: the resident memory less the pages read from its program's and
  // libraries' files, which the system may drop and read again at any time.
  double allocatedMegabytes = 0;
};

Resident PresentMemory() {
  long pages = 0, resident = 0, fromFiles = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld %ld", &pages, &resident, &fromFiles) != 3) resident = 0;
    std::fclose(statm);
  }
  const double pageMegabytes = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
  return {static_cast<double>(resident) * pageMegabytes,
          static_cast<double>(resident - fromFiles) * pageMegabytes};
}

}  // namespace

void Bench::Distribution::Add(double milliseconds) {
  const double steps = std::log(std::max(milliseconds, kLeastMilliseconds) / kLeastMilliseconds) /
                       std::log(kBucketStep);
  ++counts_[std::min(static_cast<int>(std::lround(steps)), kBuckets - 1)];
  ++total_;
}

void Bench::Distribution::Add(const Distribution& other) {
  for (int bucket = 0; bucket < kBuckets; ++bucket) counts_[bucket] += other.counts_[bucket];
  total_ += other.total_;
}

double Bench::Distribution::Percentile(double share) const {
  if (total_ == 0) return 0;
  // The same sample as the share of the sorted list would be.
  const auto place = static_cast<std::uint64_t>(share * static_cast<double>(total_ - 1));
  std::uint64_t below = 0;
  int bucket = 0;
  while (below + counts_[bucket] <= place) below += counts_[bucket++];
  return kLeastMilliseconds * std::pow(kBucketStep, bucket);
}

Bench::Bench(Game& game, Photographer& camera)
    : game_(game), camera_(camera), floor_(kFullScreenPicture) {}

void Bench::SetInLevel(bool inLevel) {
  if (!std::exchange(sawLevel_, true)) *samples_ = {};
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
    if (loads > 0) samples_->longestLoad = std::max(samples_->longestLoad, whole);
  } else if (counting_) {
    samples_->logic.Add(logic);
    samples_->frames.Add(whole);
    samples_->floors.Add(floor);
  }
}

void Bench::NoteMemory(std::string label) {
  const Resident present = PresentMemory();
  memory_.push_back({std::move(label), present.megabytes, present.allocatedMegabytes});
}

std::string Bench::Report() const {
  auto all = std::make_unique<Samples>(*samples_);
  all->peakMegabytes = PeakMegabytes();
  if (earlierRuns) {
    auto earlier = std::make_unique<Samples>();
    std::rewind(earlierRuns);
    if (std::fread(earlier.get(), sizeof(Samples), 1, earlierRuns) == 1) {
      all->floors.Add(earlier->floors);
      all->frames.Add(earlier->frames);
      all->logic.Add(earlier->logic);
      all->longestLoad = std::max(all->longestLoad, earlier->longestLoad);
      all->peakMegabytes = std::max(all->peakMegabytes, earlier->peakMegabytes);
    }
    std::rewind(earlierRuns);
    std::fwrite(all.get(), sizeof(Samples), 1, earlierRuns);
    std::fflush(earlierRuns);
  }
  std::string memory, allocated;
  for (const Note& note : memory_) {
    const char* comma = memory.empty() ? "" : ", ";
    memory += fmt::format(R"({}"{}": {:.0f})", comma, note.label, note.megabytes);
    allocated += fmt::format(R"({}"{}": {:.0f})", comma, note.label, note.allocatedMegabytes);
  }
  const double floor = all->floors.Percentile(0.5);
  const double p50 = all->frames.Percentile(0.5), p99 = all->frames.Percentile(0.99);
  const auto over = [floor](double frame) { return floor > 0 ? frame / floor : 0; };
  return fmt::format(
      R"({{"floor_ms": {:.2f}, "frame_p50_ms": {:.2f}, "frame_p99_ms": {:.2f}, )"
      R"("frame_p50_x": {:.2f}, "frame_p99_x": {:.2f}, )"
      R"("logic_p99_ms": {:.3f}, "load_max_ms": {:.1f}, "rss_mb": {:.0f}{}}})",
      floor, p50, p99, over(p50), over(p99), all->logic.Percentile(0.99), all->longestLoad,
      all->peakMegabytes,
      memory.empty()
          ? ""
          : fmt::format(R"(, "memory_mb": {{{}}}, "allocated_mb": {{{}}})", memory, allocated));
}

}  // namespace playthrough
