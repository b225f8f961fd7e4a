/*
 * Parses small voice tables written inline and checks the resulting lines, or the message of the
 * error they raise. The helpers supply a fixed text library and turn a parse error into a string,
 * so each test only states JSON and what should come of it. The last test runs the project's own
 * tables through the same parser.
 */
#include "tools/voicegen/voice_table.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace ink::tools {
namespace {

using ::testing::HasSubstr;

// Holds one entry for each way a "says" reference can turn out: a tagged and wrapped string, an
// array that needs an index, and an empty string with nothing to speak.
TextLibrary sampleTexts() {
  TextLibrary texts;
  const RecipeDocument doc = RecipeDocument::parse(
      R"({"class": "Lines", "texts": {"HELLO": "NARRATOR:\nHello,\nthere.", "PAIR": ["one", "two"], "NONE": ""}})", "t.json");
  texts.add(parseTextTable(doc.root()));
  return texts;
}

// The file name given here starts the error messages, and the expected text in the error cases
// relies on it. The document and the texts are destroyed on return, so the table must hold its own
// copies of what the tests read.
VoiceTable parse(const std::string& json) {
  const RecipeDocument doc = RecipeDocument::parse(json, "voice/lines.json");
  const TextLibrary texts = sampleTexts();
  return parseVoiceTable(doc.root(), &texts);
}

// Only RecipeError is caught, so an exception of another type fails the calling test. When parsing
// succeeds, the returned marker matches none of the expected messages, and the case shows up as a
// mismatch.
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
  // Quality is written in tenths in the table: 2 becomes 0.2.
  EXPECT_FLOAT_EQ(t.encode.oggQuality, 0.2f);
  // ASSERT ends the test here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(t.lines.size(), 2u);
  EXPECT_EQ(t.lines[0].key, "VO_A");  // key order, whatever the file order
  EXPECT_EQ(t.lines[0].voice, "en-gb");
  EXPECT_EQ(t.lines[0].speed, 130);
  // Neither the line nor the defaults set a pitch, so this is the built-in value.
  EXPECT_EQ(t.lines[0].pitch, 50);
  EXPECT_EQ(t.lines[0].effect, VoiceEffect::Tape);
  EXPECT_EQ(t.lines[1].pitch, 20);
  EXPECT_EQ(t.lines[1].effect, VoiceEffect::None);
}

// Values are looked up from the line, then its speaker, then the defaults, then the built-in ones.
// The lines come back sorted by their full key, so the Hall line is first, Plain second and Tapes
// last.
TEST(VoiceTable, SpeakersAndTextTablesFillLinesAndKeysMayNameSubfolders) {
  const VoiceTable t = parse(R"({"output_folder": "Audio/DIA", "defaults": {"speed": 130},
    "speakers": {"ann": {"voice": "en-gb+f2", "pitch": 60, "effect": "tape"}},
    "lines": {"Tapes/Ann_01": {"speaker": "ann", "says": "Lines.PAIR[1]", "pitch": 55},
              "Hall/Voice/Hello_01": {"says": "Lines.HELLO", "effect": "loudspeaker"},
              "Plain": {"text": "Gah!"}}})");
  ASSERT_EQ(t.lines.size(), 3u);
  const VoiceLine& hello = t.lines[0];
  EXPECT_EQ(hello.key, "Hall/Voice/Hello_01");
  EXPECT_EQ(hello.words, "NARRATOR:\nHello,\nthere.");  // as the subtitle shows it
  EXPECT_EQ(hello.text, "Hello, there.");                 // as it is spoken
  EXPECT_EQ(hello.effect, VoiceEffect::Loudspeaker);
  const VoiceLine& plain = t.lines[1];
  EXPECT_EQ(plain.words, "Gah!");
  // The defaults here give only a speed, so a line without a speaker falls back to the built-in
  // voice.
  EXPECT_EQ(plain.voice, "en");
  const VoiceLine& ann = t.lines[2];
  EXPECT_EQ(ann.words, "two");
  EXPECT_EQ(ann.voice, "en-gb+f2");
  EXPECT_EQ(ann.speed, 130);  // the speaker inherits the defaults
  EXPECT_EQ(ann.pitch, 55);   // and the line overrides the speaker
  EXPECT_EQ(ann.effect, VoiceEffect::Tape);
}

TEST(VoiceTable, ErrorsNameTheFileAndTheField) {
  // An object left open on purpose: each case below appends its remaining fields and the closing
  // brace.
  const std::string head = R"({"output_folder": "Audio/VO", )";
  // Field paths use JSON Pointer escapes, where a slash inside a key is written "~1", so the key
  // "../evil" is reported as "lines/..~1evil". Most expected strings are only the telling part of
  // the message.
  struct Case { std::string json; const char* message; } cases[] = {
      {R"({"lines": {"A": {"text": "x"}}})", "voice/lines.json: field 'output_folder': missing (required)"},
      {head + R"("lines": {}})", "field 'lines': needs at least one line"},
      {head + R"("lines": {"A": {"voice": "en"}}})", "field 'lines/A': a line needs either \"says\""},
      {head + R"("lines": {"A": {"text": "x", "says": "Lines.PAIR[0]"}}})", "field 'lines/A': a line needs either"},
      {head + R"("lines": {"A": {"text": "   "}}})", "field 'lines/A/text': has no words to speak"},
      {head + R"("lines": {"A": {"says": "Lines.NONE"}}})", "field 'lines/A/says': has no words to speak"},
      {head + R"("lines": {"A": {"says": "Lines.PAIR"}}})", "field 'lines/A/says': \"Lines.PAIR\": is an array"},
      {head + R"("lines": {"A": {"says": "Nope.X"}}})", "no text table has the class \"Nope\""},
      {head + R"("lines": {"A": {"text": "x", "speaker": "bob"}}})", "field 'lines/A/speaker': no speaker \"bob\""},
      {head + R"("speakers": {"bob": {"text": "x"}}, "lines": {"A": {"text": "x"}}})", "field 'speakers/bob/text': unknown"},
      {head + R"("pronounce": {"two words": "x"}, "lines": {"A": {"text": "x"}}})", "respelt words are letters"},
      {head + R"("lines": {"../evil": {"text": "x"}}})", "field 'lines/..~1evil': a line key becomes a file path"},
      {head + R"("lines": {"a//b": {"text": "x"}}})", "a line key becomes a file path"},
      {head + R"("lines": {"a/": {"text": "x"}}})", "a line key becomes a file path"},
      {head + R"("lines": {"A": {"text": "x", "speed": 2000}}})", "field 'lines/A/speed': must be between 80 and 450"},
      {head + R"("lines": {"A": {"text": "x", "voice": "en; rm -rf"}}})", "field 'lines/A/voice': must be an espeak-ng voice name"},
      {head + R"("lines": {"A": {"text": "x", "effect": "radio"}}})", "field 'lines/A/effect': unknown value \"radio\""},
      {head + R"("defaults": {"txt": "x"}, "lines": {"A": {"text": "x"}}})", "field 'defaults/txt': unknown field"},
      {R"({"output_folder": "../outside", "lines": {"A": {"text": "x"}}})", "field 'output_folder': must not contain"},
  };
  for (const auto& c : cases) EXPECT_THAT(errorOf(c.json), HasSubstr(c.message)) << c.json;
}

// Picks up each table in the folder by itself, so a new one is covered without a change here. The
// real text folder is loaded too, because a "says" reference must resolve for its table to parse.
TEST(VoiceTable, ShippedTablesParse) {
  const auto folder = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content/recipes/voice";
  const TextLibrary texts = TextLibrary::loadFolder(std::filesystem::path(INKTIDE_SOURCE_DIR) / "content/text");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Loading is outside EXPECT_NO_THROW: an exception here ends the test, while a parse error is
    // recorded and the loop goes on.
    const RecipeDocument doc = RecipeDocument::load(entry.path());
    EXPECT_NO_THROW(parseVoiceTable(doc.root(), &texts)) << entry.path();
  }
}

}  // namespace
}  // namespace ink::tools
