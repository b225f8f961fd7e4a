#pragma once
// A table of voiced lines: each key becomes "<output_folder>/<key>" under content/.
//
//   { "output_folder": "Audio/VO/Tapes",
//     "defaults": { "voice": "en", "speed": 160, "pitch": 50, "effect": "none" },
//     "lines": { "VO_Tape_01": { "text": "...", "voice": "en-us+m3", "speed": 140, "pitch": 35, "effect": "tape" } } }
#include <string>
#include <vector>

#include "tools/toolkit/output_spec.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

enum class VoiceEffect { None, Tape };

struct VoiceLine {
  std::string key;
  std::string text;
  std::string voice = "en";
  int speed = 160;  // words per minute, as espeak-ng counts them
  int pitch = 50;   // espeak-ng's 0..99
  VoiceEffect effect = VoiceEffect::None;
  double normalize = 0.9;  // peak level; 0 keeps espeak-ng's level
  double padding = 0.05;   // seconds of silence added at each end
};

struct VoiceTable {
  std::string outputFolder;
  EncodeSettings encode;
  std::vector<VoiceLine> lines;  // in key order
};

VoiceTable parseVoiceTable(const RecipeNode& root);

}  // namespace ink::tools
