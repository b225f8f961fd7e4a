// Program variants: each set of #defines builds once; a variant that does not compile is named with its defines in
// the error, reported once and not tried again, while the other variants still build.
#include "engine/render_gl/gl_program_variants.hpp"
#include "gl_fixture.hpp"

namespace ink::test {
namespace {

using ProgramVariantsTest = GlSceneTest;

constexpr const char* kVertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
constexpr const char* kFragment = R"(#version 330 core
out vec4 o_color;
void main() {
#ifdef BROKEN
  o_color = notDeclaredAnywhere;
#else
  o_color = vec4(1.0);
#endif
}
)";

TEST_F(ProgramVariantsTest, ABrokenVariantIsNamedOnceAndTheOthersStillBuild) {
  frames(1);  // the window's context is current
  int located = 0;
  gl::ProgramVariants<int> variants("ink", kVertex, kFragment, [&](const gl::Program&) { return ++located; });
  std::string error;
  const auto* plain = variants.get("", error);
  ASSERT_NE(plain, nullptr) << error;
  EXPECT_EQ(variants.get("", error), plain);
  EXPECT_EQ(located, 1) << "a variant was built twice";

  EXPECT_EQ(variants.get("#define BROKEN\n#define EXTRA\n", error), nullptr);
  EXPECT_NE(error.find("ink [BROKEN EXTRA] (fragment stage): "), std::string::npos) << error;
  EXPECT_NE(error.find("notDeclaredAnywhere"), std::string::npos) << error;
  error.clear();
  EXPECT_EQ(variants.get("#define BROKEN\n#define EXTRA\n", error), nullptr);
  EXPECT_TRUE(error.empty()) << "reported again: " << error;

  EXPECT_NE(variants.get("#define EXTRA\n", error), nullptr) << error;
  EXPECT_EQ(variants.size(), 3u);
}

TEST(WithDefines, GoAfterTheVersionLine) {
  EXPECT_EQ(gl::withDefines("#version 330 core\nvoid main() {}\n", "#define A\n"),
      "#version 330 core\n#define A\nvoid main() {}\n");
  EXPECT_EQ(gl::compactDefines("#define A\n#define B 2\n"), "A B 2");
}

}  // namespace
}  // namespace ink::test
