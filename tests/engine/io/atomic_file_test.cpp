/*
 * Tests the file helpers against real files in a temporary folder. A write is judged by its return
 * value and, depending on the case, by the bytes at the target, the error text and the folder
 * listing. Failures are provoked both while the data is being written and when the finished data
 * replaces the target, because each point must leave the old contents and the folder as they were.
 * Reading and setting aside a file are checked the same way, through results and what is left on
 * disk.
 */
#include "engine/io/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/support/temp_dir.hpp"

namespace ink {
namespace {

namespace fs = std::filesystem;
using ink::test::readText;
using ink::test::writeText;

class AtomicFileTest : public ::testing::Test {
 protected:
  // Sorts the names because directory_iterator gives no fixed order. Comparing the complete list
  // catches a leftover temporary whatever it is called.
  std::vector<std::string> folderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  ink::test::TempDir dir_;
};

TEST_F(AtomicFileTest, WritesAndReplacesLeavingNoTemporary) {
  const fs::path file = dir_ / "prefs.json";
  ASSERT_TRUE(writeFileAtomically(file, "first"));
  EXPECT_EQ(readText(file), "first");
  // The explicit length keeps the NUL: without it the string would end after "a".
  const std::string binary("a\0b\nc", 5);
  ASSERT_TRUE(writeFileAtomically(file, binary));
  EXPECT_EQ(readWholeFile(file), binary);
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheOldFile) {
  const fs::path file = dir_ / "secret";
  writeText(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(writeFileAtomically(file, "new"));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, FailsWhenTheFolderIsAFile) {
  // A parent that is a regular file fails for every user, root included (permissions would not stop root).
  writeText(dir_ / "not-a-folder", "x");
  std::string error;
  EXPECT_FALSE(writeFileAtomically(dir_ / "not-a-folder" / "prefs.json", "data", &error));
  EXPECT_NE(error.find("not-a-folder"), std::string::npos) << error;
  EXPECT_EQ(readText(dir_ / "not-a-folder"), "x");
  // The missing parent is not created, and the error argument may be left out.
  EXPECT_FALSE(writeFileAtomically(dir_ / "missing" / "prefs.json", "data"));
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
  const fs::path file = dir_ / "prefs.json";
  writeText(file, "old contents");
  // Cap the size of files this process may write so the write step itself fails (EFBIG).
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default. Ignored, it lets
  // the write return an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit drops, so the process can raise it again without privileges. The 4096
  // bytes written below go well past 64.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = writeFileAtomically(file, std::string(4096, 'n'), &error);
  // The limit covers the whole process, so it is lifted before any check can end the test early.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("prefs.json"), std::string::npos) << error;
  EXPECT_EQ(readText(file), "old contents");
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(AtomicFileTest, FailedReplaceRemovesTheTemporary) {
  const fs::path target = dir_ / "occupied";
  fs::create_directories(target / "inside");  // rename cannot put a file over a non-empty folder
  std::string error;
  EXPECT_FALSE(writeFileAtomically(target, "data", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"occupied"});
}

TEST_F(AtomicFileTest, ReadWholeFileFailsOnMissingFilesAndFolders) {
  EXPECT_EQ(readWholeFile(dir_ / "missing"), std::nullopt);
  EXPECT_EQ(readWholeFile(dir_.path()), std::nullopt);
  writeText(dir_ / "empty", "");
  // An empty file gives an empty string, distinct from the nullopt of a failed read.
  EXPECT_EQ(readWholeFile(dir_ / "empty"), std::string());
  const std::string big(100000, 'z');
  writeText(dir_ / "big", big);
  EXPECT_EQ(readWholeFile(dir_ / "big"), big);
}

TEST_F(AtomicFileTest, KeepAsideTakesTheFirstFreeNumber) {
  const fs::path file = dir_ / "prefs.json";
  writeText(file, "one");
  EXPECT_EQ(keepAside(file), dir_ / "prefs.json.corrupt-1");
  writeText(file, "two");
  EXPECT_EQ(keepAside(file), dir_ / "prefs.json.corrupt-2");
  // Freeing number 1 while 2 is still taken shows that the lowest gap is reused, so a higher
  // number does not mean a newer copy.
  fs::remove(dir_ / "prefs.json.corrupt-1");
  writeText(file, "three");
  EXPECT_EQ(keepAside(file), dir_ / "prefs.json.corrupt-1");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(readText(dir_ / "prefs.json.corrupt-2"), "two");
  EXPECT_EQ(readText(dir_ / "prefs.json.corrupt-1"), "three");
  EXPECT_EQ(keepAside(file), fs::path());  // nothing to move
}

}  // namespace
}  // namespace ink
