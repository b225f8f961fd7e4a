/*
 * Checks how recipe JSON is read field by field and how mistakes are worded. RecipeDocument parses
 * the text, RecipeNode steps into it with at and typed getters, and a failure throws a RecipeError
 * whose message carries the file name and, for a field, its path. errorOf runs such a read and
 * returns the message, so a table can pair a piece of JSON with a read and the words expected.
 */
#include "tools/toolkit/recipe.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ink::tools {
namespace {

using ::testing::HasSubstr;

std::string errorOf(std::string_view json, const std::function<void(const RecipeNode&)>& read) {
  try {
    // Parsing sits inside the try as well: the cases whose reader does nothing expect the error
    // from parse or root, before read runs.
    const RecipeDocument doc = RecipeDocument::parse(json, "recipes/sample.json");
    read(doc.root());
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "";
}

struct ErrorCase {
  const char* json;
  std::function<void(const RecipeNode&)> read;
  const char* message;
};

TEST(RecipeNode, ErrorsNameTheFileAndTheExactField) {
  const ErrorCase cases[] = {
      {R"({"a": 1})", [](const RecipeNode& r) { r.number("duration"); },
       "recipes/sample.json: field 'duration': missing (required)"},
      {R"({"duration": "long"})", [](const RecipeNode& r) { r.number("duration"); },
       "recipes/sample.json: field 'duration': expected a number, found a string"},
      {R"({"layers": [{}, {"gain": 30}]})", [](const RecipeNode& r) { r.at("layers").at(1).numberIn("gain", 0, 16); },
       "recipes/sample.json: field 'layers/1/gain': must be between 0 and 16, found 30"},
      {R"({"layers": [{"atack": 1}]})", [](const RecipeNode& r) { r.at("layers").at(0).onlyKeys({"attack"}); },
       "recipes/sample.json: field 'layers/0/atack': unknown field (known here: attack)"},
      {R"({"wave": "sawtooth"})", [](const RecipeNode& r) { r.choice("wave", {"saw", "sine"}, "sine"); },
       "field 'wave': unknown value \"sawtooth\" (expected one of: saw, sine)"},
      {R"({"n": 1.5})", [](const RecipeNode& r) { r.integer("n", 0); }, "field 'n': expected a whole number, found 1.5"},
      {R"({"loop": 1})", [](const RecipeNode& r) { r.flag("loop", false); }, "field 'loop': expected true or false"},
      {R"({"list": [1]})", [](const RecipeNode& r) { r.at("list").at(3); }, "field 'list': expected at least 4 elements"},
      {R"({"a/b": {}})", [](const RecipeNode& r) { r.at("a/b").number("x"); }, "field 'a~1b/x': missing"},
      {R"([1, 2])", [](const RecipeNode&) {}, "recipes/sample.json: top level: expected an object, found an array"},
      {"{\n  \"a\": 1,\n  \"b\": \n}", [](const RecipeNode&) {}, "recipes/sample.json: not valid JSON: parse error at line 4"},
  };
  for (const auto& c : cases) EXPECT_THAT(errorOf(c.json, c.read), HasSubstr(c.message)) << c.json;
}

TEST(RecipeNode, FallbacksApplyOnlyWhenTheFieldIsAbsent) {
  const RecipeDocument doc = RecipeDocument::parse(R"({"gain": 0, "name": "", "loop": false})", "x.json");
  const RecipeNode root = doc.root();
  // Present but zero: testing the value instead of the field's presence would give 5.
  EXPECT_EQ(root.number("gain", 5), 0);
  EXPECT_EQ(root.number("other", 5), 5);
  EXPECT_EQ(root.text("name", "fallback"), "");
  EXPECT_FALSE(root.flag("loop", true));
  // Sorted by name, not in the order of the JSON, which has name before loop.
  EXPECT_EQ(root.keys(), (std::vector<std::string>{"gain", "loop", "name"}));
}

TEST(RecipeDocument, CommentsAreAllowed) {
  const RecipeDocument doc = RecipeDocument::parse("{\n  // the loudness\n  \"gain\": 2 /* dB */\n}", "x.json");
  EXPECT_EQ(doc.root().number("gain"), 2);
}

TEST(RecipeDocument, AMissingFileIsAClearError) {
  EXPECT_THAT(errorOf("", [](const RecipeNode&) {}), HasSubstr("not valid JSON"));
  try {
    RecipeDocument::load("/nonexistent/recipe.json");
    // Without this, a load that returned normally would pass the test.
    FAIL();
  } catch (const RecipeError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/recipe.json: cannot read the file");
  }
}

}  // namespace
}  // namespace ink::tools
