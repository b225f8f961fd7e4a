/*
 * Checks that a faulty recipe is refused with a message naming the file and the field. The table
 * of cases calls the parsers directly through errorOf, which turns a thrown RecipeError into text.
 * The SfxgenProgram tests run the built program through a shell instead and judge its exit code,
 * its printed output and the files it leaves in a temporary directory. The last test parses the
 * recipes in the source tree, so a parser change that no longer accepts them shows up here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/sfxgen/render_recipe.hpp"
#include "tools/sfxgen/music_recipe.hpp"
#include "tools/sfxgen/sfx_recipe.hpp"
#include "tools/toolkit/output_spec.hpp"

namespace ink::tools {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The output fields are parsed first, then kind picks the parser, with sfx when it is absent. Only
// RecipeError is caught, so another exception type fails the test.
std::string errorOf(const std::string& json) {
  try {
    const RecipeDocument doc = RecipeDocument::parse(json, "recipes/bad.json");
    parseAudioOutput(doc.root());
    if (doc.root().text("kind", "sfx") == "music") parseMusicRecipe(doc.root());
    else parseSfxRecipe(doc.root());
  } catch (const RecipeError& e) {
    return e.what();
  }
  // Holds none of the expected messages, so a case that parses by mistake fails.
  return "(no error)";
}

// Both heads stop after a comma inside the open object, so a case must add at least one more field
// and the closing brace.
const std::string kSfxHead = R"({"output": "Audio/SFX/X", "duration": 1, )";
// One bar is 4 beats, which the case repeating C4:4 relies on: its second note would start at beat
// 4, the very end of the piece.
const std::string kMusicHead = R"({"kind": "music", "output": "A/B", "tempo": 100, "bars": 1,
  "instruments": {"keys": {"layers": [{"wave": "sine"}]}}, )";

// In the 900-bar case, 900 bars of 4 beats at 20 bpm, 3 s a beat, give the 10800 s in the message.
// Neither head sets loop, yet music refuses fade_out and sfx refuses crossfade: music loops by
// default, sfx does not.
TEST(RecipeErrors, NameTheFileAndTheField) {
  struct Case { std::string json; const char* message; } cases[] = {
      {R"({"output": "A/B", "layers": [{"wave": "sine"}]})", "recipes/bad.json: field 'duration': missing (required)"},
      {kSfxHead + R"("layers": []})", "field 'layers': needs at least one layer"},
      {kSfxHead + R"("layers": [{"wave": "sine"}, {"wave": "sqare"}]})", "field 'layers/1/wave': unknown value \"sqare\""},
      {kSfxHead + R"("layers": [{"wave": "sine", "envelope": {"attack": -1}}]})", "field 'layers/0/envelope/attack': must be between 0 and 60"},
      {kSfxHead + R"("layers": [{"wave": "sine", "freq": "Q4"}]})", "field 'layers/0/freq': \"Q4\" is not a note name"},
      {kSfxHead + R"("layers": [{"wave": "sine", "pitch": [[0.5, 1], [0.2, 3]]}]})", "field 'layers/0/pitch/1/0': times must not go backwards"},
      {kSfxHead + R"("layers": [{"wave": "sine", "start": 2}]})", "field 'layers/0/start': begins after the sound ends"},
      {kSfxHead + R"("layers": [{"wave": "sine", "length": 0.01, "envelope": {"release": 0.5}}]})", "field 'layers/0/length': is shorter than the envelope's release"},
      {kSfxHead + R"("sample_rate": 48000, "layers": [{"wave": "sine"}]})", "field 'sample_rate': must be 44100 or 22050"},
      {kSfxHead + R"("effects": {"reverb": {"mix": 2}}, "layers": [{"wave": "sine"}]})", "field 'effects/reverb/mix': must be between 0 and 1"},
      {kSfxHead + R"("layers": [{"wave": "sine", "ratio": 2}]})", "field 'layers/0/ratio': unknown field"},
      {R"({"output": "/abs/path", "duration": 1, "layers": [{"wave": "sine"}]})", "field 'output': must be relative"},
      {kMusicHead + R"("tracks": [{"instrument": "drums", "sequence": "C4"}]})", "field 'tracks/0/instrument': no instrument named \"drums\""},
      {kMusicHead + R"("tracks": [{"instrument": "keys", "sequence": "C4 D4 E4:x"}]})", "field 'tracks/0/sequence': token 3 \"E4:x\""},
      {kMusicHead + R"("tracks": [{"instrument": "keys", "sequence": "C4:4", "repeat": 2}]})", "field 'tracks/0/sequence': a note starts at beat 4"},
      {R"({"kind": "music", "output": "A/B", "tempo": 20, "bars": 900, "instruments": {}, "tracks": []})",
       "field 'bars': make the piece 10800.000000 s long, more than the 600 s a piece may last"},
      {kMusicHead + R"("fade_out": 1, "tracks": []})", "field 'fade_out': a looping piece cannot fade"},
      {kSfxHead + R"("loop": true, "fade_in": 0.1, "layers": [{"wave": "sine"}]})", "field 'fade_in': a looping sound cannot fade"},
      {kSfxHead + R"("crossfade": 0.1, "layers": [{"wave": "sine"}]})", "field 'crossfade': only a looping sound crossfades"},
      {kSfxHead + R"("loop": true, "crossfade": 2, "layers": [{"wave": "sine"}]})", "field 'crossfade': must be between"},
      {kMusicHead + R"("tracks": [{"instrument": "keys", "sequence": ["C4", 5]}]})", "field 'tracks/0/sequence/1': expected a string"},
  };
  for (const auto& c : cases) EXPECT_THAT(errorOf(c.json), HasSubstr(c.message)) << c.json;
}

struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult runSfxgen(const std::string& args) {
  RunResult result;
  // popen reads standard output alone, so 2>&1 adds the error messages to what the tests search.
  FILE* pipe = popen((std::string(SFXGEN_PROGRAM) + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  const int status = pclose(pipe);
  // A program killed by a signal gets 128 plus the signal's number, as in a shell: signal 11 gives
  // 139, so a crash can't pass for the expected 1 or 2.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

class SfxgenProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's files.
    dir_ = fs::temp_directory_path() / ("inktide-sfxgen-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // sfxgen opens the path.
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  fs::path dir_;
};

TEST_F(SfxgenProgram, AMalformedRecipeExitsNonZeroNamingFileAndFieldAndWritesNothing) {
  const fs::path bad = write("bad.json", kSfxHead + R"("layers": [{"wave": "sine", "gain": "loud"}]})");
  const fs::path good = write("good.json", R"({"output": "Audio/Good", "duration": 0.05, "layers": [{"wave": "sine"}]})");
  // Order matters: with the bad recipe last, the good file would exist even if the first failure
  // ended the run.
  const RunResult r = runSfxgen("--content " + dir_.string() + " " + bad.string() + " " + good.string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.output, HasSubstr("sfxgen: " + bad.string() + ": field 'layers/0/gain': expected a number, found a string"));
  EXPECT_FALSE(fs::exists(dir_ / "Audio/SFX/X.ogg"));
  EXPECT_TRUE(fs::exists(dir_ / "Audio/Good.ogg"));  // the other recipe still ran
}

TEST_F(SfxgenProgram, BrokenJsonAndMissingFilesAreReportedNotCrashedOn) {
  const fs::path broken = write("broken.json", "{\"output\": \"A/B\",\n \"duration\": 1,,\n}");
  RunResult r = runSfxgen(broken.string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.output, HasSubstr(broken.string() + ": not valid JSON: parse error at line 2"));
  r = runSfxgen((dir_ / "missing.json").string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.output, HasSubstr("missing.json: cannot read the file"));
  EXPECT_EQ(runSfxgen("").exitCode, 2);
  // 2 marks a wrong command line, here an unknown option, as against 1 for a recipe that fails.
  EXPECT_EQ(runSfxgen("--bogus x.json").exitCode, 2);
}

TEST_F(SfxgenProgram, OutOverridesThePathAndPicksTheFormat) {
  const fs::path recipe = write("r.json", R"({"output": "Audio/X", "duration": 0.05, "layers": [{"wave": "sine"}]})");
  const RunResult r = runSfxgen("--out " + (dir_ / "x.wav").string() + " " + recipe.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::ifstream wav(dir_ / "x.wav", std::ios::binary);
  // Zeroed so that a missing file, from which read takes nothing, fails the comparison below.
  char riff[4] = {};
  wav.read(riff, 4);
  EXPECT_EQ(std::string(riff, 4), "RIFF");
}

TEST(ShippedRecipes, AllParse) {
  const fs::path recipes = fs::path(INKTIDE_SOURCE_DIR) / "content/recipes";
  int count = 0;
  for (const char* folder : {"sfx", "music"})
    for (const auto& entry : fs::directory_iterator(recipes / folder)) {
      const RecipeDocument doc = RecipeDocument::load(entry.path());
      EXPECT_NO_THROW({
        parseAudioOutput(doc.root());
    if (doc.root().text("kind", "sfx") == "music") parseMusicRecipe(doc.root());
        else parseSfxRecipe(doc.root());
      }) << entry.path();
      ++count;
    }
  // Empty folders would pass the loop without a single check, so a minimum is asked for.
  EXPECT_GE(count, 4);
}

}  // namespace
}  // namespace ink::tools
