/*
 * Compares the new bytes with the file on disk, and only when they differ creates the folder and
 * replaces the file.
 */
#include "tools/toolkit/output_file.hpp"

#include <stdexcept>
#include <string>

#include "engine/io/atomic_file.hpp"

namespace ink::tools {

bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes) {
  if (auto existing = readWholeFile(path); existing && *existing == bytes) return false;
  std::error_code ec;
  // A bare file name has no parent, so this is skipped and ec stays clear.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) throw std::runtime_error(path.parent_path().string() + ": cannot create the folder: " + ec.message());
  std::string error;
  if (!writeFileAtomically(path, bytes, &error)) throw std::runtime_error(path.string() + ": " + error);
  return true;
}

}  // namespace ink::tools
