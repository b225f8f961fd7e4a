#pragma once
// The loading screen of layer "LOADER": an optional controls picture, then an opaque screen with an animated icon
// while the next scene loads in the background with its activation held back; the scene is let in only once the
// icon has faded out, so no frame of a half-built scene is ever seen. Hidden between loads and reused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/sprite.hpp"
#include "framework/core/qel_event.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/flow/generic_loader_data_vo.hpp"

namespace ink {
class AsyncOperation;
}

class GenericLoaderController : public QEL::UI::BaseUIController {
 public:
  static constexpr float kFrameSeconds = 0.1f;
  static constexpr float kIconFadeSeconds = 0.5f;
  static constexpr float kControlsFadeInDelay = 0.5f;
  static constexpr float kControlsFadeInSeconds = 0.5f;
  static constexpr float kControlsFadeOutDelay = 1.0f;
  static constexpr float kControlsFadeOutSeconds = 1.0f;
  // Where a held load stops until it may finish.
  static constexpr float kHeldProgress = 0.9f;

  QEL::Core::Event<GenericLoaderController> OnLoaded;

  ink::Ref<ink::ui::RectTransform> m_Visuals;
  ink::Ref<ink::ui::Image> m_Blocker;
  ink::Ref<ink::ui::Image> m_Loader;
  ink::Ref<ink::ui::Image> m_ControlsImage;
  std::vector<std::shared_ptr<ink::ui::Sprite>> m_LoaderSprites;

  // `data` is a GenericLoaderDataVO or none.
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  // A request while a load is still under way takes over from it: the earlier scene is never let in.
  void LoadScene(std::shared_ptr<GenericLoaderDataVO> data);
  void HideLoader();
  void OnDisposed() override;

  // The load in flight, for tests and tools; null between loads.
  const std::shared_ptr<ink::AsyncOperation>& PendingLoad() const { return m_Async; }

  template <class F>
  static void reflect(F& f) {
    f.field("m_Visuals", &GenericLoaderController::m_Visuals);
    f.field("m_Blocker", &GenericLoaderController::m_Blocker);
    f.field("m_Loader", &GenericLoaderController::m_Loader);
    f.field("m_ControlsImage", &GenericLoaderController::m_ControlsImage);
    f.field("m_LoaderSprites", &GenericLoaderController::m_LoaderSprites);
  }

 private:
  ink::Routine LoadingRoutine();
  // Starts `image`'s fade and returns the seconds it takes, its delay included.
  static float Fade(ink::ui::Image& image, float alpha, float duration, float delay = 0.0f);
  void AllowActivation();
  // Ends the load under way: its routine, its fades and its held scene.
  void StopLoad();
  void HandleEngineSceneLoaded(const std::string& sceneName);
  void StopListening();
  void RequireParts() const;

  std::shared_ptr<GenericLoaderDataVO> m_DataVO;
  std::string m_SceneName;
  bool m_HasControllerTutorial = false;
  int m_SpriteCount = 0;
  std::shared_ptr<ink::AsyncOperation> m_Async;
  uint64_t m_SceneLoadedConnection = 0;
  ink::RoutineHandle m_Routine;
  bool m_IsLoading = false;
};
