// textgen: turns a text table of content/text/ into the C++ header the game includes. The build runs it, so the
// game's constants always carry the table's current words.
#include <filesystem>

#include "tools/textgen/constants_header.hpp"
#include "tools/toolkit/output_file.hpp"
#include "tools/toolkit/tool_cli.hpp"

int main(int argc, char** argv) {
  using namespace ink::tools;
  return runTool(argc, argv, "textgen", "Writes a text table as a C++ header of constants (--out names the header).",
                 [](const RecipeDocument& doc, const ToolArgs& args) {
                   const TextTable table = parseTextTable(doc.root());
                   if (!args.out) throw RecipeError(doc.file().string() + ": textgen needs --out HEADER");
                   const auto source = "content/text/" + doc.file().filename().string();
                   const bool changed = writeOutputFile(*args.out, constantsHeader(table, source));
                   // The build compares times: an unchanged header still has to look newer than its table.
                   if (!changed) std::filesystem::last_write_time(*args.out, std::filesystem::file_time_type::clock::now());
                   return (changed ? "wrote " : "unchanged ") + args.out->string();
                 });
}
