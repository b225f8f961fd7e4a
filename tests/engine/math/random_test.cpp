/*
 * Checks the random generator from its raw bits up to points on a sphere. Float ranges include
 * both ends while integer ranges leave out the maximum. The same seed must repeat the same
 * sequence across mixed kinds of draw, which is also why the statistical checks here give the same
 * outcome on each run. Clock seeds are tested both in seeded runs, where they come from the
 * generator, and outside them, where they must leave it untouched.
 */
#include "engine/math/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace ink {
namespace {

// Seeds whose first draw has all 24 used bits clear / set, found by an exhaustive search.
constexpr uint64_t kSeedFirstDrawZero = 13499278;
constexpr uint64_t kSeedFirstDrawOne = 24117566;

TEST(RandomTest, UnitMappingReachesBothEnds) {
  EXPECT_EQ(Random::unitFromBits(0u), 0.0f);
  EXPECT_EQ(Random::unitFromBits(0xFFu), 0.0f);  // the low bits are not used
  EXPECT_EQ(Random::unitFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_EQ(Random::unitFromBits(0xFFFFFF00u), 1.0f);
  // Only the top 24 bits count. Here they are 0xFFFFFE, one step below the full value, and must
  // not round up to 1.
  EXPECT_LT(Random::unitFromBits(0xFFFFFEFFu), 1.0f);
  EXPECT_GT(Random::unitFromBits(0x100u), 0.0f);
}

TEST(RandomTest, FloatRangeReturnsExactlyMinAndMax) {
  // The two seeds fit the generator's present algorithm and seeding; a change to either means
  // searching for new ones.
  Random low(kSeedFirstDrawZero);
  EXPECT_EQ(low.range(2.5f, 7.0f), 2.5f);
  Random high(kSeedFirstDrawOne);
  EXPECT_EQ(high.range(2.5f, 7.0f), 7.0f);
  Random one(kSeedFirstDrawOne);
  EXPECT_EQ(one.value(), 1.0f);
  Random reversed(kSeedFirstDrawOne);
  // A reversed float range runs backwards, so the highest draw gives the second argument even
  // though it is the smaller.
  EXPECT_EQ(reversed.range(3.0f, -1.0f), -1.0f);
}

TEST(RandomTest, FloatRangeStaysInside) {
  Random random(7);
  for (int i = 0; i < 10000; ++i) {
    const float v = random.range(-0.1f, 0.3f);
    ASSERT_GE(v, -0.1f);
    ASSERT_LE(v, 0.3f);
  }
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversTheRest) {
  Random random(11);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // The span from INT_MIN to INT_MAX does not fit in an int, so computing it in signed arithmetic
  // would overflow.
  for (int i = 0; i < 1000; ++i) ASSERT_NE(random.range(INT_MIN, INT_MAX), INT_MAX);
}

// Unlike the float version, an integer range with max at or below min does not run backwards but
// returns min.
TEST(RandomTest, IntRangeWithEmptySpanReturnsMin) {
  Random random(3);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 2), 5);
  EXPECT_EQ(random.range(0, 1), 0);
}

// Mixes unit floats, an integer and a sphere point, so that a difference in any of these kinds of
// draw shows up in the comparison. It advances the generator it is given.
std::vector<float> draws(Random& random) {
  std::vector<float> out;
  for (int i = 0; i < 8; ++i) out.push_back(random.value());
  out.push_back(static_cast<float>(random.range(0, 1000)));
  const glm::vec3 p = random.onUnitSphere();
  out.insert(out.end(), {p.x, p.y, p.z});
  return out;
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  const auto first = draws(a);
  EXPECT_EQ(first, draws(b));
  EXPECT_NE(first, draws(c));
  // By now a is well into its sequence; seeding must discard that state completely.
  a.seed(42);
  EXPECT_EQ(first, draws(a));
}

TEST(RandomTest, SeedsDifferingOnlyInHighWordDiffer) {
  // The low 32 bits of both seeds are equal, so a seed cut down to 32 bits would make the two
  // sequences the same.
  Random a(1), b(1 + (uint64_t{1} << 32));
  EXPECT_NE(a.next(), b.next());
}

TEST(RandomTest, ClockSeedFollowsTheGeneratorOnlyInSeededRuns) {
  Random a(99), b(99);
  a.setSeededRun(true);
  b.setSeededRun(true);
  EXPECT_EQ(a.clockSeed(), b.clockSeed());
  EXPECT_EQ(a.next(), b.next());  // both generators advanced alike

  Random c(99), d(99);
  const uint64_t first = c.clockSeed();
  EXPECT_NE(first, c.clockSeed());
  EXPECT_NE(first, d.clockSeed());
  // c made two clock seeds and d only one, yet both generators still stand at the same place.
  EXPECT_EQ(c.next(), d.next());  // an unseeded clock seed draws nothing from the generator
}

TEST(RandomTest, DiscAndBallPointsAreInside) {
  Random random(5);
  for (int i = 0; i < 1000; ++i) {
    const glm::vec2 c = random.insideUnitCircle();
    ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
    const glm::vec3 s = random.insideUnitSphere();
    ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
    const glm::vec3 u = random.onUnitSphere();
    ASSERT_NEAR(std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z), 1.0f, 1e-5f);
  }
}

TEST(RandomTest, UnitSphereDirectionsAreSpreadEvenly) {
  Random random(8);
  glm::vec3 sum(0.0f);
  int upperHalf = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    const glm::vec3 u = random.onUnitSphere();
    sum += u;
    upperHalf += u.y > 0.0f;
  }
  // The mean of 4000 evenly spread unit vectors has a length of around 1/sqrt(4000), or 0.016, so
  // 0.05 leaves room for chance but not for a bias.
  EXPECT_LT(std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z) / n, 0.05f);
  EXPECT_NEAR(upperHalf, n / 2, n / 20);
}

}  // namespace
}  // namespace ink
