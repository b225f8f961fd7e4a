#pragma once
// The game's chapters; only ONE and TWO have records and scenes.
#include <utility>

#include "engine/scene/field_codecs.hpp"

enum class Chapters { ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5 };

template <>
struct ink::EnumNames<Chapters> {
  static constexpr std::pair<const char*, Chapters> values[] = {
      {"ONE", Chapters::ONE}, {"TWO", Chapters::TWO}, {"THREE", Chapters::THREE}, {"FOUR", Chapters::FOUR},
      {"FIVE", Chapters::FIVE}};
};
