#pragma once
// Started directly (`inktide --scene MainMenu`), the main menu's backdrop would stay an empty screen: the title is
// put on it by the boot. When the boot has not run in this process, this runs it, and the boot brings the player
// back here with its first screen.
#include <string>

#include "framework/core/qel_behaviour.hpp"

class BootWhenStartedDirectly : public QEL::Core::QELBehaviour {
 public:
  std::string m_BootScene = "InitializeGameNoSplash";

  void Init() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_BootScene", &BootWhenStartedDirectly::m_BootScene);
  }
};
