#pragma once
// Stands in for a chapter's director in a placeholder chapter scene: once the scene has loaded it does for the player
// what a director's opening does when control returns, so the room can be walked, looked around and paused.
// The chapter's own director replaces it.
#include "framework/core/qel_behaviour.hpp"

class PlaceholderChapterOpening : public QEL::Core::QELBehaviour {
 public:
  static constexpr float FADE_IN_SECONDS = 1.0f;

  // Makes this scene the one a death reloads and brings back the sound a death faded out.
  void Init() override;
  // Walking pace, the player free, the pause input honoured, the crosshair up, the picture back from black.
  void InitOnComplete() override;

  template <class F>
  static void reflect(F&) {}
};
