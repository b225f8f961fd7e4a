#pragma once
// The game's access to the preference store: every write is flushed at once; reading a missing key first stores the
// kind's empty value.
#include <string>
#include <string_view>

namespace QEL::Data {

struct PreferencesManager {
  static void Save(std::string_view key, float value);
  static void Save(std::string_view key, int value);
  static void Save(std::string_view key, std::string_view value);
  static float GetFloat(std::string_view key);
  static int GetInt(std::string_view key);
  static std::string GetString(std::string_view key);
  // True when the key exists and its int value is above 0; a missing key is not created.
  static bool GetBool(std::string_view key);
  static bool HasKey(std::string_view key);
};

}  // namespace QEL::Data
