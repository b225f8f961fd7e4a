#pragma once
// A behaviour that writes each lifecycle call to the test journal.
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

class Recorder : public Behaviour {
 public:
  // Set before adding a recorder: awake already writes under the label.
  static inline std::string nextLabel = "r";
  std::string label = nextLabel;
  std::function<void(Recorder&)> onUpdate;  // extra work inside update, for re-entrancy cases
  std::function<void(Recorder&)> onAwake;

  void awake() override {
    note("awake");
    if (onAwake) onAwake(*this);
  }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override {
    note("update");
    if (onUpdate) onUpdate(*this);
  }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  void note(const char* hook) { journal().push_back(label + "." + hook); }
};

// A behaviour without per-frame hooks: the world must never call it per frame.
class Quiet : public Behaviour {};

}  // namespace ink::test
