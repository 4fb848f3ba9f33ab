#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace playthrough {

struct Options {
  std::string script;
  std::filesystem::path dataFolder;
  std::filesystem::path shotsFolder;
  float shotEvery = 0;
  // A share of the screen: in a level, a frame that leaves more of it unpainted fails the run.
  float unpaintedLimit = 0;
  std::optional<std::uint64_t> clumsySeed;
  std::optional<std::uint64_t> monkeySeed;
  std::int64_t monkeyFrames = 20000;
  bool bench = false;
  bool verbose = false;
};

struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace playthrough
