#pragma once
// Writing a generated file so that regenerating unchanged content touches nothing.
#include <filesystem>
#include <string_view>

namespace ink::tools {

// Creates parent folders and writes atomically unless the file already holds exactly `bytes`. Returns whether it
// wrote; throws std::runtime_error naming the file on failure.
bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ink::tools
