/*
 * Seeds, validates and applies the display size and mode, and hands out the mode list and quality
 * names, both built on first request. InitializeResolution fills in missing keys, reads them back,
 * replaces an unusable size, applies the result and then looks up its index in the mode list.
 * setIsFullscreen changes the field and the stored flag but leaves the screen as it is, since the
 * mode is applied in InitializeResolution.
 */
#include "framework/data/player_settings.hpp"

#include "engine/app/engine.hpp"
#include "engine/display/display.hpp"
#include "engine/io/preference_store.hpp"
#include "engine/log/log.hpp"
#include "framework/data/preferences_manager.hpp"

namespace QEL::Data {

namespace {
ink::Display& display() { return ink::Engine::current().service<ink::Display>(); }
}  // namespace

void PlayerSettings::setIsFullscreen(bool fullscreen) {
  isFullscreen_ = fullscreen;
  // Written as 1 or 0 because PreferencesManager::GetBool reads an int above 0 as true.
  ink::Engine::current().prefs().setInt(FULLSCREEN, fullscreen ? 1 : 0);
}

const std::vector<ink::Resolution>& PlayerSettings::Resolutions() {
  // An empty list means "not fetched yet", so a display that reports no modes is asked again on
  // each call.
  if (resolutions_.empty()) resolutions_ = display().resolutions();
  return resolutions_;
}

const std::map<int, std::string>& PlayerSettings::Quality() {
  if (quality_.empty())
    quality_ = {{0, "Android-Low"}, {1, "Android-Medium"}, {2, "Android-High"},
                {3, "PC-Low"},      {4, "PC-Medium"},      {5, "PC-High"}};
  return quality_;
}

void PlayerSettings::InitializeResolution() {
  ink::PreferenceStore& store = ink::Engine::current().prefs();
  // Each key is checked by itself, so a store that holds only some of them keeps those values.
  if (!store.hasKey(FULLSCREEN)) {
    ink::log::info("Initializing Fullscreen");
    store.setInt(FULLSCREEN, 1);
  }
  // Read before setResolution below changes the mode; it seeds missing keys and is the last resort
  // when the mode list is empty.
  const ink::Resolution screen = display().currentResolution();
  if (!store.hasKey(RESOLUTION_WIDTH)) {
    ink::log::info("Initializing Resolution Width");
    PreferencesManager::Save(RESOLUTION_WIDTH, screen.width);
  }
  if (!store.hasKey(RESOLUTION_HEIGHT)) {
    ink::log::info("Initializing Resolution Height");
    PreferencesManager::Save(RESOLUTION_HEIGHT, screen.height);
  }
  isFullscreen_ = PreferencesManager::GetBool(FULLSCREEN);
  int width = PreferencesManager::GetInt(RESOLUTION_WIDTH);
  int height = PreferencesManager::GetInt(RESOLUTION_HEIGHT);
  // One bad number replaces both: a stored 0 x 1080 with 1280 x 720 as the first mode becomes 1280
  // x 720, not 1280 x 1080.
  if (width <= 0 || height <= 0) {
    // A size that is not a positive number (a damaged or hand-edited store) cannot be applied: use the first mode
    // the screen offers instead.
    const auto& modes = Resolutions();
    const ink::Resolution fallback = modes.empty() ? screen : modes.front();
    ink::log::warning("Stored resolution " + std::to_string(width) + " x " + std::to_string(height) +
                      " is not usable; using " + std::to_string(fallback.width) + " x " +
                      std::to_string(fallback.height));
    // Only the locals change. The store keeps the unusable numbers, so the next call falls back
    // again unless they are overwritten.
    width = fallback.width;
    height = fallback.height;
  }
  display().setResolution(width, height, isFullscreen_);
  const auto& modes = Resolutions();
  // The first mode with equal width and height wins: 1920 x 1080 in {1280 x 720, 1920 x 1080}
  // gives index 1. Without a match currentResolution keeps its earlier value.
  for (size_t i = 0; i < modes.size(); ++i)
    if (modes[i].width == width && modes[i].height == height) {
      currentResolution = static_cast<int>(i);
      break;
    }
  ink::log::info(std::string("Fullscreen: ") + (isFullscreen_ ? "True" : "False") + "\nResolution :" +
                 std::to_string(width) + " x " + std::to_string(height) +
                 "\nResolution Index: " + std::to_string(currentResolution) + AppliedForThisRun());
}

// What the stored settings say is not what is on the screen when the command line chose otherwise for this run.
std::string PlayerSettings::AppliedForThisRun() {
  const ink::Display::Pin& pin = display().pinned();
  // Either pin alone is enough to add the extra log line; with neither, the log ends at the
  // resolution index.
  if (!pin.size && !pin.mode) return {};
  return std::string("\nApplied for this run (command line): ") + (display().fullScreen() ? "full screen " : "windowed ") +
         std::to_string(display().width()) + " x " + std::to_string(display().height());
}

void PlayerSettings::OnDisposed() {
  // Emptying the list makes a later Resolutions() call fetch it anew. The quality names are
  // constant and can stay.
  resolutions_.clear();
  QELAbstractDisposable::OnDisposed();
}

}  // namespace QEL::Data
