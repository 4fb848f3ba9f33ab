#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace app {

struct UnusableDataFolder : std::runtime_error {
  UnusableDataFolder(const std::filesystem::path& folder, std::string_view why);
};

// Makes the folder, or the user's own if none is chosen, and throws unless it can be written to.
std::filesystem::path PrepareDataFolder(std::filesystem::path chosen);

}  // namespace app
