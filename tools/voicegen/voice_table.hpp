#pragma once
// A table of voiced lines: each key becomes "<output_folder>/<key>" under content/ (a key may name subfolders).
//
//   { "output_folder": "Audio/DIA",
//     "defaults": { "voice": "en", "speed": 160, "pitch": 50, "effect": "none" },
//     "speakers": { "fendo": { "voice": "en-us+m1", "speed": 170, "effect": "tape" } },
//     "pronounce": { "Dapplo": "Dapploe" },
//     "lines": { "ChapterOne/DIA_Line_01": { "says": "SubtitleConstants.DIALOGUE_CHAPTER_ONE_01" },
//                "ChapterOne/DIA_Tape_01": { "speaker": "fendo", "says": "AudioLogConstants.FENDO_LOST_KEYS" },
//                "ChapterOne/DIA_Gasp_01": { "text": "Gah!" } } }
//
// "says" takes the words from a text table of content/text/, so a subtitle and its voice cannot drift apart;
// "text" is for lines nobody reads (no subtitle), whose words then live only here.
#include <map>
#include <string>
#include <vector>

#include "tools/textgen/text_table.hpp"
#include "tools/toolkit/output_spec.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

enum class VoiceEffect { None, Tape, Loudspeaker };

struct VoiceLine {
  std::string key;
  std::string words;  // as a player reads them (subtitle or transcript); kept in the file's TEXT comment
  std::string text;   // what espeak-ng is given: the words as spoken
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

// `texts` resolves "says"; without it a "says" is an error.
VoiceTable parseVoiceTable(const RecipeNode& root, const TextLibrary* texts = nullptr);

}  // namespace ink::tools
