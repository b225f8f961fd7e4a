/*
 * Forwards typed reads and writes to the engine's preference store, which is looked up on each
 * call. The argument's type picks the Save overload and with it the stored kind.
 */
#include "framework/data/preferences_manager.hpp"

#include "engine/app/engine.hpp"
#include "engine/io/preference_store.hpp"

namespace QEL::Data {

namespace {
ink::PreferenceStore& store() { return ink::Engine::current().prefs(); }
}  // namespace

void PreferencesManager::Save(std::string_view key, float value) {
  store().setFloat(key, value);
  store().save();
}
void PreferencesManager::Save(std::string_view key, int value) {
  store().setInt(key, value);
  store().save();
}
void PreferencesManager::Save(std::string_view key, std::string_view value) {
  store().setString(key, value);
  store().save();
}

float PreferencesManager::GetFloat(std::string_view key) {
  // The literal must be a float: a plain 0 would pick the int overload and store the wrong kind.
  if (!store().hasKey(key)) Save(key, 0.0f);
  return store().getFloat(key);
}
int PreferencesManager::GetInt(std::string_view key) {
  if (!store().hasKey(key)) Save(key, 0);
  return store().getInt(key);
}
std::string PreferencesManager::GetString(std::string_view key) {
  if (!store().hasKey(key)) Save(key, std::string_view{});
  return store().getString(key);
}
// The key check comes first, so a missing key is false without reading it. Stored 1 gives true; 0
// and -1 give false.
bool PreferencesManager::GetBool(std::string_view key) { return store().hasKey(key) && store().getInt(key) > 0; }
bool PreferencesManager::HasKey(std::string_view key) { return store().hasKey(key); }

}  // namespace QEL::Data
