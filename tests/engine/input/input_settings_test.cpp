/*
 * Checks how the axis file becomes settings: bad entries are logged and dropped one by one, a
 * missing file yields empty settings, and the shipped file loads without a message. A LogCapture
 * is set up before each load so that it sees what the load reports.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/input/input_settings.hpp"
#include "engine/log/log.hpp"

namespace ink::test {
namespace {

TEST(InputSettings, BadEntriesAreReportedAndLeftOutTheRestIsKept) {
  LogCapture log;
  // The misspelt field name is part of the test and must stay as it is.
  const auto doc = nlohmann::json::parse(R"({
    "axes": [
      {"name": "Horizontal", "positive": "right", "negative": "left"},
      {"name": "Bad key", "positive": "hyper"},
      {"name": "Bad type", "type": "wheel"},
      {"name": "Bad field", "sensitivty": 2},
      {"name": "Bad dead zone", "type": "gamepad", "dead": 1.5},
      {"name": "Look", "type": "gamepad", "axis": "right y", "invert": true}
    ],
    "gamepadKeys": {"start": "escape", "paddle": "e"}
  })");
  const InputSettings s = parseInputSettings(doc, "InputAxes.json");
  // Kept entries close up: s.axes[1] is Look, the sixth in the file. The messages count by place
  // in the file, so there axes[1] is the entry with the bad key.
  ASSERT_EQ(s.axes.size(), 2u);
  EXPECT_EQ(s.axes[0].positive, Key::RightArrow);
  EXPECT_EQ(s.axes[1].gamepadAxis, GamepadAxis::RightY);
  EXPECT_TRUE(s.axes[1].invert);
  EXPECT_EQ(s.axes[1].sensitivity, 1.0f);  // analog axes default to an unscaled value
  ASSERT_EQ(s.gamepadKeys.size(), 1u);
  EXPECT_EQ(s.gamepadKeys[0], std::make_pair(gamepadButtonKey(GamepadButton::Start), Key::Escape));
  EXPECT_TRUE(log.contains("InputAxes.json: axes[1]: positive: unknown key 'hyper'"));
  EXPECT_TRUE(log.contains("InputAxes.json: axes[2]: type:"));
  EXPECT_TRUE(log.contains("InputAxes.json: axes[3]: unknown field 'sensitivty'"));
  EXPECT_TRUE(log.contains("InputAxes.json: axes[4]: dead:"));
  EXPECT_TRUE(log.contains("gamepadKeys: cannot map 'paddle'"));
  // Four bad axes and one bad gamepad button, one error for each.
  EXPECT_EQ(log.count(LogLevel::Error), 5);
}

TEST(InputSettings, MissingFileGivesNoAxesWithAWarning) {
  LogCapture log;
  // A missing file is a warning, not an error, and the caller still gets settings it can use.
  EXPECT_TRUE(loadInputSettings("/nonexistent/InputAxes.json").axes.empty());
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST(InputSettings, ShippedAxesLoadCleanly) {
  LogCapture log;
  const InputSettings s = loadInputSettings(std::string(INKTIDE_SOURCE_DIR) + "/content/ProjectSettings/InputAxes.json");
  EXPECT_EQ(log.entries().size(), 0u);
  // Presence alone is checked, so the shipped file may gain axes or list a name twice without
  // breaking this.
  std::vector<std::string> names;
  for (const AxisConfig& a : s.axes) names.push_back(a.name);
  for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Jump", "Submit", "Cancel"})
    EXPECT_THAT(names, ::testing::Contains(name));
}

}  // namespace
}  // namespace ink::test
