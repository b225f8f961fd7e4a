#pragma once
// One chapter's progress for the running process: how many of its collectables have been found.
#include "framework/core/qel_abstract_disposable.hpp"
#include "framework/core/qel_event.hpp"
#include "game/flow/chapters.hpp"

class ChapterManager : public QEL::Core::QELAbstractDisposable {
 public:
  explicit ChapterManager(Chapters chapter) : Chapter(chapter) {}

  Chapters Chapter;
  int Collected = 0;
  int MaxCollectables = 0;
  bool isComplete = false;
  QEL::Core::Event<ChapterManager> OnCollectablesComplete;
  QEL::Core::Event<ChapterManager> OnComplete;

  void AddCollectables(int maxCollectables) { MaxCollectables = maxCollectables; }
  // Counts one; raises OnCollectablesComplete exactly once, at the last one. A record with no maximum never counts.
  void Collect();
  void Reset() { Collected = 0; }
  void OnDisposed() override;
};
