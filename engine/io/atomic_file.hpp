#pragma once
// Whole-file writes that never leave a half-written file: write a temporary beside it, fsync, rename over.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

// Returns false (with a reason in `error` when given) when any step fails; the old file is then untouched and no
// temporary is left behind. The folder must exist. An existing file's permissions carry over.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);
// The whole file, or nullopt when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
// Moves a bad file aside as "<name>.corrupt-<n>" (the first free n from 1) so it can be inspected; returns the new path
// (empty on failure).
std::filesystem::path keepAside(const std::filesystem::path& path);

}  // namespace ink
