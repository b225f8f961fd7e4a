#pragma once
// A table of text constants under content/text/: the words the game shows and voicegen speaks, kept in one place.
//
//   { "class": "SubtitleConstants",
//     "texts": { "GREETING": "Hello.\nSecond line.",                      // one text
//                "CHOICES": ["first", "second"],                         // an array of texts
//                "LOG": { "paragraphs": ["One.", "Two."], "separator": "\r\n\r\n" } } }  // joined; "\n\n" default
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

struct TextConstant {
  std::string name;
  std::vector<std::string> values;  // one value unless isArray
  bool isArray = false;
};

struct TextTable {
  std::string className;
  std::vector<TextConstant> constants;  // in name order
  const TextConstant* find(std::string_view name) const;
};

TextTable parseTextTable(const RecipeNode& root);

// Every table of a folder, for resolving references like "SubtitleConstants.DIALOGUE_CHAPTER_ONE_01" or
// "AudioLogConstants.PELLOR_BANJO[1]".
class TextLibrary {
 public:
  static TextLibrary loadFolder(const std::filesystem::path& folder);
  void add(TextTable table);
  // The referenced text, or a description of what is wrong with the reference.
  struct Lookup {
    std::optional<std::string> text;
    std::string problem;
  };
  Lookup resolve(std::string_view reference) const;
  bool empty() const { return tables_.empty(); }

 private:
  std::vector<TextTable> tables_;
};

}  // namespace ink::tools
