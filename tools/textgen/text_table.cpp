/*
 * Reads tables of named texts from JSON and looks entries up by references such as
 * "Class.NAME[1]". parseTextTable checks one table and builds its constants through readConstant;
 * loadFolder does this for a folder's .json files and collects the tables in tables_, which
 * resolve then searches. A bad table is reported through the recipe node's fail, while a bad
 * reference comes back as a description in Lookup.
 */
#include "tools/textgen/text_table.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ink::tools {

namespace {

// Characters are converted to unsigned char because the cctype functions are undefined for
// negative values, such as UTF-8 bytes in a signed char.
bool isIdentifier(std::string_view s, bool upperOnly) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin(), s.end(), [&](unsigned char c) {
    return c == '_' || std::isdigit(c) || (upperOnly ? std::isupper(c) : std::isalpha(c));
  });
}

std::string joinedParagraphs(const RecipeNode& node) {
  node.onlyKeys({"paragraphs", "separator", "comment"});
  const std::string separator = node.text("separator", "\n\n");
  const RecipeNode paragraphs = node.at("paragraphs");
  if (paragraphs.size() == 0) paragraphs.fail("needs at least one paragraph");
  std::string out;
  for (size_t i = 0; i < paragraphs.size(); ++i) out += (i ? separator : "") + paragraphs.at(i).text();
  return out;
}

// A one-entry array still counts as an array, so references to it need [0].
TextConstant readConstant(const RecipeNode& node, std::string name) {
  TextConstant constant{std::move(name), {}, false};
  if (node.isString()) {
    constant.values.push_back(node.text());
  } else if (node.isArray()) {
    constant.isArray = true;
    if (node.size() == 0) node.fail("an array of texts needs at least one entry");
    for (size_t i = 0; i < node.size(); ++i) constant.values.push_back(node.at(i).text());
  } else if (node.isObject()) {
    constant.values.push_back(joinedParagraphs(node));
  } else {
    node.fail("expected a text, an array of texts or {\"paragraphs\": [...]}");
  }
  return constant;
}

}  // namespace

const TextConstant* TextTable::find(std::string_view name) const {
  auto it = std::find_if(constants.begin(), constants.end(), [&](const TextConstant& c) { return c.name == name; });
  return it == constants.end() ? nullptr : &*it;
}

TextTable parseTextTable(const RecipeNode& root) {
  root.onlyKeys({"class", "texts", "comment"});
  TextTable table;
  table.className = root.text("class");
  if (!isIdentifier(table.className, false)) root.fail("class", "must be a C++ class name like \"SubtitleConstants\"");
  const RecipeNode texts = root.at("texts");
  if (texts.keys().empty()) texts.fail("needs at least one text");
  for (const auto& name : texts.keys()) {
    if (name == "comment") continue;
    if (!isIdentifier(name, true)) texts.fail(name, "a constant's name is upper case, digits and '_'");
    table.constants.push_back(readConstant(texts.at(name), name));
  }
  return table;
}

TextLibrary TextLibrary::loadFolder(const std::filesystem::path& folder) {
  TextLibrary library;
  // A folder that cannot be opened sets ec and gives an end iterator, so the library is simply
  // empty.
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting fixes which table resolve finds first if two share a
  // class name.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const RecipeDocument doc = RecipeDocument::load(file);
    library.add(parseTextTable(doc.root()));
  }
  return library;
}

void TextLibrary::add(TextTable table) { tables_.push_back(std::move(table)); }

TextLibrary::Lookup TextLibrary::resolve(std::string_view reference) const {
  const auto dot = reference.find('.');
  if (dot == std::string_view::npos) return {std::nullopt, "expected \"Class.CONSTANT\" or \"Class.CONSTANT[index]\""};
  const std::string_view className = reference.substr(0, dot);
  std::string_view name = reference.substr(dot + 1);
  std::optional<size_t> index;
  if (const auto open = name.find('['); open != std::string_view::npos) {
    // For "LINES[12]" open is 5 and the count 9 - 5 - 2 = 2, giving "12". For "LINES[" the count
    // wraps round to the largest size_t, which substr cuts down to an empty view, refused below.
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    size_t value = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars takes no sign or space and stops at the first non-digit, so [-1] fails on err and
    // [1x] on end; [12 without its closing bracket fails on the last character.
    if (name.back() != ']' || digits.empty() || err != std::errc() || end != digits.data() + digits.size())
      return {std::nullopt, "the index must be a whole number in brackets, like [0]"};
    index = value;
    name = name.substr(0, open);
  }
  auto table = std::find_if(tables_.begin(), tables_.end(), [&](const TextTable& t) { return t.className == className; });
  if (table == tables_.end()) return {std::nullopt, "no text table has the class " + inQuotes(className)};
  const TextConstant* constant = table->find(name);
  if (!constant) return {std::nullopt, std::string(className) + " has no text " + inQuotes(name)};
  if (constant->isArray != index.has_value())
    return {std::nullopt, constant->isArray ? "is an array: name an entry, like [0]" : "is not an array"};
  // No index here means a plain text, which has exactly one value, entry 0.
  const size_t i = index.value_or(0);
  if (i >= constant->values.size())
    return {std::nullopt, "has " + std::to_string(constant->values.size()) + " entries, no [" + std::to_string(i) + "]"};
  return {constant->values[i], ""};
}

}  // namespace ink::tools
