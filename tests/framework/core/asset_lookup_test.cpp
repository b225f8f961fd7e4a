// The catalogue's content groups name what the game's content holds: each entry loads by its path.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_module.hpp"
#include "engine/resources/resources.hpp"
#include "framework/core/asset_lookup.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::Lookup {
namespace {

// Loads real content through the path constants of the lookup catalogue. The config override
// points the engine at the content folder in the source tree, which must be there when the test
// runs. The test then installs the audio and render modules before it loads clips and a material
// by path.
class ContentLookup : public ink::test::EngineTest {
 protected:
  ink::EngineConfig config() override {
    ink::EngineConfig c = EngineTest::config();
    c.contentRoot = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
    return c;
  }
};

TEST_F(ContentLookup, ClipsMaterialsAndShadersAreListedByTheirPaths) {
  ink::installAudioModule(*engine);
  ink::installRenderModule(*engine);
  ink::Resources& store = engine->resources();
  for (std::string_view clip : {AssetLookup::Audio::SFX_SFX_LIGHTS_FLICKER_LOOP_03,
                                AssetLookup::Audio::SOUNDS_EFFECTS_INK_SQUIRT, AssetLookup::Audio::SFX_SFX_HUD_WHOOSH_01})
    EXPECT_NE(store.load<ink::AudioClip>(clip), nullptr) << clip;
  auto wall = store.load<ink::Material>(AssetLookup::Materials::PLACEHOLDER_PLACEHOLDER_WALL);
  ASSERT_NE(wall, nullptr);
  // The material's shader is held as a name, which has to match the catalogue's constant exactly.
  EXPECT_EQ(wall->shader, AssetLookup::Shaders::STANDARD);
  // The constant's name flattens the path to capitals and underscores; its value keeps the folders
  // and the case and has no file extension.
  EXPECT_EQ(AssetLookup::Audio::SFX_SFX_LIGHTS_FLICKER_LOOP_03, "Audio/SFX/SFX_Lights_Flicker_Loop_03");
}

}  // namespace
}  // namespace QEL::Lookup
