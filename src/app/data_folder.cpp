/*
 * Settles on the folder for the save, makes it and proves that it can be written to, so that
 * trouble shows before a window opens. A folder chosen by the caller wins over XDG_DATA_HOME, and
 * that over HOME. A folder that cannot be used is reported as UnusableDataFolder.
 */
#include "app/data_folder.h"

#include <cstdlib>
#include <cstring>

#include <fmt/core.h>
#include <unistd.h>

namespace app {
namespace {

namespace fs = std::filesystem;

// A relative path counts as unset: with XDG_DATA_HOME=data, UsersFolder goes on to HOME.
fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

fs::path UsersFolder() {
  if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); !data.empty()) {
    return data / "patchwell";
  }
  const fs::path home = FromEnvironment("HOME");
  if (home.empty()) throw UnusableDataFolder("~", "HOME is not set; use --data-dir");
  return home / ".local/share/patchwell";
}

}  // namespace

UnusableDataFolder::UnusableDataFolder(const fs::path& folder, std::string_view why)
    : runtime_error(fmt::format("cannot keep the save in {}: {}", folder.string(), why)) {}

fs::path PrepareDataFolder(std::optional<fs::path> chosen) {
  if (chosen && chosen->empty()) throw UnusableDataFolder("\"\"", "the folder has no name");
  const fs::path folder = chosen ? std::move(*chosen) : UsersFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw UnusableDataFolder(folder, error.message());

  // Permissions do not tell of a read-only or made-up file system; writing does.
  std::string probe = folder / ".probe-XXXXXX";
  // mkstemp writes the real name over the Xs in probe, and the removal below needs that name.
  const int file = mkstemp(probe.data());
  if (file < 0) throw UnusableDataFolder(folder, std::strerror(errno));
  close(file);
  fs::remove(probe, error);
  return fs::absolute(folder);
}

}  // namespace app
