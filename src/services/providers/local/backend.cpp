/*
 * Builds the shared configuration and journal from one data folder and queues actions by the frame
 * in which they are due. Answer passes the configured delay to Post, and Deliver runs what has
 * fallen due.
 */
#include "services/providers/local/backend.h"

#include <algorithm>
#include <cmath>

namespace services {
namespace {

constexpr float kLongestDelay = 24 * 60 * 60;

std::filesystem::path FileIn(const std::filesystem::path& folder, const char* name) {
  return folder.empty() ? folder : folder / name;
}

}  // namespace

Backend::Backend(const std::filesystem::path& dataFolder)
    : config(LoadConfig(FileIn(dataFolder, "services.json"))),
      journal(FileIn(dataFolder, "events.jsonl")) {}

void Backend::Post(Action action, float seconds) {
  const float delay = std::clamp(seconds, kFrameSeconds, kLongestDelay);
  pending_.emplace(FrameCount() + std::lround(delay * kFramesPerSecond), std::move(action));
}

void Backend::Answer(Action action) { Post(std::move(action), config.answerDelay); }

void Backend::Answer(Completion done, Outcome outcome) {
  const Error error = outcome == Outcome::Ok ? Error() : Error("ConfiguredToFail");
  Answer([done = std::move(done), error] { Notify(done, error); });
}

void Backend::Deliver() {
  while (!pending_.empty() && pending_.begin()->first <= FrameCount()) {
    // Taken out of the queue before it runs, so an action may post another; that one is due on a
    // later frame, which lets the loop end.
    Notify(pending_.extract(pending_.begin()).mapped());
  }
}

}  // namespace services
