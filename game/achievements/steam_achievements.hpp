#pragma once
// The Steam back-end of this build: not connected, so the manager drops every award made through it.
#include "framework/core/qel_behaviour.hpp"
#include "game/achievements/inert_achievements.hpp"

class SteamAchievements : public InertAchievements {
 public:
  bool IsInitialized() const { return _IsInitialized; }

 private:
  bool _IsInitialized = false;
};

// The scene face of the Steam client; this build has none.
class SteamManager : public QEL::Core::QELBehaviour {
 public:
  template <class F>
  static void reflect(F&) {}
};
