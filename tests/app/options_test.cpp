/*
 * Feeds command lines to parseOptions and checks the outcome together with the fields it fills or
 * the text it prints. The parse helper supplies the program name and a mutable argv. Output is
 * captured around the calls that are expected to print.
 */
#include <gmock/gmock.h>

#include "app/options.hpp"

namespace inktide {
namespace {

ParseOutcome parse(std::vector<std::string> args, Options& out) {
  args.insert(args.begin(), "inktide");
  std::vector<char*> argv;
  // The pointers aim into the strings of args, so they are taken only after the insert, which may
  // move them.
  for (auto& a : args) argv.push_back(a.data());
  return parseOptions(static_cast<int>(argv.size()), argv.data(), out);
}

TEST(Options, ReadsTheHeadlessRunnerFlags) {
  Options o;
  ASSERT_EQ(parse({"--headless", "--scene", "ChapterOne", "--frames", "30", "--seed", "7", "--resolution", "640x360"}, o),
            ParseOutcome::Run);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "ChapterOne");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 360);
}

TEST(Options, RejectsWhatItDoesNotKnow) {
  // An unknown flag, a stray word, a negative and a non-numeric count, a size without a height,
  // one with zero width, and a flag lacking its value.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"stray"}, {"--frames", "-3"}, {"--frames", "many"}, {"--resolution", "640"},
      {"--resolution", "0x10"}, {"--scene"}};
  for (const auto& args : bad) {
    Options o;
    testing::internal::CaptureStderr();
    EXPECT_EQ(parse(args, o), ParseOutcome::Usage) << args[0];
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Usage")) << args[0];
  }
}

TEST(Options, HelpAndVersionExitCleanly) {
  Options o;
  testing::internal::CaptureStdout();
  EXPECT_EQ(parse({"--version"}, o), ParseOutcome::ExitOk);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("inktide 1.2.0"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(parse({"--help"}, o), ParseOutcome::ExitOk);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("--headless"));
}

}  // namespace
}  // namespace inktide
