#pragma once
// Lets a gameplay scene be started directly (`inktide --scene ChapterOne`): when the boot has not run in this
// process it copies the boot scene's visual-controls root and builds the services itself. Either way the scene's
// own audio listener is the one used, and this behaviour goes away at once.
#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"

namespace ink {
class GameObject;
}

class EditorScenePlay : public QEL::Core::QELBehaviour {
 public:
  // The boot scene's "UIVisualControls" root with its "UICamera", stored as a template.
  static constexpr const char* kVisualControlsPath = "ui/UIVisualControls";

  // Authoring references only; nothing reads them.
  ink::Ref<ink::GameObject> UIVisuals;
  ink::Ref<ink::GameObject> GameInitializer;

  void Init() override;

  template <class F>
  static void reflect(F& f) {
    f.field("UIVisuals", &EditorScenePlay::UIVisuals);
    f.field("GameInitializer", &EditorScenePlay::GameInitializer);
  }

 private:
  static void CopyVisualControls();
};
