/*
 * Counts collectables towards MaxCollectables; disposal drops the listeners and zeroes the count
 * but keeps the maximum, so counting can start again.
 */
#include "game/flow/chapter_manager.hpp"

#include "framework/core/qel_extensions.hpp"

void ChapterManager::Collect() {
  if (Collected >= MaxCollectables) return;
  ++Collected;
  if (Collected == MaxCollectables) QEL::Core::QELExtensions::Send(OnCollectablesComplete, *this);
}

void ChapterManager::OnDisposed() {
  OnCollectablesComplete.Clear();
  OnComplete.Clear();
  Collected = 0;
  QELAbstractDisposable::OnDisposed();
}
