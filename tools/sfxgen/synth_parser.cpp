/*
 * Converts recipe JSON nodes into the plain spec structs used for rendering, filling in defaults
 * and checking ranges on the way. parseLayers calls parseLayer for each entry, which hands nested
 * objects to the small helpers; parseMaster does the same for effects, and parseFilter serves
 * both. Nodes with a fixed set of fields are first checked with onlyKeys, so a misspelt field is
 * reported instead of silently taking its default. Nothing is kept between calls.
 */
#include "tools/sfxgen/synth_parser.hpp"

#include <algorithm>

#include "tools/sfxgen/note_names.hpp"

namespace ink::tools {

namespace {

Wave parseWave(const RecipeNode& node) {
  const std::string w = node.choice("wave", {"sine", "square", "saw", "triangle", "noise", "pluck"}, "sine");
  if (w == "square") return Wave::Square;
  if (w == "saw") return Wave::Saw;
  if (w == "triangle") return Wave::Triangle;
  if (w == "sine") return Wave::Sine;
  if (w == "pluck") return Wave::Pluck;
  // Only wave "noise" gets this far, so the colour is not read for other waves.
  const std::string colour = node.choice("noise", {"white", "pink", "brown"}, "white");
  return colour == "pink" ? Wave::PinkNoise : colour == "brown" ? Wave::BrownNoise : Wave::WhiteNoise;
}

double parseHertz(const RecipeNode& node, std::string_view key, double fallback) {
  if (!node.has(key)) return fallback;
  const RecipeNode value = node.at(key);
  if (value.isString()) {
    auto hz = noteFrequency(value.text());
    if (!hz) value.fail(inQuotes(value.text()) + " is not a note name (like A4, C#3, Eb2)");
    return *hz;
  }
  return node.numberIn(key, 1.0, 20000.0);
}

Envelope parseEnvelope(const RecipeNode& node) {
  node.onlyKeys({"attack", "decay", "sustain", "release"});
  Envelope env;
  env.attack = node.numberIn("attack", 0, 60, env.attack);
  env.decay = node.numberIn("decay", 0, 60, env.decay);
  env.sustain = node.numberIn("sustain", 0, 1, env.sustain);
  env.release = node.numberIn("release", 0, 60, env.release);
  return env;
}

std::vector<PitchPoint> parsePitch(const RecipeNode& node) {
  std::vector<PitchPoint> points;
  for (size_t i = 0; i < node.size(); ++i) {
    const RecipeNode point = node.at(i);
    if (point.size() != 2) point.fail("expected [seconds, semitones]");
    PitchPoint p{point.at(0).number(), point.at(1).number()};
    if (p.time < 0) point.at(0).fail("time must not be negative");
    // Equal times are accepted: [0.5, 0] followed by [0.5, 12] passes, but a later [0.4, 0] fails.
    if (!points.empty() && p.time < points.back().time) point.at(0).fail("times must not go backwards");
    points.push_back(p);
  }
  return points;
}

// The caller picks maxDepth to suit the unit: 2400 cents for vibrato, 48 semitones for jitter, 1
// for tremolo. Negative depths are allowed, and leaving out either field gives 0.
Modulation parseModulation(const RecipeNode& node, double maxDepth) {
  node.onlyKeys({"rate", "depth"});
  return Modulation{node.numberIn("rate", 0, 2000, 0), node.numberIn("depth", -maxDepth, maxDepth, 0)};
}

}  // namespace

// The node's presence is what enables the filter. fallbackKind applies only when "type" is left
// out, so a "highpass" effect that says "type": "bandpass" becomes a band-pass.
FilterSpec parseFilter(const RecipeNode& node, FilterKind fallbackKind) {
  node.onlyKeys({"type", "cutoff", "cutoff_end", "q"});
  FilterSpec f;
  f.enabled = true;
  const char* fallback = fallbackKind == FilterKind::HighPass ? "highpass"
                         : fallbackKind == FilterKind::BandPass ? "bandpass" : "lowpass";
  const std::string type = node.choice("type", {"lowpass", "highpass", "bandpass"}, fallback);
  f.kind = type == "highpass" ? FilterKind::HighPass : type == "bandpass" ? FilterKind::BandPass : FilterKind::LowPass;
  f.cutoff = node.numberIn("cutoff", 10, 22000);
  f.cutoffEnd = node.numberIn("cutoff_end", 10, 22000, f.cutoff);
  f.q = node.numberIn("q", 0.1, 30, f.q);
  return f;
}

// Just one of "ratio" and "freq" is an allowed key, so a layer carrying the other one fails here
// instead of having 440 Hz taken for a ratio.
LayerSpec parseLayer(const RecipeNode& node, LayerUse use) {
  const bool instrument = use == LayerUse::Instrument;
  node.onlyKeys({"wave", "noise", instrument ? "ratio" : "freq", "detune", "duty", "pitch", "vibrato", "jitter",
                 "tremolo", "envelope", "start", "length", "gain", "pan", "drive", "filter", "comment"});
  LayerSpec layer;
  layer.wave = parseWave(node);
  layer.frequency = instrument ? node.numberIn("ratio", 0.01, 64, 1.0) : parseHertz(node, "freq", 440.0);
  layer.detuneCents = node.numberIn("detune", -2400, 2400, 0);
  layer.duty = node.numberIn("duty", 0.01, 0.99, 0.5);
  if (node.has("pitch")) layer.pitch = parsePitch(node.at("pitch"));
  if (node.has("vibrato")) layer.vibrato = parseModulation(node.at("vibrato"), 2400);
  if (node.has("jitter")) layer.jitter = parseModulation(node.at("jitter"), 48);
  if (node.has("tremolo")) layer.tremolo = parseModulation(node.at("tremolo"), 1);
  if (node.has("envelope")) layer.envelope = parseEnvelope(node.at("envelope"));
  layer.start = node.numberIn("start", 0, 3600, 0);
  // 0 is a length a recipe may ask for, so a missing one is marked with -1, which renderSfx turns
  // into the rest of the sound.
  layer.length = node.has("length") ? node.numberIn("length", 0, 3600) : -1.0;
  layer.gain = node.numberIn("gain", 0, 16, 1);
  layer.pan = node.numberIn("pan", -1, 1, 0);
  layer.drive = node.numberIn("drive", 0, 10, 0);
  if (node.has("filter")) layer.filter = parseFilter(node.at("filter"), FilterKind::LowPass);
  return layer;
}

std::vector<LayerSpec> parseLayers(const RecipeNode& parent, LayerUse use) {
  const RecipeNode list = parent.at("layers");
  if (list.size() == 0) list.fail("needs at least one layer");
  std::vector<LayerSpec> layers;
  for (size_t i = 0; i < list.size(); ++i) layers.push_back(parseLayer(list.at(i), use));
  return layers;
}

EffectsSpec parseEffects(const RecipeNode& node) {
  node.onlyKeys({"lowpass", "highpass", "drive", "echo", "reverb"});
  // An effect that is left out keeps the default settings of its struct; the defaults below, such
  // as a mix of 0.3, apply once its object is there, even an empty one.
  EffectsSpec fx;
  if (node.has("lowpass")) fx.lowPass = parseFilter(node.at("lowpass"), FilterKind::LowPass);
  if (node.has("highpass")) fx.highPass = parseFilter(node.at("highpass"), FilterKind::HighPass);
  fx.drive = node.numberIn("drive", 0, 10, 0);
  if (node.has("echo")) {
    const RecipeNode e = node.at("echo");
    e.onlyKeys({"mix", "delay", "feedback", "tone"});
    // Filled by position, so the values must keep the field order of EchoSettings. Feedback stops
    // at 0.95 because at 1 or more the repeats would not die away.
    fx.echo = EchoSettings{e.numberIn("mix", 0, 1, 0.3), e.numberIn("delay", 0.001, 5, 0.25),
                           e.numberIn("feedback", 0, 0.95, 0.4), e.numberIn("tone", 0, 0.99, 0.5)};
  }
  if (node.has("reverb")) {
    const RecipeNode r = node.at("reverb");
    r.onlyKeys({"mix", "room", "damp", "predelay"});
    fx.reverb = ReverbSettings{r.numberIn("mix", 0, 1, 0.3), r.numberIn("room", 0, 0.98, 0.7),
                               r.numberIn("damp", 0, 1, 0.4), r.numberIn("predelay", 0, 1, 0)};
  }
  return fx;
}

// The result holds views, not copies, so the strings passed in own must outlive it; string
// literals do.
std::vector<std::string_view> masterKeysAnd(std::initializer_list<std::string_view> own) {
  std::vector<std::string_view> keys{"sample_rate", "channels", "seed",   "gain",    "normalize", "fade_in", "fade_out",
                                     "effects",     "output",   "format", "quality", "kind",      "comment"};
  keys.insert(keys.end(), own);
  return keys;
}

// Does not call onlyKeys itself, since just the caller knows which further fields its kind of
// recipe has.
MasterSpec parseMaster(const RecipeNode& recipe) {
  MasterSpec m;
  m.sampleRate = static_cast<int>(recipe.integer("sample_rate", 44100));
  if (m.sampleRate != 44100 && m.sampleRate != 22050) recipe.fail("sample_rate", "must be 44100 or 22050");
  m.channels = static_cast<int>(recipe.integer("channels", 1));
  if (m.channels != 1 && m.channels != 2) recipe.fail("channels", "must be 1 (mono) or 2 (stereo)");
  const int64_t seed = recipe.integer("seed", 1);
  // Checked while still signed: the cast would turn -1 into 18446744073709551615.
  if (seed < 0) recipe.fail("seed", "must not be negative");
  m.seed = static_cast<uint64_t>(seed);
  m.gain = recipe.numberIn("gain", 0, 16, 1);
  m.normalize = recipe.numberIn("normalize", 0, 1, 0);
  m.fadeIn = recipe.numberIn("fade_in", 0, 60, 0);
  m.fadeOut = recipe.numberIn("fade_out", 0, 60, m.fadeOut);
  if (recipe.has("effects")) m.effects = parseEffects(recipe.at("effects"));
  return m;
}

}  // namespace ink::tools
