/*
 * Reads the command line, settles the data folder and plays the game, turning an exception thrown
 * on the way into a message and an exit status.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/data_folder.h"
#include "app/desktop.h"

namespace {

constexpr int kCannotRun = 1;
// For a command line that does not parse, or a data folder that cannot be used.
constexpr int kBadUsage = 2;

int Complain(const std::exception& error, int status) {
  std::cerr << "patchwell: " << error.what() << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  std::optional<std::filesystem::path> dataFolder;
  bool verbose = false;
  CLI::App commandLine("Patchwell Hospital, a doctor game for children.", "patchwell");
  // A switch takes no value: "--fullscreen=3" is refused rather than read as on.
  commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen")
      ->disable_flag_override();
  commandLine.add_option("--data-dir", dataFolder, "Keep the save in this folder")
      ->type_name("DIR");
  commandLine.add_flag("--verbose", verbose, "Write the debug log to the terminal")
      ->disable_flag_override();
  commandLine.add_flag("--debug-keys", options.debugKeys, "Switch on the developers' letter keys")
      ->disable_flag_override();
  commandLine.set_version_flag("--version", "Patchwell Hospital " PATCHWELL_VERSION);

  try {
    commandLine.parse(argc, argv);
    SetVerboseLog(verbose);
    options.dataFolder = app::PrepareDataFolder(dataFolder);
    app::PlayOnDesktop(options);
  } catch (const CLI::Success& answered) {
    // Thrown for --help and --version. It is a kind of ParseError, so it must be caught first;
    // exit prints the answer and returns 0.
    return commandLine.exit(answered);
  } catch (const CLI::ParseError& error) {
    return Complain(error, kBadUsage);
  } catch (const app::UnusableDataFolder& error) {
    // This is a std::exception too, and would end with status 1 if the general handler came first.
    return Complain(error, kBadUsage);
  } catch (const std::exception& error) {
    return Complain(error, kCannotRun);
  }
}
