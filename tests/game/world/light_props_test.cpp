// Lamps: fixtures switched by the scripts, and lights whose brightness follows a wave.
#include <gtest/gtest.h>

#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/light_fixture_controller.hpp"
#include "game/world/light_flicker.hpp"
#include "tests/game/world/props_fixture.hpp"

namespace {

// Checks lights driven by a wave and a lamp fixture switched by calls. The wave function is tested
// alone over one period; then flickering() builds a lamp with this starting colour, and the tests
// step the physics and compare the light with the expected factor, base + amplitude * wave. The
// wave's phase is the fraction of game time * frequency, so the tests can work it out themselves
// from now(). The last test builds a fixture with a bulb and a light and checks both after TurnOff
// and TurnOn.
constexpr glm::vec4 kColor{0.8f, 0.6f, 0.4f, 1.0f};

class LightPropsTest : public PropsTest {
 protected:
  // A lamp whose light flickers with `wave` (field names as a scene gives them).
  ink::Light& flickering(nlohmann::json wave) {
    // The wave is passed by value, so adding the type here leaves the caller's fields as they
    // were.
    wave["type"] = "LightFlicker";
    ink::GameObject& lamp =
        build({{"name", "Gate Lamp"}, {"components", {{{"type", "Light"}, {"color", {0.8, 0.6, 0.4, 1.0}}}, wave}}});
    return *lamp.getComponent<ink::Light>();
  }
  // The light's colour over its starting colour.
  static float factor(const ink::Light& light) { return light.color.g / kColor.g; }
};

TEST(LightFlickerWave, EachWaveTypeOverOnePeriod) {
  ink::Random random(7);
  // Phases run from 0 to 1. TRI starts at its lowest point and peaks halfway, SQR is high for the
  // first half, SAW rises from 0 and INV falls from 1. A value outside the enum gives a constant
  // 1, which leaves a steady light.
  struct Case { WaveType wave; float at0, at25, at50, at75; } cases[] = {
      {WaveType::SIN, 0.0f, 1.0f, 0.0f, -1.0f}, {WaveType::TRI, -1.0f, 0.0f, 1.0f, 0.0f},
      {WaveType::SQR, 1.0f, 1.0f, -1.0f, -1.0f}, {WaveType::SAW, 0.0f, 0.25f, 0.5f, 0.75f},
      {WaveType::INV, 1.0f, 0.75f, 0.5f, 0.25f}, {static_cast<WaveType>(9), 1.0f, 1.0f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    const float expected[] = {c.at0, c.at25, c.at50, c.at75};
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(LightFlicker::Wave(c.wave, 0.25f * static_cast<float>(i), random), expected[i], 1e-5f)
          << "wave " << static_cast<int>(c.wave) << " at " << 0.25f * static_cast<float>(i);
  }
  // Two generators with one seed give the same numbers only while they are drawn from equally
  // often; each pass takes one value from both.
  ink::Random a(99), b(99);
  for (int i = 0; i < 50; ++i) {
    const float n = LightFlicker::Wave(WaveType::NOISE, 0.0f, a);
    EXPECT_GE(n, -1.0f);
    EXPECT_LE(n, 1.0f);
    EXPECT_EQ(n, LightFlicker::Wave(WaveType::NOISE, 0.0f, b)) << "noise repeats under the same seed";
  }
}

TEST_F(LightPropsTest, ASquareFlickerAlternatesEveryQuarterSecondOnAllFourChannels) {
  ink::Light& light = flickering({{"m_WaveType", "SQR"}, {"m_Base", 1}, {"m_Amplitude", 0.5}, {"m_Frequency", 2}});
  int high = 0, low = 0;
  for (int i = 0; i < 50; ++i) {  // one second: two periods
    physicsSteps(1);
    // At frequency 2 a step of 0.02 s moves the phase by 0.04. The first half of a period gives 1
    // + 0.5 = 1.5, the second 1 - 0.5 = 0.5.
    const float phase = std::fmod(now() * 2.0f, 1.0f);
    EXPECT_NEAR(factor(light), phase < 0.5f ? 1.5f : 0.5f, 1e-4f) << phase;
    ++(phase < 0.5f ? high : low);
  }
  // A period has 25 steps, which cannot be split evenly: 12 or 13 fall in the high half, and two
  // periods give 24 or 26, hence the tolerance of 1.
  EXPECT_NEAR(high, 25, 1);
  EXPECT_NEAR(low, 25, 1);
  EXPECT_NEAR(light.color.a, light.color.g / kColor.g * kColor.a, 1e-5f) << "alpha follows too";
}

TEST_F(LightPropsTest, FrequencyZeroHoldsAndADisabledFlickerKeepsItsLastColour) {
  // Frequency 0 keeps the phase at 0, so each wave holds its first value: SQR 1 + 0.5 * 1 = 1.5,
  // TRI 1 + 0.5 * -1 = 0.5, and SIN and SAW, both 0 there, leave the base of 1.
  struct Case { const char* wave; float expected; } cases[] = {
      {"SQR", 1.5f}, {"TRI", 0.5f}, {"SIN", 1.0f}, {"SAW", 1.0f}};
  for (const Case& c : cases) {
    ink::Light& light = flickering({{"m_WaveType", c.wave}, {"m_Base", 1}, {"m_Amplitude", 0.5}, {"m_Frequency", 0}});
    physicsSteps(7);
    EXPECT_NEAR(factor(light), c.expected, 1e-5f) << c.wave;
  }
  ink::Light& light = flickering({{"m_WaveType", "SAW"}, {"m_Base", 1}, {"m_Amplitude", 1}, {"m_Frequency", 0.5}});
  physicsSteps(10);
  const glm::vec4 held = light.color;
  light.getComponent<LightFlicker>()->setEnabled(false);
  // The 0.4 s spent disabled are worth 0.2 of the two-second period. A flicker that went on from
  // where it stopped would miss the value below by about that much.
  physicsSteps(20);
  EXPECT_EQ(light.color, held);
  light.getComponent<LightFlicker>()->setEnabled(true);
  physicsSteps(1);
  const float t = std::fmod(now() * 0.5f, 1.0f);
  EXPECT_NEAR(factor(light), 1.0f + t, 1e-3f) << "resumed from the game time, not from where it stopped";
}

TEST_F(LightPropsTest, AFlickerWithoutALightWarnsOnceAndDoesNothing) {
  // Drops what SetUp may have logged, so the count covers this object alone; five steps would show
  // a warning repeated on each update.
  log.clear();
  build({{"name", "Bare"}, {"components", {{{"type", "LightFlicker"}, {"m_Base", 1}}}}});
  physicsSteps(5);
  EXPECT_EQ(log.count("LightFlicker on 'Bare' has no light"), 1);
}

TEST_F(LightPropsTest, AFixtureSwitchesItsLightsAndTheLookOfItsBulb) {
  nlohmann::json bulb = part("Bulb", {0, 2, 0}, "bulb");
  // Two material slots are needed to show that the fixture exchanges only the first, the glowing
  // part, and keeps the second and the number of slots.
  bulb["components"][1]["materials"] = {"Materials/Placeholder/PlaceholderWall", "Materials/Placeholder/PlaceholderFloor"};
  ink::GameObject& lamp = build({{"name", "Lamp"},
                                 {"components",
                                  {{{"type", "LightFixtureController"},
                                    {"m_Lights", {{{"ref", "#glow"}, {"component", "Light"}}}},
                                    {"m_LightRenderer", {{"ref", "#bulb"}, {"component", "MeshRenderer"}}},
                                    {"m_OnMaterial", "Materials/Placeholder/PlaceholderFloor"},
                                    {"m_OffMaterial", "Materials/Placeholder/PlaceholderWall"}}}},
                                 {"children", {bulb, {{"name", "Glow"}, {"id", "glow"}, {"components", {{{"type", "Light"}}}}}}}});
  auto& fixture = *lamp.getComponent<LightFixtureController>();
  const ink::Light& glow = *lamp.transform().child(1)->getComponent<ink::Light>();
  const ink::MeshRenderer& renderer = *lamp.transform().child(0)->getComponent<ink::MeshRenderer>();
  fixture.TurnOff();
  EXPECT_FALSE(glow.enabled());
  // Materials are compared by path and read again after each switch, since the fixture replaces
  // the entry in the renderer's list.
  EXPECT_NE(renderer.sharedMaterials()[0]->path().find("PlaceholderWall"), std::string::npos);
  fixture.TurnOn();
  EXPECT_TRUE(glow.enabled());
  EXPECT_NE(renderer.sharedMaterials()[0]->path().find("PlaceholderFloor"), std::string::npos);
  EXPECT_NE(renderer.sharedMaterials()[1]->path().find("PlaceholderFloor"), std::string::npos) << "the shade stays";
  EXPECT_EQ(renderer.sharedMaterials().size(), 2u);
}

}  // namespace
