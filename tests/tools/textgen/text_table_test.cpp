/*
 * Checks the route from a JSON table of texts to a text looked up by name. parseTextTable turns
 * one document into a class name with its constants, and a TextLibrary collects such tables and
 * resolves references like Lines.TWO[1]. The two steps fail in different ways, and the tests
 * follow that: parsing throws a RecipeError, which errorOf turns into text, while resolve returns
 * a result without a text and with the problem in words.
 */
#include "tools/textgen/text_table.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace ink::tools {
namespace {

using ::testing::HasSubstr;

TextTable parse(const std::string& json) {
  const RecipeDocument doc = RecipeDocument::parse(json, "text/Lines.json");
  return parseTextTable(doc.root());
}

std::string errorOf(const std::string& json) {
  try {
    parse(json);
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(TextTable, ReadsTextsArraysAndJoinedParagraphsInNameOrder) {
  const TextTable t = parse(R"({"class": "Lines", "texts": {
    "B_LIST": ["one", "two"], "A_TEXT": "Hello.\nThere.", "C_EMPTY": "",
    "D_LOG": {"paragraphs": ["First.", "Second.", "Third."]},
    "E_DOS": {"paragraphs": ["First.", "Second."], "separator": "\r\n\r\n"}}})");
  EXPECT_EQ(t.className, "Lines");
  ASSERT_EQ(t.constants.size(), 5u);
  // The JSON puts B_LIST first, so this shows the sorting by name.
  EXPECT_EQ(t.constants[0].name, "A_TEXT");
  EXPECT_EQ(t.find("A_TEXT")->values, std::vector<std::string>{"Hello.\nThere."});
  // A single text is also kept as a list of one value, so isArray is what tells it from an array.
  EXPECT_FALSE(t.find("A_TEXT")->isArray);
  EXPECT_TRUE(t.find("B_LIST")->isArray);
  EXPECT_EQ(t.find("B_LIST")->values, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(t.find("C_EMPTY")->values[0], "");
  // Without a separator field, paragraphs are joined by a blank line.
  EXPECT_EQ(t.find("D_LOG")->values[0], "First.\n\nSecond.\n\nThird.");
  EXPECT_EQ(t.find("E_DOS")->values[0], "First.\r\n\r\nSecond.");
  EXPECT_EQ(t.find("MISSING"), nullptr);
}

TEST(TextTable, ErrorsNameTheFileAndTheField) {
  // The words case has no texts field either, and the lines case no paragraphs, so unknown fields
  // must be reported before missing ones. Indexes count from 0: A/1 is the second entry.
  struct Case { std::string json; const char* message; } cases[] = {
      {R"({"texts": {"A": "x"}})", "text/Lines.json: field 'class': missing (required)"},
      {R"({"class": "2Lines", "texts": {"A": "x"}})", "field 'class': must be a C++ class name"},
      {R"({"class": "Lines", "texts": {}})", "field 'texts': needs at least one text"},
      {R"({"class": "Lines", "texts": {"lower": "x"}})", "field 'texts/lower': a constant's name is upper case"},
      {R"({"class": "Lines", "texts": {"A": 3}})", "field 'texts/A': expected a text, an array of texts"},
      {R"({"class": "Lines", "texts": {"A": []}})", "field 'texts/A': an array of texts needs at least one entry"},
      {R"({"class": "Lines", "texts": {"A": ["x", 2]}})", "field 'texts/A/1': expected a string"},
      {R"({"class": "Lines", "texts": {"A": {"paragraphs": []}}})", "field 'texts/A/paragraphs': needs at least one"},
      {R"({"class": "Lines", "texts": {"A": {"lines": ["x"]}}})", "field 'texts/A/lines': unknown field"},
      {R"({"class": "Lines", "words": {}})", "field 'words': unknown field"},
  };
  for (const auto& c : cases) EXPECT_THAT(errorOf(c.json), HasSubstr(c.message)) << c.json;
}

TEST(TextLibrary, ResolvesTextsAndArrayEntriesAndSaysWhatIsWrong) {
  TextLibrary library;
  library.add(parse(R"({"class": "Lines", "texts": {"ONE": "Hi.", "TWO": ["a", "b"]}})"));
  EXPECT_EQ(library.resolve("Lines.ONE").text, "Hi.");
  EXPECT_EQ(library.resolve("Lines.TWO[1]").text, "b");
  // TWO has two entries, so [1] is its last and [2] is out of range. An array needs an index and a
  // single text must not have one.
  struct Case { const char* reference; const char* problem; } cases[] = {
      {"ONE", "expected \"Class.CONSTANT\""},
      {"Other.ONE", "no text table has the class \"Other\""},
      {"Lines.THREE", "Lines has no text \"THREE\""},
      {"Lines.TWO", "is an array: name an entry"},
      {"Lines.ONE[0]", "is not an array"},
      {"Lines.TWO[2]", "has 2 entries, no [2]"},
      {"Lines.TWO[x]", "the index must be a whole number"},
      {"Lines.TWO[1", "the index must be a whole number"},
      {"Lines.TWO[]", "the index must be a whole number"},
  };
  for (const auto& c : cases) {
    const auto found = library.resolve(c.reference);
    EXPECT_FALSE(found.text) << c.reference;
    EXPECT_THAT(found.problem, HasSubstr(c.problem)) << c.reference;
  }
}

TEST(TextLibrary, ShippedTablesLoad) {
  const auto folder = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content/text";
  const TextLibrary library = TextLibrary::loadFolder(folder);
  // These names come from the shipped content, so renaming or dropping them there means changing
  // them here; [1] also needs that log to have at least two entries.
  EXPECT_TRUE(library.resolve("SubtitleConstants.DIALOGUE_CHAPTER_ONE_01").text);
  EXPECT_TRUE(library.resolve("AudioLogConstants.PELLOR_BANJO[1]").text);
}

}  // namespace
}  // namespace ink::tools
