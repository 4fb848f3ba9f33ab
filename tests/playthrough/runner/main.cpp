#include <cstdlib>

#include <CLI/CLI.hpp>

#include "runner/repertoire.h"
#include "runner/runs.h"

namespace {

using namespace playthrough;
namespace fs = std::filesystem;

constexpr int kBadUsage = 2;

std::optional<Journey> Chosen(const Options& options) {
  if (options.monkeySeed) {
    return options.script.empty() ? Journey{"monkey", {}} : RoadTo(options.script);
  }
  for (const Journey& journey : Journeys()) {
    if (journey.name == options.script) return journey;
  }
  return std::nullopt;
}

bool PlayChosen(Options options, const Journey& journey) {
  const bool keepSave = !options.dataFolder.empty();
  if (!keepSave) {
    std::string name = fs::temp_directory_path() / "patchwell-playthrough-XXXXXX";
    if (!mkdtemp(name.data())) throw Failure("cannot make " + name);
    options.dataFolder = name;
  }
  fs::create_directories(options.dataFolder);
  const bool passed =
      options.monkeySeed ? LetTheMonkeyLoose(options, journey) : PlayJourney(options, journey);
  if (!keepSave) fs::remove_all(options.dataFolder);
  return passed;
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  bool list = false;
  CLI::App commandLine("Plays Patchwell Hospital by pointer and keys, with no window.");
  commandLine.add_option("script", options.script, "A name from --list");
  commandLine.add_flag("--list", list, "Print the scripts' names");
  commandLine.add_option("--data-dir", options.dataFolder, "Keep the save in this folder");
  commandLine.add_option("--shots", options.shotsFolder, "Write pictures of every step here");
  commandLine.add_option("--every", options.shotEvery, "With --shots: also every so many seconds");
  commandLine.add_option("--clumsy", options.clumsySeed, "Fumble, from this seed");
  commandLine.add_option("--monkey", options.monkeySeed, "Play at random, from this seed");
  commandLine.add_option("--frames", options.monkeyFrames, "How long the monkey plays");
  commandLine.add_flag("--bench", options.bench, "Draw and time every frame");
  commandLine.add_flag("--verbose", options.verbose, "Write the debug log");
  CLI11_PARSE(commandLine, argc, argv);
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
  return PlayChosen(options, *journey) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "playthrough: {}\n", error.what());
  return EXIT_FAILURE;
}
