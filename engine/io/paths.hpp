#pragma once
// Where the game keeps its files: XDG base directories with the usual fallbacks. A relative XDG value is ignored (the
// XDG spec calls it invalid); without HOME the folders go under the current directory, with a warning.
#include <filesystem>
#include <string>

namespace ink::paths {

// $XDG_CONFIG_HOME/inktide (fallback ~/.config/inktide). Preferences live here.
std::filesystem::path configDir();
// $XDG_STATE_HOME/inktide (fallback ~/.local/state/inktide). Logs and queues live here.
std::filesystem::path stateDir();
// $XDG_DATA_HOME/inktide (fallback ~/.local/share/inktide).
std::filesystem::path dataDir();
// Creates the folder if needed; false when that fails.
bool ensureDir(const std::filesystem::path& dir);

}  // namespace ink::paths
