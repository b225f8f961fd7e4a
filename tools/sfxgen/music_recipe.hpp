#pragma once
// A short piece: named instruments (layer recipes played at each note's pitch) and tracks of note sequences at a
// tempo. A looping piece renders exactly its bars and folds the ringing tail back onto its start, so it loops
// without a seam.
#include <map>
#include <string>
#include <vector>

#include "tools/sfxgen/effects_chain.hpp"
#include "tools/sfxgen/note_sequence.hpp"
#include "tools/sfxgen/synth_types.hpp"
#include "tools/toolkit/audio_buffer.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

struct Instrument {
  std::vector<LayerSpec> layers;
  double gain = 1.0;
};

struct Track {
  std::string instrument;
  std::vector<NoteEvent> events;  // beats from the start of the piece, repeats already laid out
  double gain = 1.0;
  double pan = 0.0;
  double legato = 0.9;  // fraction of a note's length the key is held
};

struct MusicRecipe {
  MasterSpec master;
  double tempo = 90.0;  // beats per minute
  int beatsPerBar = 4;
  int bars = 4;
  bool loop = true;
  double tail = 3.0;      // seconds rendered past the end for ringing notes and reverb
  double swing = 0.0;     // 0 straight .. 1 full triplet feel on off-beat eighths
  double humanize = 0.0;  // seconds of seeded timing spread
  std::map<std::string, Instrument> instruments;
  std::vector<Track> tracks;

  double secondsPerBeat() const { return 60.0 / tempo; }
  double lengthBeats() const { return static_cast<double>(bars) * beatsPerBar; }
  // The output's duration: the bars alone when looping, bars plus tail otherwise.
  double durationSeconds() const { return lengthBeats() * secondsPerBeat() + (loop ? 0.0 : tail); }
};

MusicRecipe parseMusicRecipe(const RecipeNode& root);
AudioBuffer renderMusic(const MusicRecipe& recipe);

}  // namespace ink::tools
