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

void GenericLoaderController::RequireParts() const {
  if (!m_Visuals || !m_Blocker || !m_Loader || !m_ControlsImage)
    throw std::logic_error("The loader on '" + name() + "' is missing its visuals, blocker, icon or controls image");
  if (m_LoaderSprites.empty()) throw std::logic_error("The loader on '" + name() + "' has no icon frames");
}

void GenericLoaderController::LoadScene(std::shared_ptr<GenericLoaderDataVO> data) {
  if (!data) throw std::invalid_argument("GenericLoaderController::LoadScene needs the scene to load");
  // A held load holds back every scene load queued after it, so a second one could never finish: it is refused.
  if (m_IsLoading) {
    ink::log::warning("The loader is still loading '" + m_SceneName + "'; '" + data->SceneName + "' was not loaded");
    return;
  }
  m_IsLoading = true;
  m_DataVO = data;
  m_SceneName = data->SceneName;
  m_HasControllerTutorial = data->HasControlTutorial;
  m_ControlsImage->setEnabled(m_HasControllerTutorial);
  if (!m_HasControllerTutorial) {
    startRoutine(LoadingRoutine());
    return;
  }
  UIFade::SetAlpha(*m_ControlsImage, 0.0f);
  UIFade::To(*m_ControlsImage, 1.0f, kControlsFadeInSeconds)
      .setDelay(kControlsFadeInDelay)
      .onComplete([this] { startRoutine(LoadingRoutine()); });
}

ink::Routine GenericLoaderController::LoadingRoutine() {
  ink::SceneManager& scenes = ink::Engine::current().scenes();
  m_Async = scenes.loadSceneAsync(m_SceneName, ink::LoadSceneMode::Single);
  m_Async->allowSceneActivation = false;
  m_Visuals->gameObject().setActive(true);
  m_Blocker->setEnabled(true);
  m_Loader->setEnabled(true);
  ink::tween::killTarget(*m_Loader);
  UIFade::To(*m_Loader, 1.0f, kIconFadeSeconds);
  // A whole pass over the frames before each look at the progress, so even a scene that is ready at once shows
  // every frame.
  do {
    for (const auto& sprite : m_LoaderSprites) {
      m_Loader->setSprite(sprite);
      co_await ink::wait::seconds(kFrameSeconds);
    }
    if (m_Async && m_Async->failed()) {
      ink::log::error("The loader could not load the scene '" + m_SceneName + "': " + m_Async->error());
      HideLoader();
      co_return;
    }
  } while (m_Async && m_Async->progress() < kHeldProgress);
  ink::tween::killTarget(*m_Loader);
  UIFade::To(*m_Loader, 0.0f, kIconFadeSeconds).onComplete([this] { LaunchScene(); });
}

void GenericLoaderController::LaunchScene() {
  if (!m_HasControllerTutorial) {
    AllowActivation();
    return;
  }
  UIFade::To(*m_ControlsImage, 0.0f, kControlsFadeOutSeconds)
      .setDelay(kControlsFadeOutDelay)
      .onComplete([this] { AllowActivation(); });
}

void GenericLoaderController::AllowActivation() {
  if (!m_Async) return;
  StopListening();
  ink::Ref<GenericLoaderController> self(this);
  m_SceneLoadedConnection = ink::Engine::current().scenes().sceneLoaded.connect(
      [self](ink::Scene& scene, ink::LoadSceneMode) {
        if (self) self->HandleEngineSceneLoaded(scene.name());
      });
  m_Async->allowSceneActivation = true;
}

void GenericLoaderController::HandleEngineSceneLoaded(const std::string& sceneName) {
  if (sceneName != m_SceneName) return;
  ink::Engine::current().scenes().setActiveScene(m_SceneName);
  QEL::Core::QELExtensions::Send(OnLoaded, *this);
  StopListening();
}

void GenericLoaderController::StopListening() {
  if (!m_SceneLoadedConnection) return;
  if (ink::Engine* engine = ink::Engine::tryCurrent()) engine->scenes().sceneLoaded.disconnect(m_SceneLoadedConnection);
  m_SceneLoadedConnection = 0;
}

void GenericLoaderController::HideLoader() {
  m_Async = nullptr;
  m_IsLoading = false;
  if (m_Loader) {
    ink::tween::killTarget(*m_Loader);
    UIFade::SetAlpha(*m_Loader, 0.0f);
    m_Loader->setEnabled(false);
  }
  if (m_Blocker) m_Blocker->setEnabled(false);
  if (m_Visuals) m_Visuals->gameObject().setActive(false);
}

void GenericLoaderController::OnDisposed() {
  m_Async = nullptr;
  StopListening();
  m_DataVO = nullptr;
  BaseUIController::OnDisposed();
}
