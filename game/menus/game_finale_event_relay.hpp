#pragma once
// Sits on the secret ending's animated object: the animation's "GameFinale" event reaches the credits through it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include "game/menus/game_credits.hpp"

class GameFinaleEventRelay : public ink::Behaviour {
 public:
  ink::Ref<GameCredits> Credits;

  // Nothing without credits to tell.
  void GameFinale();

  template <class F>
  static void reflect(F& f) {
    f.field("Credits", &GameFinaleEventRelay::Credits);
  }
};
