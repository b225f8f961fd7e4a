#pragma once
// A small hidden window per test; skipped with the reason when no video driver starts at all.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/sdl_window.hpp"

namespace ink::test {

inline constexpr int kWidth = 160, kHeight = 90;

WindowSettings smallWindow();
// Sets `skip` when no video driver starts; otherwise opens the window (null with `error` on failure).
std::shared_ptr<SdlWindow> openSmallWindow(std::string& skip, std::string& error);

#define INK_OPEN_WINDOW_OR_SKIP(var)                                      \
  std::string var##Skip, var##Error;                                      \
  auto var = ::ink::test::openSmallWindow(var##Skip, var##Error);         \
  if (!var##Skip.empty()) GTEST_SKIP() << var##Skip;                      \
  ASSERT_TRUE(var) << var##Error

}  // namespace ink::test
