#include "game/flow/game_manager.hpp"

#include "engine/app/engine.hpp"

namespace {
std::unique_ptr<GameManager>& instance() {
  static std::unique_ptr<GameManager> hub;
  return hub;
}
}  // namespace

GameManager& GameManager::Instance() {
  if (!instance()) instance() = std::make_unique<GameManager>();
  return *instance();
}

void GameManager::ResetInstanceForTests() { instance().reset(); }

void GameManager::Quit() { ink::Engine::current().quit(); }

void GameManager::OnDisposed() {
  isPaused_ = false;
  if (ChapterOne) ChapterOne->Dispose();
  if (ChapterTwo) ChapterTwo->Dispose();
  QELAbstractDisposable::OnDisposed();
}
