// Until the scripted player exists, --autoplay says so and stops, rather than running for ever doing nothing.
#include <gtest/gtest.h>

#include "app/options.hpp"
#include "app/runner.hpp"

namespace inktide {
namespace {

TEST(Autoplay, SaysItIsNotAvailableYetAndExitsWithTwo) {
  Options options;
  options.headless = true;
  options.autoplay = true;
  testing::internal::CaptureStderr();
  EXPECT_EQ(run(options), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "inktide: --autoplay is not available yet\n");
}

}  // namespace
}  // namespace inktide
