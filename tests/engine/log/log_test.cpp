/*
 * Tests the logger's three outputs: console, file and registered sinks. A message passes the level
 * filter before it reaches the console or the file, while sinks receive it regardless. Settings
 * belong to the process rather than to an object, so the fixture resets them after each test.
 * Files are closed before they are read back, so that everything written is on disk by then.
 */
#include "engine/log/log.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace ink {
namespace {

using ink::test::readText;
using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

class LogTest : public ::testing::Test {
 protected:
  // Without this, an open file, a raised level or a muted console would carry over into the next
  // test.
  void TearDown() override {
    log::closeFile();
    log::setConsoleLevel(LogLevel::Info);
    log::setConsoleEnabled(true);
  }
  std::filesystem::path openLogFile() {
    const auto file = dir_ / "inktide.log";
    // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(log::openFile(file.string()));
    return file;
  }
  ink::test::TempDir dir_;
};

// Ends in its own newline, so the logged form ends in two: the logger adds one without looking at
// the text.
const std::string kMultiLine = "Ünïcødé ✓ line one\n\tindented line two\n";

TEST_F(LogTest, ConsoleGetsTheTextExactlyPlusOneNewline) {
  CaptureStdout();
  CaptureStderr();
  log::info("plain");
  log::info(kMultiLine);
  log::warning("careful: 100% {braces} %s");
  log::error("");
  const std::string out = GetCapturedStdout();
  const std::string err = GetCapturedStderr();
  EXPECT_EQ(out, "plain\n" + kMultiLine + "\n");
  // Warnings and errors go to stderr, info to stdout. The percent sign and braces come through
  // untouched because the text is not used as a format, and the empty error leaves just its
  // newline.
  EXPECT_EQ(err, "careful: 100% {braces} %s\n\n");
}

TEST_F(LogTest, FileGetsTheSameTextAsTheConsole) {
  log::setConsoleEnabled(false);
  const auto file = openLogFile();
  log::info(kMultiLine);
  log::warning("warn");
  // The length 10 is 3 letters, the NUL and 6 letters. The 11 below adds the newline.
  log::error(std::string_view("nul\0inside", 10));
  log::closeFile();
  EXPECT_EQ(readText(file), kMultiLine + "\nwarn\n" + std::string("nul\0inside\n", 11));
}

TEST_F(LogTest, LevelFilterAppliesToConsoleAndFileButNotToSinks) {
  log::setConsoleEnabled(false);
  const auto file = openLogFile();
  LogCapture capture;
  log::setConsoleLevel(LogLevel::Warning);
  EXPECT_EQ(log::consoleLevel(), LogLevel::Warning);
  CaptureStdout();
  CaptureStderr();
  // Turned on only after both streams are being captured, so the test's messages stay out of the
  // real output.
  log::setConsoleEnabled(true);
  log::info("quiet info");
  log::warning("loud warning");
  log::error("loud error");
  log::setConsoleLevel(LogLevel::None);
  log::error("silenced error");
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_EQ(GetCapturedStderr(), "loud warning\nloud error\n");
  log::closeFile();
  EXPECT_EQ(readText(file), "loud warning\nloud error\n");
  // All four messages arrive, including the info below the threshold and the error logged at level
  // None.
  ASSERT_EQ(capture.entries().size(), 4u);
  EXPECT_EQ(capture.entries()[0].level, LogLevel::Info);
  EXPECT_EQ(capture.entries()[0].text, "quiet info");
  EXPECT_EQ(capture.count(LogLevel::Error), 2);
}

TEST_F(LogTest, ParseLevelNames) {
  const std::pair<const char*, LogLevel> names[] = {
      {"info", LogLevel::Info}, {"Warning", LogLevel::Warning}, {"ERROR", LogLevel::Error}, {"none", LogLevel::None}};
  for (const auto& [name, level] : names) {
    LogLevel parsed = LogLevel::Info;
    EXPECT_TRUE(log::parseLevel(name, parsed)) << name;
    EXPECT_EQ(parsed, level) << name;
  }
  LogLevel untouched = LogLevel::Error;
  EXPECT_FALSE(log::parseLevel("verbose", untouched));
  EXPECT_FALSE(log::parseLevel("", untouched));
  // A name that cannot be parsed leaves the output argument as it was.
  EXPECT_EQ(untouched, LogLevel::Error);
}

TEST_F(LogTest, CaptureCountsAndStopsWhenGone) {
  log::setConsoleEnabled(false);
  LogCapture outer;
  {
    LogCapture inner;
    log::warning("Missing texture UI/door.png");
    log::info("loaded scene");
    EXPECT_TRUE(inner.contains("UI/door"));
    EXPECT_FALSE(inner.contains("ui/door"));
    // Counts entries that contain the text, not occurrences: the two messages hold five "e"
    // between them, yet the result is 2.
    EXPECT_EQ(inner.count("e"), 2);
    inner.clear();
    EXPECT_TRUE(inner.entries().empty());
  }
  log::info("after");
  // Two messages from the inner block plus "after". Clearing the inner capture did not affect this
  // one.
  EXPECT_EQ(outer.entries().size(), 3u);
}

TEST_F(LogTest, SinksAreRemovedByIdAndMayLogThemselves) {
  log::setConsoleEnabled(false);
  std::vector<std::string> seen;
  const int echo = log::addSink([&seen](const LogEntry& e) {
    seen.push_back(e.text);
    // Logging from inside a sink re-enters the logger, so a lock that is not recursive must not be
    // held during the call. The first "ping" records "ping", then "pong" through the nested call,
    // which stops there. The second "ping" comes after removal and is not recorded.
    if (e.text == "ping") log::info("pong");
  });
  LogCapture capture;
  log::info("ping");
  log::removeSink(echo);
  log::info("ping");
  EXPECT_EQ(seen, (std::vector<std::string>{"ping", "pong"}));
  EXPECT_EQ(capture.count("pong"), 1);
  log::removeSink(echo);  // twice is harmless
}

TEST_F(LogTest, OpeningTheFileKeepsThePreviousOneAside) {
  log::setConsoleEnabled(false);
  const auto file = openLogFile();
  log::info("first run");
  openLogFile();
  log::info("second run");
  openLogFile();
  log::info("third run");
  log::closeFile();
  EXPECT_EQ(readText(file), "third run\n");
  // Just one older file is kept: the third opening replaces "first run" in ".1" with "second run".
  EXPECT_EQ(readText(dir_ / "inktide.log.1"), "second run\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "inktide.log.2"));
}

TEST_F(LogTest, OpenFileCreatesFoldersAndReportsFailure) {
  log::setConsoleEnabled(false);
  const auto nested = dir_ / "state" / "inktide" / "inktide.log";
  EXPECT_TRUE(log::openFile(nested.string()));
  log::info("hello");
  log::closeFile();
  EXPECT_EQ(readText(nested), "hello\n");

  ink::test::writeText(dir_ / "plain-file", "x");
  LogCapture capture;
  EXPECT_FALSE(log::openFile((dir_ / "plain-file" / "inktide.log").string()));
  EXPECT_EQ(capture.count(LogLevel::Warning), 1);
  EXPECT_TRUE(capture.contains("plain-file"));
  log::info("console only");  // no file: must not crash
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
  log::setConsoleEnabled(false);
  const auto file = openLogFile();
  LogCapture capture;
  const int threads = 4, lines = 200;
  const std::string line(100, 'x');
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    // Capturing by reference works because the threads are joined before line goes out of scope.
    workers.emplace_back([&line] {
      for (int i = 0; i < lines; ++i) log::info(line);
    });
  }
  for (auto& worker : workers) worker.join();
  log::closeFile();
  EXPECT_EQ(capture.count(line), threads * lines);
  std::string expected;
  for (int i = 0; i < threads * lines; ++i) expected += line + "\n";
  // The 800 lines are identical, so their order does not matter, but a torn or mixed line would
  // change the text.
  EXPECT_EQ(readText(file), expected);
}

}  // namespace
}  // namespace ink
