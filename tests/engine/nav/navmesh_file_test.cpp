// Stored meshes: taken when they fit the scene, baked again (with one warning or one error) when they do not.
#include <functional>

#include "engine/nav/navmesh_file.hpp"
#include "tests/engine/nav/nav_fixture.hpp"

namespace ink::test {
namespace {

// The level is a floor split by a wall with a 2 m doorway in the middle. A path from one side to
// the other therefore shows that the mesh in use, stored or baked, really fits this level.
class NavFileTest : public NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    floor();
    wallWithDoor(0.0f, 10.0f, 2.0f);
  }
  // The file navbake would write for the level as it stands.
  std::vector<uint8_t> storedFile() {
    NavSurface& probe = GameObject::create("Probe").addComponent<NavSurface>();
    std::vector<uint8_t> file = probe.bakeForStorage().file;
    // The probe goes away again, so that the surface under test is the only one left in the scene.
    destroy(probe.gameObject());
    return file;
  }
  // Writes to the path where the surface of the untitled scene looks for its mesh. It has to be
  // called before bake(), which does the looking.
  void store(const std::vector<uint8_t>& bytes) {
    writeContent("Levels/Untitled.navmesh", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
};

TEST_F(NavFileTest, AFittingFileIsTakenAsItIs) {
  store(storedFile());
  NavSurface& s = bake();
  EXPECT_EQ(s.source(), NavSurface::Source::File);
  ASSERT_NE(s.mesh(), nullptr);
  EXPECT_GT(s.mesh()->polygonCount(), 0);
  EXPECT_TRUE(log.contains("Navigation: Untitled: " + std::to_string(s.mesh()->polygonCount()) + " polygons (file)"));
  // Taking the file must be silent: a warning here would mean that it was judged stale or damaged.
  EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0);
  EXPECT_TRUE(connected({0, 0, -4}, {0, 0, 4}));
}

// Two separate bakes must agree byte for byte, so nothing that changes between runs, such as a
// time or an address, may get into the file.
TEST_F(NavFileTest, TheFileIsTheSameEachTime) { EXPECT_EQ(storedFile(), storedFile()); }

struct DamageCase {
  const char* what;
  // The damage is done to the raw bytes after a proper bake, so each case differs from a fitting
  // file in one respect only.
  std::function<void(std::vector<uint8_t>&)> damage;
  LogLevel level;
  const char* says;
};
class NavFileDamageTest : public NavFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(NavFileDamageTest, IsReportedOnceAndTheMeshBakedInstead) {
  std::vector<uint8_t> bytes = storedFile();
  GetParam().damage(bytes);
  store(bytes);
  // Drops what was logged while the stored file was being made, so that the counts below cover
  // only the load.
  log.clear();
  NavSurface& s = bake();
  EXPECT_EQ(s.source(), NavSurface::Source::Baked) << GetParam().what;
  ASSERT_NE(s.mesh(), nullptr);
  EXPECT_TRUE(connected({0, 0, -4}, {0, 0, 4}));
  EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 1) << GetParam().what;
  // Together with the total of one above, this also rules out a message at the other level.
  EXPECT_EQ(log.count(GetParam().level), 1) << GetParam().what;
  EXPECT_TRUE(log.contains(std::string("Navigation: Untitled: Levels/Untitled.navmesh is ") + GetParam().says))
      << GetParam().what;
  EXPECT_TRUE(log.contains("polygons (baked in"));
}

// Damaged files are errors, while intact files that no longer fit are only warnings. The last two
// cases alter single bytes at 8 and 16, and must be reported as a wrong version and a changed
// scene, not as a bad checksum.
INSTANTIATE_TEST_SUITE_P(
    Files, NavFileDamageTest,
    ::testing::Values(
        DamageCase{"not a mesh file", [](auto& b) { b[0] = 'X'; }, LogLevel::Error,
                   "corrupt (it is not a navigation mesh file)"},
        DamageCase{"truncated", [](auto& b) { b.resize(b.size() - 17); }, LogLevel::Error, "corrupt (it is truncated)"},
        DamageCase{"cut inside its header", [](auto& b) { b.resize(20); }, LogLevel::Error, "corrupt (it is truncated)"},
        DamageCase{"a flipped bit", [](auto& b) { b[b.size() / 2] ^= 0x10; }, LogLevel::Error,
                   "corrupt (its checksum does not match its contents)"},
        DamageCase{"another format version", [](auto& b) { b[8] = 7; }, LogLevel::Warning,
                   "out of date (it has format version 7, this build reads version 1)"},
        DamageCase{"baked from another level",
                   [](auto& b) { b[16] ^= 0xff; },  // the input hash
                   LogLevel::Warning, "out of date (the scene or the settings changed)"}));

TEST_F(NavFileTest, NoFileIsAWarningAndABake) {
  NavSurface& s = bake();
  EXPECT_EQ(s.source(), NavSurface::Source::Baked);
  // A missing file is no error, since the mesh can still be baked from the scene.
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.contains("Navigation: Untitled: no baked mesh at Levels/Untitled.navmesh; baking at load"));
}

TEST_F(NavFileTest, MovingAWallMakesTheFileStale) {
  store(storedFile());
  // Moved only after the file was stored, from (-5.5, 1.5, 0), so the file describes the earlier
  // level and its recorded input no longer matches.
  GameObject::find("Wall West")->transform().setPosition({-5, 1.5f, 1.0f});
  NavSurface& s = bake();
  EXPECT_EQ(s.source(), NavSurface::Source::Baked);
  EXPECT_TRUE(log.contains("is out of date (the scene or the settings changed)"));
}

}  // namespace
}  // namespace ink::test
