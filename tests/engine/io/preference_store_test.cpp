/*
 * Tests a typed key-value store kept as a JSON file, in which each value is stored under the name
 * of its kind. Most tests change one store, save it, and open a second store on the same path, so
 * that the values checked really come from disk. The captured log is part of the contract: a
 * missing file is silent, while a damaged one gives one error and, in the normal mode, is moved
 * aside. The last test drives the store through the engine's frame loop.
 */
#include "engine/io/preference_store.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/app/engine.hpp"
#include "engine/log/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace ink {
namespace {

namespace fs = std::filesystem;
using ink::test::readText;
using ink::test::writeText;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // Silences the console only. The errors these tests provoke still reach log_, which the
  // assertions read.
  void SetUp() override { log::setConsoleEnabled(false); }
  void TearDown() override { log::setConsoleEnabled(true); }
  fs::path file() const { return dir_ / "prefs.json"; }
  ink::test::TempDir dir_;
  // The fixture is built anew for each test, so the counts start from zero.
  LogCapture log_;
};

TEST_F(PreferenceStoreTest, MissingFileStartsEmptyAndQuiet) {
  PreferenceStore prefs(file());
  EXPECT_FALSE(prefs.hasKey("volume"));
  EXPECT_EQ(prefs.getInt("volume", 7), 7);
  EXPECT_EQ(prefs.getString("name", "nobody"), "nobody");
  EXPECT_TRUE(log_.entries().empty());
  EXPECT_FALSE(fs::exists(file()));  // nothing written until save
}

TEST_F(PreferenceStoreTest, InMemoryReadsTheFileAndNeverTouchesIt) {
  for (const char* text : {R"({"FULLSCREEN": {"int": 0}, "RESOLUTION_WIDTH": {"int": 800}})", "{not json"}) {
    SCOPED_TRACE(text);
    writeText(file(), text);
    PreferenceStore prefs(file(), PreferenceStore::Persistence::InMemory);
    // The second character tells the two texts apart: a quote in the valid one, "n" in the damaged
    // one, for which the default -1 is expected.
    const bool valid = text[0] == '{' && text[1] == '"';
    EXPECT_EQ(prefs.getInt("RESOLUTION_WIDTH", -1), valid ? 800 : -1);
    prefs.setInt("FULLSCREEN", 1);
    prefs.setInt("RESOLUTION_WIDTH", 1920);
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(prefs.getInt("RESOLUTION_WIDTH"), 1920) << "kept for the run";
    EXPECT_EQ(readText(file()), text) << "the file is left as it was";
    // Counts the folder's entries. A result of 1 means just prefs.json, with no ".corrupt-1"
    // beside it, even for the damaged text.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1) << "nothing set aside";
  }
  // The total over both rounds, so the valid text must have logged no error.
  EXPECT_EQ(log_.count(LogLevel::Error), 1) << "the damaged file is reported";
}

TEST_F(PreferenceStoreTest, AllKindsSurviveASaveAndReload) {
  {
    PreferenceStore prefs(file());
    prefs.setInt("runs", 3);
    prefs.setInt("lowest", INT_MIN);
    prefs.setInt("highest", INT_MAX);
    // 0.1f has no exact binary form, and the check after reloading is an exact comparison, so the
    // saved digits must lead back to the very same float.
    prefs.setFloat("volume", 0.1f);
    // A whole number could come back as an int if the kind were guessed from its digits. The
    // stored kind prevents that.
    prefs.setFloat("whole", 5.0f);
    prefs.setString("name", "Müller \"the\" ✓\nsecond line");
    prefs.setString("empty", "");
    prefs.setString("ключ", "value");
    ASSERT_TRUE(prefs.save());
  }
  PreferenceStore prefs(file());
  EXPECT_EQ(prefs.getInt("runs"), 3);
  EXPECT_EQ(prefs.getInt("lowest"), INT_MIN);
  EXPECT_EQ(prefs.getInt("highest"), INT_MAX);
  EXPECT_EQ(prefs.getFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.getFloat("whole"), 5.0f);
  EXPECT_EQ(prefs.getInt("whole", -1), -1);  // a float stays a float on disk
  EXPECT_EQ(prefs.getString("name"), "Müller \"the\" ✓\nsecond line");
  EXPECT_TRUE(prefs.hasKey("empty"));
  EXPECT_EQ(prefs.getString("empty", "default"), "");
  EXPECT_EQ(prefs.getString("ключ"), "value");
  EXPECT_TRUE(log_.entries().empty());
}

// Nothing is converted between kinds: the string "12" is not parsed, the int 5 is not widened to a
// float and 1.5 is not truncated. A mismatch behaves like a missing key.
TEST_F(PreferenceStoreTest, AskingForTheWrongKindGivesTheDefault) {
  PreferenceStore prefs(file());
  prefs.setFloat("f", 1.5f);
  prefs.setInt("i", 5);
  prefs.setString("s", "12");
  EXPECT_EQ(prefs.getInt("f", 7), 7);
  EXPECT_EQ(prefs.getString("f", "d"), "d");
  EXPECT_EQ(prefs.getFloat("i", 2.5f), 2.5f);
  EXPECT_EQ(prefs.getString("i", "d"), "d");
  EXPECT_EQ(prefs.getInt("s", -1), -1);
  EXPECT_EQ(prefs.getFloat("s", -1), -1);
  prefs.setInt("f", 9);  // a set replaces the kind too
  EXPECT_EQ(prefs.getInt("f"), 9);
  EXPECT_EQ(prefs.getFloat("f", -1), -1);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
  PreferenceStore prefs(file());
  prefs.setInt("a", 1);
  prefs.setString("b", "x");
  prefs.deleteKey("a");
  // Deleting an unknown key is allowed and does nothing.
  prefs.deleteKey("never-there");
  EXPECT_FALSE(prefs.hasKey("a"));
  EXPECT_TRUE(prefs.hasKey("b"));
  ASSERT_TRUE(prefs.save());
  // A fresh store reads the file, which proves that the deletion was written and not just applied
  // in memory.
  EXPECT_FALSE(PreferenceStore(file()).hasKey("a"));
  prefs.deleteAll();
  EXPECT_FALSE(prefs.hasKey("b"));
  ASSERT_TRUE(prefs.save());
  EXPECT_FALSE(PreferenceStore(file()).hasKey("b"));
}

TEST_F(PreferenceStoreTest, UnusableFileIsKeptAsideAndTheStoreStartsEmpty) {
  const char* texts[] = {
      "{\"volume\": {\"float\": 0.5",           // cut short
      "",                                        // empty
      "[1, 2]",                                  // not an object
      "{\"volume\": 0.5}",                       // value without its kind
      "{\"volume\": {\"int\": \"loud\"}}",       // kind and value disagree
      "{\"volume\": {\"int\": 1, \"float\": 2}}",
      "{\"volume\": {\"colour\": 1}}",
      "{\"volume\": {\"int\": 3000000000}}",     // beyond int
      "{\"volume\": {\"float\": 1e300}}",        // beyond float
      "{\"name\": {\"text\": \"\xff\xfe\"}}",    // not UTF-8
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Frees number 1 again. Otherwise the second text would go to ".corrupt-2" and the checks
    // below would compare the previous round's copy.
    fs::remove_all(dir_.path() / "prefs.json.corrupt-1");
    writeText(file(), text);
    // The counts below are per text, so entries from the round before have to go.
    log_.clear();
    PreferenceStore prefs(file());
    EXPECT_FALSE(prefs.hasKey("volume"));
    EXPECT_FALSE(prefs.hasKey("name"));
    ASSERT_EQ(log_.count(LogLevel::Error), 1);
    EXPECT_EQ(log_.entries().size(), 1u);
    EXPECT_TRUE(log_.contains(file().string()));
    EXPECT_TRUE(log_.contains(file().string() + ".corrupt-1"));
    EXPECT_EQ(readText(dir_ / "prefs.json.corrupt-1"), text);
    // The file was moved, not copied, so the original name is free for the next save.
    EXPECT_FALSE(fs::exists(file()));
  }
}

TEST_F(PreferenceStoreTest, AfterACorruptFileSavingStartsAFreshOne) {
  writeText(file(), "garbage");
  PreferenceStore prefs(file());
  prefs.setInt("runs", 1);
  ASSERT_TRUE(prefs.save());
  EXPECT_EQ(PreferenceStore(file()).getInt("runs"), 1);
  EXPECT_EQ(readText(dir_ / "prefs.json.corrupt-1"), "garbage");
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAside) {
  // A folder can be renamed like a file, so the same set-aside step clears the path and the save
  // further down succeeds.
  fs::create_directories(file());  // a folder where the file should be cannot be read, even by root
  PreferenceStore prefs(file());
  EXPECT_EQ(log_.count(LogLevel::Error), 1);
  EXPECT_TRUE(log_.contains("cannot be read"));
  EXPECT_TRUE(fs::is_directory(dir_ / "prefs.json.corrupt-1"));
  prefs.setInt("a", 1);
  EXPECT_TRUE(prefs.save());
}

TEST_F(PreferenceStoreTest, SaveCreatesFoldersAndReportsFailure) {
  const fs::path nested = dir_ / "config" / "inktide" / "prefs.json";
  PreferenceStore prefs(nested);
  prefs.setInt("a", 1);
  ASSERT_TRUE(prefs.save());
  EXPECT_EQ(PreferenceStore(nested).getInt("a"), 1);

  writeText(dir_ / "blocker", "x");
  // The parent of this path is a regular file, so its folder cannot be created when saving.
  PreferenceStore blocked(dir_ / "blocker" / "prefs.json");
  blocked.setInt("a", 1);
  EXPECT_FALSE(blocked.save());
  // One error is the total for opening the store here and for the failed save.
  EXPECT_EQ(log_.count(LogLevel::Error), 1);
  EXPECT_TRUE(log_.contains("blocker"));
}

TEST_F(PreferenceStoreTest, ValuesJsonCannotHoldAreHandled) {
  PreferenceStore prefs(file());
  prefs.setFloat("gamma", 2.2f);
  // JSON has no NaN or infinity. Such a value is refused with a warning and the earlier one stays:
  // "gamma" remains 2.2, and "other", never set before, does not come into being.
  prefs.setFloat("gamma", std::nanf(""));
  prefs.setFloat("other", INFINITY);
  EXPECT_EQ(log_.count(LogLevel::Warning), 2);
  EXPECT_EQ(prefs.getFloat("gamma"), 2.2f);
  EXPECT_FALSE(prefs.hasKey("other"));
  // A lone 0xFF is not valid UTF-8. Saving swaps it for U+FFFD, which keeps the file loadable;
  // written raw, it would make the next load reject the file.
  prefs.setString("broken", "ok\xff");
  ASSERT_TRUE(prefs.save());
  PreferenceStore reloaded(file());
  EXPECT_EQ(reloaded.getFloat("gamma"), 2.2f);
  EXPECT_EQ(reloaded.getString("broken"), "ok\xEF\xBF\xBD");  // replacement character
  EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

// A change nobody saved (the full-screen switch, for one) still reaches the disk within its frame.
TEST_F(PreferenceStoreTest, TheEngineSavesUnsavedChangesAtTheEndOfTheFrame) {
  EngineConfig config;
  config.contentRoot = dir_.path();
  config.prefsFile = file();
  config.headless = true;
  Engine engine(config);
  engine.prefs().setInt("FULLSCREEN", 0);
  EXPECT_TRUE(engine.prefs().hasUnsavedChanges());
  EXPECT_FALSE(fs::exists(file()));
  // A single tick is enough to write the file, with no call to save() here.
  engine.tick(1.0 / 60.0);
  EXPECT_FALSE(engine.prefs().hasUnsavedChanges());
  // The default 1 differs from the saved 0, so a key that never reached the file would fail this
  // check.
  EXPECT_EQ(PreferenceStore(file()).getInt("FULLSCREEN", 1), 0);
}

}  // namespace
}  // namespace ink
