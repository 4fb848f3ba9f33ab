/*
 * Reads the command line, picks the journey it asks for and plays it in a save folder that is
 * either the caller's or a temporary one. The exit code is 0 for a run that passed, 1 for one that
 * failed and 2 for a request that cannot be played. An interruption first unwinds the run, so that
 * its folder is cleaned up, and only then ends the process by the same signal.
 */
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <limits>

#include <CLI/CLI.hpp>

#include "app/data_folder.h"
#include "platform/database.h"
#include "runner/repertoire.h"
#include "runner/runs.h"

namespace {

using namespace playthrough;
namespace fs = std::filesystem;

constexpr int kBadUsage = 2;
// A day of frames at a thousand times the game's own speed, twice what this player reaches.
constexpr std::int64_t kMostFrames = 24LL * 60 * 60 * kFramesPerSecond * 1000;

// With a monkey seed the script is the place to start from, and no script means random play from a
// fresh start, marked by a journey without runs. Without a seed the name must match a journey
// exactly, so an empty one is looked up like any other.
std::optional<Journey> Chosen(const Options& options) {
  if (options.monkeySeed) {
    return options.script.empty() ? Journey{"monkey", {}} : RoadTo(options.script);
  }
  for (const Journey& journey : Journeys()) {
    if (journey.name == options.script) return journey;
  }
  return std::nullopt;
}

// A saved game that has earned what every mode costs, so that random play from a fresh start can
// get into each. It is written where the game keeps its save, before the game starts.
void GiveTheMonkeyItsCoins(const fs::path& dataFolder) {
  const fs::path save = dataFolder / "settings.db";
  // A save that is already there keeps its own coins and progress.
  if (fs::exists(save)) return;
  platform::Database(save).Write({{"TotalCoins", std::int64_t{PriceOfEverything()}}});
}

// A save folder of its own for a run that keeps none, removed however the run ends.
class ThrowAwayFolder {
 public:
  ThrowAwayFolder() {
    std::string name = fs::temp_directory_path() / "patchwell-playthrough-XXXXXX";
    // mkdtemp puts the real letters over the X's in the buffer itself, so the path can only be
    // taken from it afterwards.
    if (!mkdtemp(name.data())) throw Failure("cannot make " + name);
    path_ = name;
  }
  // Two copies would both remove the one folder, the first while the other was still in use.
  ThrowAwayFolder(const ThrowAwayFolder&) = delete;
  ~ThrowAwayFolder() {
    // The overload with an error code does not throw on a failed removal, which matters here
    // because the destructor may run while another exception unwinds.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool PlayChosen(Options options, const Journey& journey) {
  // Declared outside the branch so that the folder lasts until the run in the return statement is
  // over.
  std::optional<ThrowAwayFolder> throwAway;
  if (options.dataFolder.empty()) {
    options.dataFolder = throwAway.emplace().path();
  } else {
    options.dataFolder = app::PrepareDataFolder(options.dataFolder);
  }
  // Only a monkey without a road gets the coins; one that follows a script's road starts with what
  // that road earns it.
  if (options.monkeySeed && journey.runs.empty()) GiveTheMonkeyItsCoins(options.dataFolder);
  return options.monkeySeed ? LetTheMonkeyLoose(options, journey) : PlayJourney(options, journey);
}

// Ends as the signal would have ended it, so that whoever sent it sees it was obeyed.
[[noreturn]] void EndBy(int signal) {
  // A signal's default action flushes no stdio buffers. The handler is put back to the default so
  // that raise is not caught again, and _Exit answers for a signal that does not kill: signal 2
  // would give 130.
  std::fflush(nullptr);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

// A whole number from `least` up, within the type's range: no sign, no fraction, no wrapping round.
template <class Number>
CLI::Validator Count(Number least) {
  return CLI::Validator(
      [least](const std::string& given) -> std::string {
        Number value{};
        const char* end = given.data() + given.size();
        const auto [stop, error] = std::from_chars(given.data(), end, value);
        // from_chars takes a minus sign for signed types, hence the test for it. It stops at the
        // first character that does not fit, so "12x" leaves stop short of end, and it reports a
        // number too large for the type as an error.
        if (given.empty() || given[0] == '-' || error != std::errc() || stop != end) {
          return fmt::format("\"{}\" is not a whole number from {} to {}", given, least,
                             std::numeric_limits<Number>::max());
        }
        if (value < least) return fmt::format("{} is less than {}", given, least);
        return {};
      },
      "COUNT");
}

CLI::Validator Named() {
  return CLI::Validator(
      [](const std::string& given) -> std::string {
        // An empty folder name would otherwise pass for an option not given, and PlayChosen would
        // play in a throw-away folder instead.
        return given.empty() ? "a folder needs a name" : "";
      },
      "DIR");
}

// Seconds between pictures: a number above 0 that a clock can reach.
CLI::Validator Interval() {
  return CLI::Validator(
      [](const std::string& given) -> std::string {
        float value = 0;
        const char* end = given.data() + given.size();
        const auto [stop, error] = std::from_chars(given.data(), end, value);
        // from_chars also reads "inf" and "nan", which isfinite turns away.
        if (given.empty() || error != std::errc() || stop != end || !std::isfinite(value) ||
            value <= 0) {
          return fmt::format("\"{}\" is not a number of seconds above 0", given);
        }
        return {};
      },
      "SECONDS");
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  bool list = false;
  CLI::App commandLine("Plays Patchwell Hospital by pointer and keys, with no window.");
  commandLine.add_option("script", options.script, "A name from --list");
  commandLine.add_flag("--list", list, "Print the scripts' names");
  commandLine.add_option("--data-dir", options.dataFolder, "Keep the save in this folder")
      ->check(Named());
  commandLine.add_option("--shots", options.shotsFolder, "Write pictures of every step here")
      ->check(Named());
  commandLine.add_option("--every", options.shotEvery, "With --shots: also every so many seconds")
      ->check(Interval());
  commandLine.add_option("--clumsy", options.clumsySeed, "Fumble, from this seed")
      ->check(Count<std::uint64_t>(0));
  CLI::Option* monkey =
      commandLine.add_option("--monkey", options.monkeySeed, "Play at random, from this seed")
          ->check(Count<std::uint64_t>(0));
  // Count judges the text and the lower bound, and Range adds the upper one.
  commandLine.add_option("--frames", options.monkeyFrames, "How long the monkey plays")
      ->check(Count<std::int64_t>(1) & CLI::Range(std::int64_t{1}, kMostFrames))
      ->needs(monkey);
  commandLine.add_flag("--bench", options.bench, "Draw and time every frame")
      ->disable_flag_override();
  commandLine
      .add_option("--unpainted", options.unpaintedLimit,
                  "Fail at a level's frame that leaves more than this share unpainted")
      ->check(CLI::Range(0.0f, 1.0f));
  commandLine.add_flag("--verbose", options.verbose, "Write the debug log")
      ->disable_flag_override();
  try {
    // A request for help also arrives as an exception. CLI::Success derives from ParseError, so it
    // has to be caught first or help would exit as bad usage.
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return commandLine.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "playthrough: {}\n", error.what());
    return kBadUsage;
  }
  SetVerboseLog(options.verbose);

  if (list) {
    for (const Journey& journey : Journeys()) fmt::print("{}\n", journey.name);
    return EXIT_SUCCESS;
  }
  const std::optional<Journey> journey = Chosen(options);
  if (!journey) {
    fmt::print(stderr, "there is no script \"{}\" to play that way; see --list\n", options.script);
    return kBadUsage;
  }
  CatchInterruptions();
  try {
    return PlayChosen(options, *journey) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const Interrupted& interrupted) {
    // PlayChosen has been left by now, so a throw-away folder is already removed; raising the
    // signal any earlier would leave it behind.
    EndBy(interrupted.signal);
  }
} catch (const app::UnusableDataFolder& error) {
  // Caught ahead of the general handler, so that a bad folder exits with 2 and not 1.
  fmt::print(stderr, "playthrough: {}\n", error.what());
  return kBadUsage;
} catch (const std::exception& error) {
  fmt::print(stderr, "playthrough: {}\n", error.what());
  return EXIT_FAILURE;
}
