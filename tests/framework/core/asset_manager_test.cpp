/*
 * Exercises the asset manager's caches against small fake assets and counts how often the files
 * behind them are loaded. SetUp registers a loader for each made-up extension and writes empty
 * files, since the loaders ignore the content. Lookups by path, folder and sheet then go through
 * the manager, and the counters tell a cached answer from a fresh load.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/resources/resources.hpp"
#include "framework/core/asset_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::Core {
namespace {

// Clip and Picture are siblings with no conversion between them, so asking for one as the other
// has to fail.
struct Clip : ink::Asset {};
struct Picture : ink::Asset {};
struct Marker : ink::Behaviour {};

class Assets : public ink::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The prefab below names its component by this string, so it must be registered before a copy
    // is made.
    ink::registerComponent<Marker>("Marker");
    auto& r = engine->resources();
    r.registerLoader(".clip", [this](const std::filesystem::path&, const std::string&) {
      ++clipLoads;
      return ink::LoadedAsset{std::make_shared<Clip>(), {}};
    });
    r.registerLoader(".sheet", [this](const std::filesystem::path&, const std::string&) {
      ++sheetLoads;
      auto a = std::make_shared<Picture>();
      auto b = std::make_shared<Clip>();
      a->setName("collectable_gear");
      b->setName("not_a_picture");
      // The first member is the sheet itself; the list holds its named parts, one of them
      // deliberately not a picture.
      return ink::LoadedAsset{std::make_shared<Picture>(), {a, b}};
    });
    writeContent("Audio/SFX/Door/Open_01.clip", "");
    writeContent("Audio/SFX/Door/Open_02.clip", "");
    writeContent("UI/Sheet/Collectables.sheet", "");
    writeContent("GamePlay/Thing.prefab", R"({"name": "Thing", "components": [{"type": "Marker"}]})");
  }
  int clipLoads = 0;
  int sheetLoads = 0;
  AssetManager assets;
};

TEST_F(Assets, LoadsEachPathOnceAndCachesMisses) {
  auto a = assets.GetAsset<Clip>("Audio/SFX/Door/Open_01");
  EXPECT_EQ(a, assets.GetAsset<Clip>("Audio/SFX/Door/Open_01"));
  EXPECT_EQ(clipLoads, 1);
  EXPECT_EQ(assets.GetAsset<Clip>("Audio/SFX/Missing"), nullptr);
  EXPECT_EQ(assets.GetAsset<Clip>("Audio/SFX/Missing"), nullptr);
  // Two lookups but one error: the miss itself is remembered, so the second does not try the load
  // again.
  EXPECT_EQ(log.count(ink::LogLevel::Error), 1);
  // An asset of the wrong kind throws, unlike a missing one, which gives null.
  EXPECT_THROW(assets.GetAsset<Picture>("Audio/SFX/Door/Open_01"), InvalidCastError);
}

TEST_F(Assets, FolderListsAreInNameOrderAndCached) {
  const auto& clips = assets.GetAssets<Clip>("Audio/SFX/Door");
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name(), "Open_01");
  // The same address shows that the list is kept and returned by reference, not built again.
  EXPECT_EQ(&clips, &assets.GetAssets<Clip>("Audio/SFX/Door"));
  EXPECT_TRUE(assets.GetAssets<Picture>("Audio/SFX/Door").empty());  // another kind: its own entry
}

TEST_F(Assets, SpritesComeFromOneLoadOfTheirSheet) {
  EXPECT_NE(assets.GetSprite<Picture>("UI/Sheet/Collectables", "collectable_gear"), nullptr);
  EXPECT_EQ(assets.GetSprite<Picture>("UI/Sheet/Collectables", "collectable_none"), nullptr);
  EXPECT_THROW(assets.GetSprite<Picture>("UI/Sheet/Collectables", "not_a_picture"), InvalidCastError);
  // A hit, a miss and a wrong kind are all answered from the first load.
  EXPECT_EQ(sheetLoads, 1);
}

TEST_F(Assets, CreateAssetMakesADistinctCopyEachTime) {
  ink::GameObject* first = assets.CreateAsset("GamePlay/Thing");
  Marker* second = assets.CreateAsset<Marker>("GamePlay/Thing");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, &second->gameObject());
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(assets.CreateAsset("GamePlay/Nothing"), nullptr);
}

}  // namespace
}  // namespace QEL::Core
