#pragma once
// The behaviour of the first scene: builds the process-wide services in their fixed order, hangs them on the hub,
// then switches to the main menu. It runs again after every return to the main menu.
#include "framework/core/qel_behaviour.hpp"

class GameManager;

namespace QEL::Core {

class InitializeGame : public QELBehaviour {
 public:
  // Whether the boot may show the splash screen at all.
  bool m_ShowSpashScreen = true;

  void Init() override;
  void InitOnComplete() override;
  void OnDisposed() override;
  static void Initialize();

  template <class F>
  static void reflect(F& f) {
    f.field("m_ShowSpashScreen", &InitializeGame::m_ShowSpashScreen);
  }

 private:
  void ShowFirstScreen() const;

  GameManager* m_GameManager = nullptr;
};

}  // namespace QEL::Core
