#include "tools/voicegen/voice_table.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace ink::tools {
namespace {

using ::testing::HasSubstr;

VoiceTable parse(const std::string& json) {
  const RecipeDocument doc = RecipeDocument::parse(json, "voice/lines.json");
  return parseVoiceTable(doc.root());
}

std::string errorOf(const std::string& json) {
  try {
    parse(json);
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(VoiceTable, LinesInheritDefaultsAndOverrideThem) {
  const VoiceTable t = parse(R"({"output_folder": "Audio/VO/Ch1", "quality": 2,
    "defaults": {"voice": "en-gb", "speed": 130, "effect": "tape"},
    "lines": {"VO_B": {"text": "Second.", "pitch": 20, "effect": "none"}, "VO_A": {"text": "First."}}})");
  EXPECT_EQ(t.outputFolder, "Audio/VO/Ch1");
  EXPECT_FLOAT_EQ(t.encode.oggQuality, 0.2f);
  ASSERT_EQ(t.lines.size(), 2u);
  EXPECT_EQ(t.lines[0].key, "VO_A");  // key order, whatever the file order
  EXPECT_EQ(t.lines[0].voice, "en-gb");
  EXPECT_EQ(t.lines[0].speed, 130);
  EXPECT_EQ(t.lines[0].pitch, 50);
  EXPECT_EQ(t.lines[0].effect, VoiceEffect::Tape);
  EXPECT_EQ(t.lines[1].pitch, 20);
  EXPECT_EQ(t.lines[1].effect, VoiceEffect::None);
}

TEST(VoiceTable, ErrorsNameTheFileAndTheField) {
  const std::string head = R"({"output_folder": "Audio/VO", )";
  struct Case { std::string json; const char* message; } cases[] = {
      {R"({"lines": {"A": {"text": "x"}}})", "voice/lines.json: field 'output_folder': missing (required)"},
      {head + R"("lines": {}})", "field 'lines': needs at least one line"},
      {head + R"("lines": {"A": {"voice": "en"}}})", "field 'lines/A/text': missing (required)"},
      {head + R"("lines": {"A": {"text": "   "}}})", "field 'lines/A/text': must not be empty"},
      {head + R"("lines": {"../evil": {"text": "x"}}})", "field 'lines/..~1evil': a line key becomes a file name"},
      {head + R"("lines": {"A": {"text": "x", "speed": 2000}}})", "field 'lines/A/speed': must be between 80 and 450"},
      {head + R"("lines": {"A": {"text": "x", "voice": "en; rm -rf"}}})", "field 'lines/A/voice': must be an espeak-ng voice name"},
      {head + R"("lines": {"A": {"text": "x", "effect": "radio"}}})", "field 'lines/A/effect': unknown value \"radio\""},
      {head + R"("defaults": {"txt": "x"}, "lines": {"A": {"text": "x"}}})", "field 'defaults/txt': unknown field"},
      {R"({"output_folder": "../outside", "lines": {"A": {"text": "x"}}})", "field 'output_folder': must not contain"},
  };
  for (const auto& c : cases) EXPECT_THAT(errorOf(c.json), HasSubstr(c.message)) << c.json;
}

TEST(VoiceTable, ShippedTablesParse) {
  const auto folder = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content/recipes/voice";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const RecipeDocument doc = RecipeDocument::load(entry.path());
    EXPECT_NO_THROW(parseVoiceTable(doc.root())) << entry.path();
  }
}

}  // namespace
}  // namespace ink::tools
