/*
 * Checks the list helpers and the integer parser. Shuffles and random picks draw on the engine's
 * random state, so those tests use the engine fixture, while the parser needs none.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/core/qel_extensions.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::Core {
namespace {

using Extensions = ink::test::EngineTest;

TEST_F(Extensions, ShuffleKeepsTheElementsAndLeavesShortListsAlone) {
  std::vector<int> empty, one{5}, many{1, 2, 3, 4, 5, 6, 7, 8};
  QELExtensions::Shuffle(empty);
  QELExtensions::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{5});
  std::vector<int> shuffled = many;
  QELExtensions::Shuffle(shuffled);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), many.begin()));
}

TEST_F(Extensions, ShuffleRepeatsInASeededRun) {
  auto run = [this] {
    // The old engine is destroyed before the new one is made, so the two never exist together and
    // each run starts from the same configuration.
    engine.reset();
    engine = std::make_unique<ink::Engine>(config());
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QELExtensions::Shuffle(v);
    // A second shuffle also compares how the random sequence goes on, not just its first draws.
    QELExtensions::Shuffle(v);
    return v;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(Extensions, RandomPicksFailOnEmptyListsWithTheirMessages) {
  std::vector<int> empty;
  try {
    QELExtensions::RandomItem(empty);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
  }
  try {
    QELExtensions::RemoveRandom(empty);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
  }
  std::vector<std::string> one{"only"};
  // With a single element the random pick has only one possible result. RandomItem leaves it in
  // the list and RemoveRandom takes it out.
  EXPECT_EQ(QELExtensions::RandomItem(one), "only");
  EXPECT_EQ(QELExtensions::RemoveRandom(one), "only");
  EXPECT_TRUE(one.empty());
}

TEST(ParseInt, ReadsDigitsWithoutSignOrChecks) {
  EXPECT_EQ(QELExtensions::ParseInt("0042"), 42);
  EXPECT_EQ(QELExtensions::ParseInt(""), 0);
  EXPECT_EQ(QELExtensions::ParseInt("7"), 7);
  // 4294967297 is 2^32 + 1, so 1 is left after the wrap.
  EXPECT_EQ(QELExtensions::ParseInt("4294967297"), 1);  // wraps like unchecked 32-bit arithmetic, never traps
}

}  // namespace
}  // namespace QEL::Core
