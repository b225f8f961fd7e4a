#pragma once
// The behaviour of the "Reset" scene, the way back to the main menu: tears down every persistent object (the UI
// with all its screens, the audio with all its voices, the service clients), disposes the hub's services and boots
// the game again by loading "InitializeGame", which then goes straight to the title screen.
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/routine/routine.hpp"
#include "framework/core/qel_behaviour.hpp"

namespace ink {
class AsyncOperation;
class GameObject;
}  // namespace ink

class GameReset : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* kBootScene = "InitializeGame";

  template <class F>
  static void reflect(F&) {}

  void Init() override;
  void InitOnComplete() override;
  void OnDisposed() override;

 private:
  void CollectSceneObjects();
  ink::Routine LoadBootScene();

  std::vector<ink::Ref<ink::GameObject>> m_SceneObjects;
  std::shared_ptr<ink::AsyncOperation> m_Async;
};
