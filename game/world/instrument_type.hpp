#pragma once
// The recording studio's instruments; COUNT is how many there are, no instrument's type.
#include <cstdint>
#include <utility>

#include "engine/scene/field_codecs.hpp"

enum class InstrumentType : int32_t { BANJO = 0, DRUM = 1, BASS_FIDDLE = 2, VIOLIN = 3, PIANO = 4, COUNT = 5 };

template <>
struct ink::EnumNames<InstrumentType> {
  static constexpr std::pair<const char*, InstrumentType> values[] = {
      {"BANJO", InstrumentType::BANJO},   {"DRUM", InstrumentType::DRUM},   {"BASS_FIDDLE", InstrumentType::BASS_FIDDLE},
      {"VIOLIN", InstrumentType::VIOLIN}, {"PIANO", InstrumentType::PIANO}, {"COUNT", InstrumentType::COUNT}};
};
