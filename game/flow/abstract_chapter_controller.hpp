#pragma once
// Base of the chapter directors: the behaviour in a chapter scene that runs that chapter's script.
//
// A derived controller, when its scene starts:
// - takes its progress record with GameManager::GetChapter(m_Chapter);
// - sets GameManager::CurrentChapter to its scene's name, which a death reloads;
// - sets the global listener volume back to PlayerSettings::Volume (a death may have faded it to 0);
// - starts on a black screen (ShowScreenBlocker(0, 0, none)) and locks the pause input until the player has control;
// - then runs InitializeChapter(), or resumes from a save point where the chapter has one.
#include "framework/core/qel_behaviour.hpp"
#include "game/flow/chapters.hpp"

class AbstractChapterController : public QEL::Core::QELBehaviour {
 public:
  Chapters m_Chapter = Chapters::ONE;

  // Starts the chapter's script from its beginning.
  virtual void InitializeChapter() = 0;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Chapter", &AbstractChapterController::m_Chapter);
  }
};
