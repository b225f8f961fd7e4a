/*
 * Checks how the resource store finds, loads, lists and reports assets, using small text files in
 * place of real ones. The fixture registers a loader for each of two extensions and then writes
 * the content, and the tests ask for it by path without the extension. The text loader counts its
 * runs in a member, which lets tests tell a cached asset from one read again. Failures are judged
 * by the returned null together with what reached the captured log.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/resources/resources.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

// A tiny asset kind: the file's text.
struct TextAsset : Asset {
  std::string text;
};
// Carries no data: it exists so that a path can be present and loadable yet be the wrong type for
// a TextAsset request.
struct OtherAsset : Asset {};

class ResourceStore : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources& r = engine->resources();
    r.registerLoader(".txt", [this](const std::filesystem::path& file, const std::string&) {
      ++loads;
      std::ifstream in(file);
      auto a = std::make_shared<TextAsset>();
      std::getline(in, a->text);
      // Thrown after the run is counted; the store has to turn it into a null result and put the
      // message in the log.
      if (a->text == "corrupt") throw std::runtime_error("bad header");
      return LoadedAsset{a, {}};
    });
    r.registerLoader(".other", [](const std::filesystem::path&, const std::string&) {
      return LoadedAsset{std::make_shared<OtherAsset>(), {}};
    });
    // Written as 02, 01, 10, so a listing in order of creation would give two, one, ten and fail
    // the order test.
    writeContent("Audio/SFX/Door/Open_02.txt", "two");
    writeContent("Audio/SFX/Door/Open_01.txt", "one");
    writeContent("Audio/SFX/Door/Open_10.txt", "ten");
    // Only the last extension is cut off: the asset's path still ends in ".L".
    writeContent("Audio/SFX/SFX_Floor_Boards_Break_01.L.txt", "dotted");
    writeContent("UI/Thing.other", "");
    writeContent("UI/Broken.txt", "corrupt");
    writeContent("UI/readme.md", "not an asset kind");
  }
  int loads = 0;
};

TEST_F(ResourceStore, MatchesPathsIgnoringCaseAndLoadsEachFileOnce) {
  Resources& r = engine->resources();
  auto a = r.load<TextAsset>("Audio/SFX/Door/Open_01");
  auto b = r.load<TextAsset>("audio/sfx/door/OPEN_01");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->text, "one");
  EXPECT_EQ(a->name(), "Open_01");
  EXPECT_EQ(loads, 1);
  auto dotted = r.load<TextAsset>("Audio/SFX/SFX_Floor_Boards_Break_01.L");
  ASSERT_TRUE(dotted);
  EXPECT_EQ(dotted->text, "dotted");
}

TEST_F(ResourceStore, ListsAFoldersAssetsInNameOrderIgnoringATrailingSlash) {
  auto all = engine->resources().loadAll<TextAsset>("Audio/SFX/Door/");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->text, "one");
  EXPECT_EQ(all[1]->text, "two");
  EXPECT_EQ(all[2]->text, "ten");
  EXPECT_TRUE(engine->resources().loadAll<TextAsset>("Audio/Nothing").empty());
}

TEST_F(ResourceStore, TellsMissingFromAnotherKindFromUnreadable) {
  Resources& r = engine->resources();
  EXPECT_EQ(r.load<TextAsset>("UI/Missing"), nullptr);
  EXPECT_EQ(log.count("Resource not found: 'UI/Missing'"), 1);
  EXPECT_EQ(r.load<TextAsset>("UI/Thing"), nullptr);  // present, but another kind
  EXPECT_NE(r.loadAny("UI/Thing"), nullptr);
  // Drops what the lookups above logged, so the error count covers the broken file alone. It is
  // asked for twice, and the second failure must add no error.
  log.clear();
  EXPECT_EQ(r.load<TextAsset>("UI/Broken"), nullptr);
  EXPECT_EQ(r.load<TextAsset>("UI/Broken"), nullptr);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(log.contains("bad header"));
  EXPECT_FALSE(r.exists("UI/readme"));
}

TEST_F(ResourceStore, AssetsMadeByCodeJoinTheirFolder) {
  auto made = std::make_shared<TextAsset>();
  made->text = "made";
  // Open_05 sorts between Open_02 and Open_10, so the listing becomes one, two, made, ten, with
  // the new asset at index 2.
  engine->resources().add("Audio/SFX/Door/Open_05", made);
  auto all = engine->resources().loadAll<TextAsset>("Audio/SFX/Door");
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2]->text, "made");
  EXPECT_EQ(engine->resources().load<TextAsset>("audio/sfx/door/open_05"), made);
}

TEST_F(ResourceStore, ARescanKeepsEachFileOnceWhetherLoadedOrNot) {
  Resources& r = engine->resources();
  auto one = r.load<TextAsset>("Audio/SFX/Door/Open_01");  // loaded before the rescan; the others not
  r.rescan();
  auto all = r.loadAll<TextAsset>("Audio/SFX/Door");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], one) << "what was loaded stays loaded";
  EXPECT_EQ(log.count(LogLevel::Error), 0);
  // One load before the rescan and two for the files still unread; reading the first file again
  // would make it 4.
  EXPECT_EQ(loads, 3);
}

// Backends that decode files themselves (image textures) find them through the store's case-insensitive paths.
TEST_F(ResourceStore, NamesTheFilesBehindAPathAndNoneForMissingOrMadeByCode) {
  Resources& r = engine->resources();
  writeContent("UI/Thing.txt", "a second kind at the same path");
  using ::testing::ElementsAre;
  using ::testing::Property;
  using ::testing::UnorderedElementsAre;
  // Compares the file name alone, in its case on disk, so a lookup in other letter case must still
  // yield the real name.
  const auto name = [](const char* n) { return Property(&std::filesystem::path::filename, std::filesystem::path(n)); };
  EXPECT_THAT(r.filesOf("audio/sfx/door/OPEN_01"), ElementsAre(name("Open_01.txt")));
  // The extension is not part of a path, so both kinds answer to this one; their order is left
  // open.
  EXPECT_THAT(r.filesOf("ui/thing"), UnorderedElementsAre(name("Thing.other"), name("Thing.txt")));
  EXPECT_TRUE(r.filesOf("Audio/SFX/Door/Open_99").empty());
  EXPECT_TRUE(r.filesOf("UI/readme").empty()) << "a file of no registered kind";
  r.add("Made/ByCode", std::make_shared<TextAsset>());
  EXPECT_TRUE(r.filesOf("Made/ByCode").empty());
}

}  // namespace
}  // namespace ink::test
