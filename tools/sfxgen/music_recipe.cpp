/*
 * Turns a recipe tree into a MusicRecipe, checking ranges and reporting a bad value against its
 * key. Timing is read first because tracks are checked against the length of the piece, and
 * instruments come before tracks because tracks name them. Repeats, transposition and track
 * velocity are worked into the events here, so the renderer receives a flat list of notes.
 */
#include "tools/sfxgen/music_recipe.hpp"

#include <cmath>

#include "tools/sfxgen/synth_parser.hpp"

namespace ink::tools {

namespace {

constexpr double kMaxSeconds = 600.0;

std::string sequenceText(const RecipeNode& track) {
  const RecipeNode seq = track.at("sequence");
  if (seq.isString()) return seq.text();
  std::string joined;
  // The space keeps the last token of one piece apart from the first of the next. Token numbers in
  // errors therefore count through the joined text, not within one array entry.
  for (size_t i = 0; i < seq.size(); ++i) joined += seq.at(i).text() + " ";
  return joined;
}

Instrument parseInstrument(const RecipeNode& node) {
  node.onlyKeys({"layers", "gain", "comment"});
  return Instrument{parseLayers(node, LayerUse::Instrument), node.numberIn("gain", 0, 16, 1)};
}

Track parseTrack(const RecipeNode& node, const MusicRecipe& recipe) {
  node.onlyKeys({"instrument", "sequence", "start", "repeat", "every", "gain", "pan", "transpose", "velocity",
                 "legato", "comment"});
  Track track;
  track.instrument = node.text("instrument");
  if (!recipe.instruments.contains(track.instrument))
    node.fail("instrument", "no instrument named \"" + track.instrument + "\" in 'instruments'");
  std::optional<SequenceError> error;
  const ParsedSequence seq = parseSequence(sequenceText(node), error);
  if (error)
    node.fail("sequence", "token " + std::to_string(error->token) + " \"" + error->text + "\": " + error->problem);
  const double start = node.numberIn("start", 0, 100000, 0);
  const auto repeat = node.integer("repeat", 1);
  if (repeat < 1 || repeat > 1000) node.fail("repeat", "must be from 1 to 1000");
  // By default each repeat begins where the previous one ends; a sequence without length falls
  // back to 1 beat. A smaller value overlaps the passes: start 1, every 2 and repeat 3 begin at
  // beats 1, 3 and 5.
  const double every = node.numberIn("every", 0.001, 100000, seq.lengthBeats > 0 ? seq.lengthBeats : 1);
  // 12 semitones give a ratio of 2, and -12 give 0.5.
  const double ratio = std::exp2(node.numberIn("transpose", -48, 48, 0) / 12.0);
  const double velocity = node.numberIn("velocity", 0, 1, 1);
  track.gain = node.numberIn("gain", 0, 16, 1);
  track.pan = node.numberIn("pan", -1, 1, 0);
  track.legato = node.numberIn("legato", 0.05, 4, track.legato);
  for (int64_t r = 0; r < repeat; ++r) {
    // Copied on purpose: each pass shifts and scales its own event, and the parsed one must stay
    // unchanged for the next pass.
    for (NoteEvent event : seq.events) {
      event.beat += start + every * static_cast<double>(r);
      // Only the start is tested, so a note may ring past the last bar. The small tolerance also
      // rejects a note that rounding has left just under the end.
      if (event.beat >= recipe.lengthBeats() - 1e-9)
        node.fail("sequence", "a note starts at beat " + std::to_string(event.beat) + ", at or after the end of the " +
                                  std::to_string(recipe.bars) + " bars (beat " + std::to_string(recipe.lengthBeats()) + ")");
      for (double& hz : event.frequencies) hz *= ratio;
      event.velocity *= velocity;
      track.events.push_back(std::move(event));
    }
  }
  return track;
}

}  // namespace

MusicRecipe parseMusicRecipe(const RecipeNode& root) {
  root.onlyKeys(masterKeysAnd({"tempo", "beats_per_bar", "bars", "loop", "tail", "swing", "humanize", "instruments",
                               "tracks"}));
  MusicRecipe recipe;
  recipe.master = parseMaster(root);
  recipe.tempo = root.numberIn("tempo", 20, 400);
  recipe.beatsPerBar = static_cast<int>(root.integer("beats_per_bar", 4));
  if (recipe.beatsPerBar < 1 || recipe.beatsPerBar > 32) root.fail("beats_per_bar", "must be from 1 to 32");
  recipe.bars = static_cast<int>(root.integer("bars", 4));
  if (recipe.bars < 1 || recipe.bars > 1000) root.fail("bars", "must be from 1 to 1000");
  recipe.loop = root.flag("loop", true);
  recipe.tail = root.numberIn("tail", 0, 30, recipe.tail);
  // Needs tempo, bars, loop and tail to be set already. The tail counts towards the limit only
  // when the piece does not loop.
  if (recipe.durationSeconds() > kMaxSeconds)
    root.fail("bars", "make the piece " + std::to_string(recipe.durationSeconds()) + " s long, more than the " +
                          std::to_string(static_cast<int>(kMaxSeconds)) + " s a piece may last");
  recipe.swing = root.numberIn("swing", 0, 1, 0);
  recipe.humanize = root.numberIn("humanize", 0, 0.1, 0);
  if (recipe.loop) {
    // A fade at either end would be heard as a dip at every pass of the loop.
    for (const char* key : {"fade_in", "fade_out"})
      if (root.number(key, 0) != 0) root.fail(key, "a looping piece cannot fade: it would dip at every pass");
    // Still needed after the check above, because MasterSpec starts with a 5 ms fade-out that a
    // recipe need not mention.
    recipe.master.fadeIn = recipe.master.fadeOut = 0.0;
  }
  const RecipeNode instruments = root.at("instruments");
  for (const auto& name : instruments.keys()) recipe.instruments[name] = parseInstrument(instruments.at(name));
  const RecipeNode tracks = root.at("tracks");
  for (size_t i = 0; i < tracks.size(); ++i) recipe.tracks.push_back(parseTrack(tracks.at(i), recipe));
  return recipe;
}

}  // namespace ink::tools
