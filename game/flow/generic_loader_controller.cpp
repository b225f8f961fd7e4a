/*
 * LoadScene starts a routine that fades in the controls picture if asked for, begins a held load,
 * loops the icon until the load is ready and fades everything out again. AllowActivation then lets
 * the scene in, and the engine's loaded signal leads to OnLoaded. The screen stays up and the load
 * counts as under way until HideLoader is called, which readies the controller for reuse.
 */
#include "game/flow/generic_loader_controller.hpp"

#include <stdexcept>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/flow/ui_fade.hpp"

void GenericLoaderController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(data);
  m_DataVO = DataAs<GenericLoaderDataVO>(data);
  RequireParts();
  UIFade::SetAlpha(*m_Loader, 0.0f);
  m_Blocker->setEnabled(false);
  m_Loader->setEnabled(false);
  m_ControlsImage->setEnabled(false);
  m_SpriteCount = static_cast<int>(m_LoaderSprites.size());
  m_Visuals->gameObject().setActive(false);
}

// Checked once at the start, so the routine can use the parts without tests. Without icon frames
// its inner loop would never wait.
void GenericLoaderController::RequireParts() const {
  if (!m_Visuals || !m_Blocker || !m_Loader || !m_ControlsImage)
    throw std::logic_error("The loader on '" + name() + "' is missing its visuals, blocker, icon or controls image");
  if (m_LoaderSprites.empty()) throw std::logic_error("The loader on '" + name() + "' has no icon frames");
}

void GenericLoaderController::LoadScene(std::shared_ptr<GenericLoaderDataVO> data) {
  if (!data) throw std::invalid_argument("GenericLoaderController::LoadScene needs the scene to load");
  // A load still held would hold back every load queued after it for good: the new request takes its place.
  if (m_IsLoading) {
    ink::log::info("The loader drops its load of '" + m_SceneName + "' for '" + data->SceneName + "'");
    // The old routine must be stopped before the fields below change, since it reads the scene
    // name and controls flag as it runs.
    StopLoad();
  }
  m_IsLoading = true;
  m_DataVO = data;
  m_SceneName = data->SceneName;
  m_HasControllerTutorial = data->HasControlTutorial;
  m_ControlsImage->setEnabled(m_HasControllerTutorial);
  m_Routine = startRoutine(LoadingRoutine());
}

float GenericLoaderController::Fade(ink::ui::Image& image, float alpha, float duration, float delay) {
  // An earlier fade on the same image would fight the new one over its alpha.
  ink::tween::killTarget(image);
  UIFade::To(image, alpha, duration).setDelay(delay);
  // The controls fade-in returns 0.5 + 0.5 = 1 second and the fade-out 1 + 1 = 2 seconds, which
  // the routine then waits.
  return delay + duration;
}

// Each step waits by the routine's own clock, not for its fade: a reload kills every tween, and the load must still
// reach its scene. A fade that was cut short is finished by hand.
ink::Routine GenericLoaderController::LoadingRoutine() {
  if (m_HasControllerTutorial) {
    UIFade::SetAlpha(*m_ControlsImage, 0.0f);
    co_await ink::wait::seconds(Fade(*m_ControlsImage, 1.0f, kControlsFadeInSeconds, kControlsFadeInDelay));
    UIFade::SetAlpha(*m_ControlsImage, 1.0f);
  }
  ink::SceneManager& scenes = ink::Engine::current().scenes();
  m_Async = scenes.loadSceneAsync(m_SceneName, ink::LoadSceneMode::Single);
  // Holding activation keeps the current scene running behind the screen until AllowActivation.
  m_Async->allowSceneActivation = false;
  m_Visuals->gameObject().setActive(true);
  m_Blocker->setEnabled(true);
  m_Loader->setEnabled(true);
  Fade(*m_Loader, 1.0f, kIconFadeSeconds);
  // A whole pass over the frames before each look at the progress, so even a scene that is ready at once shows
  // every frame.
  do {
    // Progress is looked at once per pass: with 8 frames of 0.1 seconds, a ready scene is noticed
    // after at most about 0.8 seconds.
    for (const auto& sprite : m_LoaderSprites) {
      m_Loader->setSprite(sprite);
      co_await ink::wait::seconds(kFrameSeconds);
    }
    // Tested before the loop condition, because a failed load might never reach the held progress
    // and the icon would turn forever.
    if (m_Async->failed()) {
      ink::log::error("The loader could not load the scene '" + m_SceneName + "': " + m_Async->error());
      HideLoader();
      co_return;
    }
  } while (m_Async->progress() < kHeldProgress);
  co_await ink::wait::seconds(Fade(*m_Loader, 0.0f, kIconFadeSeconds));
  UIFade::SetAlpha(*m_Loader, 0.0f);
  if (m_HasControllerTutorial) {
    co_await ink::wait::seconds(Fade(*m_ControlsImage, 0.0f, kControlsFadeOutSeconds, kControlsFadeOutDelay));
    UIFade::SetAlpha(*m_ControlsImage, 0.0f);
  }
  AllowActivation();
}

// The routine goes first, so it cannot resume on an operation that has been dropped. The visuals
// are left as they are for the load that follows.
void GenericLoaderController::StopLoad() {
  if (m_Routine) stopRoutine(m_Routine);
  m_Routine = {};
  StopListening();
  if (m_Async) m_Async->cancel();
  m_Async = nullptr;
  m_IsLoading = false;
  if (m_Loader) ink::tween::killTarget(*m_Loader);
  if (m_ControlsImage) ink::tween::killTarget(*m_ControlsImage);
}

void GenericLoaderController::AllowActivation() {
  if (!m_Async) return;
  // Any earlier connection is dropped, and the new one is made before activation so that the
  // signal cannot be missed.
  StopListening();
  ink::Ref<GenericLoaderController> self(this);
  m_SceneLoadedConnection = ink::Engine::current().scenes().sceneLoaded.connect(
      [self](ink::Scene& scene, ink::LoadSceneMode) {
        // The reference is tested on each signal, since the controller may be destroyed before the
        // scene arrives.
        if (self) self->HandleEngineSceneLoaded(scene.name());
      });
  m_Async->allowSceneActivation = true;
}

void GenericLoaderController::HandleEngineSceneLoaded(const std::string& sceneName) {
  // Other scenes may finish loading meanwhile; they are ignored and listening goes on.
  if (sceneName != m_SceneName) return;
  ink::Engine::current().scenes().setActiveScene(m_SceneName);
  QEL::Core::QELExtensions::Send(OnLoaded, *this);
  StopListening();
}

void GenericLoaderController::StopListening() {
  if (!m_SceneLoadedConnection) return;
  // At shutdown the engine may already be gone, and then only the stored id needs clearing.
  if (ink::Engine* engine = ink::Engine::tryCurrent()) engine->scenes().sceneLoaded.disconnect(m_SceneLoadedConnection);
  m_SceneLoadedConnection = 0;
}

void GenericLoaderController::HideLoader() {
  m_Async = nullptr;
  m_IsLoading = false;
  m_Routine = {};
  // The parts are tested here because they may have been destroyed before the loader is hidden.
  if (m_Loader) {
    ink::tween::killTarget(*m_Loader);
    UIFade::SetAlpha(*m_Loader, 0.0f);
    m_Loader->setEnabled(false);
  }
  if (m_Blocker) m_Blocker->setEnabled(false);
  if (m_Visuals) m_Visuals->gameObject().setActive(false);
}

void GenericLoaderController::OnDisposed() {
  if (m_Async) m_Async->cancel();  // the loading screen is gone: nothing may let its scene in
  m_Async = nullptr;
  StopListening();
  m_DataVO = nullptr;
  BaseUIController::OnDisposed();
}
