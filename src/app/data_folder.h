#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace app {

struct UnusableDataFolder : std::runtime_error {
  UnusableDataFolder(const std::filesystem::path& folder, std::string_view why);
};

// Makes the folder, or the user's own if none is chosen, and throws unless it can be written to.
// A folder chosen with an empty name is refused, not taken for the user's own.
std::filesystem::path PrepareDataFolder(std::optional<std::filesystem::path> chosen);

}  // namespace app
