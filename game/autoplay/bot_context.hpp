#pragma once
// What a beat's runner works with in one frame: the bot's senses and hands, its walking and the clock.
#include <string>
#include <vector>

#include "game/achievements/achievement_name.hpp"
#include "game/autoplay/bot_input.hpp"
#include "game/autoplay/navigator.hpp"
#include "game/autoplay/screen_text.hpp"
#include "game/autoplay/senses.hpp"
#include "game/autoplay/steering.hpp"

namespace autoplay {

class Conditions;

struct BotContext {
  Senses& senses;
  ScreenText& screen;
  Steering& steering;
  Navigator& navigator;
  BotInput& input;
  Conditions& conditions;
  float dt = 1.0f / 60.0f;
  double beatTime = 0;  // game seconds since the beat began
  int deathsInBeat = 0;
};

}  // namespace autoplay
