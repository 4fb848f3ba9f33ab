/*
 * Keeps recorded events in a bounded queue and, when a path was given, appends each to a file. A
 * running byte count stands in for asking the file system at each line. Once it passes the limit
 * the file is closed and cut down, and the next line reopens it and reads its size afresh.
 */
#include "services/providers/local/journal.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace services {
namespace {

constexpr std::size_t kMaxEntries = 10'000;

}  // namespace

void Journal::Record(std::string_view service, AnalyticsEvent event) {
  if (entries_.size() == kMaxEntries) entries_.pop_front();
  entries_.push_back({std::string(service), std::move(event)});
  if (!file_.empty()) Append(entries_.back());
}

std::vector<AnalyticsEvent> Journal::Find(std::string_view service, std::string_view name) const {
  std::vector<AnalyticsEvent> found;
  for (const Entry& entry : entries_) {
    if (entry.service == service && (name.empty() || entry.event.name == name))
      found.push_back(entry.event);
  }
  return found;
}

void Journal::Append(const Entry& entry) {
  using Json = nlohmann::ordered_json;
  Json parameters = Json::array();
  for (const Parameter& parameter : entry.event.parameters) {
    const Json value = std::visit([](const auto& held) { return Json(held); }, parameter.value);
    // A pair for each parameter keeps their order and repeated names, which an object would not.
    parameters.push_back(Json::array({parameter.name, value}));
  }
  const Json line = {{"time", std::chrono::system_clock::to_time_t(CalendarNow())},
                     {"service", entry.service},
                     {"name", entry.event.name},
                     {"parameters", parameters}};
  if (!out_.is_open()) {
    out_.open(file_, std::ios::app);
    std::error_code error;
    bytes_ = std::filesystem::file_size(file_, error);
    if (error) bytes_ = 0;
  }
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
  // throw while recording.
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  out_ << text << std::flush;
  bytes_ += text.size();
  if (bytes_ > kMaxFileBytes) KeepNewerHalf();
}

void Journal::KeepNewerHalf() {
  out_.close();
  std::ifstream in(file_);
  // Starts 262,144 bytes before the end, most likely inside a line, so the first line read is
  // dropped as incomplete.
  in.seekg(-static_cast<std::streamoff>(kMaxFileBytes / 2), std::ios::end);
  std::string cutLine;
  std::getline(in, cutLine);
  const std::string kept(std::istreambuf_iterator<char>(in), {});
  std::ofstream(file_, std::ios::trunc) << kept;
}

}  // namespace services
