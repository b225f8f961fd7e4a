/*
 * Parses a recipe into voice lines that are ready to speak. Settings are layered: built-in values,
 * then "defaults", then the line's speaker, then the line itself, each layer starting as a copy of
 * the one before. readVoiceFields serves the last three layers, so a field keeps its inherited
 * value unless the node sets it. Speakers and pronunciations are therefore read before the lines
 * that use them. Each line keeps its words as written beside the respelt text made from them.
 */
#include "tools/voicegen/voice_table.hpp"

#include <algorithm>
#include <cctype>

#include "tools/voicegen/spoken_text.hpp"

namespace ink::tools {

namespace {

// The fields readVoiceFields reads; a field added there must be listed here too, or onlyKeys will
// not know it.
const std::vector<std::string_view> kVoiceKeys{"voice", "speed", "pitch", "effect", "normalize", "padding"};

// True for a non-empty string of letters, digits and the characters in extra.
bool isPlainName(const std::string& s, std::string_view extra) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [&](unsigned char c) {
    return std::isalnum(c) || extra.find(static_cast<char>(c)) != std::string_view::npos;
  });
}

// A key is a relative file path without extension: plain names joined by '/'.
bool isLineKey(const std::string& key) {
  size_t start = 0;
  while (true) {
    const size_t slash = key.find('/', start);
    // An empty part is refused, which rules out "/a", "a//b" and "a/". Dots are refused too, so
    // ".." cannot climb out of the output folder. For the last part slash is npos, and substr
    // simply takes the rest.
    if (!isPlainName(key.substr(start, slash - start), "_-")) return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

// Any other name falls to None, so callers check the name first, as readVoiceFields does through
// choice. effectName is the inverse and must change together with it.
VoiceEffect effectNamed(const std::string& name) {
  return name == "tape" ? VoiceEffect::Tape : name == "loudspeaker" ? VoiceEffect::Loudspeaker : VoiceEffect::None;
}

const char* effectName(VoiceEffect effect) {
  return effect == VoiceEffect::Tape ? "tape" : effect == VoiceEffect::Loudspeaker ? "loudspeaker" : "none";
}

// Fields a line may set itself or inherit from "defaults" or its speaker.
void readVoiceFields(const RecipeNode& node, VoiceLine& line) {
  // The current value is passed as the fallback, which is what makes inheritance work. The voice
  // is checked even when inherited.
  line.voice = node.text("voice", line.voice);
  if (!isPlainName(line.voice, "_+-")) node.fail("voice", "must be an espeak-ng voice name like \"en\" or \"en-us+m3\"");
  line.speed = static_cast<int>(node.numberIn("speed", 80, 450, line.speed));
  line.pitch = static_cast<int>(node.numberIn("pitch", 0, 99, line.pitch));
  line.effect = effectNamed(node.choice("effect", {"none", "tape", "loudspeaker"}, effectName(line.effect)));
  line.normalize = node.numberIn("normalize", 0, 1, line.normalize);
  line.padding = node.numberIn("padding", 0, 5, line.padding);
}

std::map<std::string, VoiceLine> readSpeakers(const RecipeNode& root, const VoiceLine& defaults) {
  std::map<std::string, VoiceLine> speakers;
  if (!root.has("speakers")) return speakers;
  const RecipeNode node = root.at("speakers");
  for (const auto& name : node.keys()) {
    node.at(name).onlyKeys(kVoiceKeys);
    // Starting from defaults makes each speaker a complete set of settings, so a line can later
    // take it whole.
    VoiceLine speaker = defaults;
    readVoiceFields(node.at(name), speaker);
    speakers.emplace(name, std::move(speaker));
  }
  return speakers;
}

std::map<std::string, std::string> readPronunciations(const RecipeNode& root) {
  std::map<std::string, std::string> pronounce;
  if (!root.has("pronounce")) return pronounce;
  const RecipeNode node = root.at("pronounce");
  for (const auto& word : node.keys()) {
    // spokenText looks up runs of letters and digits, so a key with a space or hyphen could never
    // match.
    if (!isPlainName(word, "")) node.fail(word, "respelt words are letters and digits only");
    pronounce.emplace(word, node.text(word));
  }
  return pronounce;
}

std::string lineWords(const RecipeNode& node, const TextLibrary* texts) {
  // The two flags are equal when both fields are given or neither is, and both cases are errors.
  if (node.has("says") == node.has("text")) node.fail("a line needs either \"says\" (a text table's words) or \"text\"");
  if (node.has("text")) return node.text("text");
  const std::string reference = node.text("says");
  // texts is dereferenced just below, so this relies on fail not returning.
  if (!texts) node.fail("says", "no text tables to take the words from");
  const TextLibrary::Lookup found = texts->resolve(reference);
  if (!found.text) node.fail("says", inQuotes(reference) + ": " + found.problem);
  return *found.text;
}

}  // namespace

VoiceTable parseVoiceTable(const RecipeNode& root, const TextLibrary* texts) {
  root.onlyKeys({"output_folder", "format", "quality", "defaults", "speakers", "pronounce", "lines", "comment"});
  VoiceTable table;
  table.outputFolder = root.text("output_folder");
  checkResourcePath(root, "output_folder", table.outputFolder);
  table.encode.format = root.choice("format", {"ogg", "wav"}, "ogg") == "ogg" ? AudioFormat::Ogg : AudioFormat::Wav;
  // Recipes give quality from -1 to 10 and the encoder setting holds a tenth of it: the default 3
  // becomes 0.3.
  table.encode.oggQuality = static_cast<float>(root.numberIn("quality", -1, 10, 3) / 10.0);
  VoiceLine defaults;
  if (root.has("defaults")) {
    root.at("defaults").onlyKeys(kVoiceKeys);
    readVoiceFields(root.at("defaults"), defaults);
  }
  const auto speakers = readSpeakers(root, defaults);
  const auto pronounce = readPronunciations(root);
  const RecipeNode lines = root.at("lines");
  if (lines.keys().empty()) lines.fail("needs at least one line");
  std::vector<std::string_view> lineKeys = kVoiceKeys;
  lineKeys.insert(lineKeys.end(), {"text", "says", "speaker", "comment"});
  for (const auto& key : lines.keys()) {
    const RecipeNode node = lines.at(key);
    if (!isLineKey(key)) lines.fail(key, "a line key becomes a file path: use letters, digits, '_', '-' and '/'");
    node.onlyKeys(lineKeys);
    VoiceLine line = defaults;
    if (node.has("speaker")) {
      const auto speaker = speakers.find(node.text("speaker"));
      if (speaker == speakers.end()) node.fail("speaker", "no speaker " + inQuotes(node.text("speaker")) + " in \"speakers\"");
      // Replaces the whole line, which loses nothing because the speaker was built on the same
      // defaults. It must come before key, words and text are filled in, or they would be wiped.
      line = speaker->second;
    }
    line.key = key;
    line.words = lineWords(node, texts);
    line.text = spokenText(line.words, pronounce);
    // Checked after the rewrite, because words that hold only a speaker tag and its newline end up
    // empty here.
    if (line.text.find_first_not_of(" \t\r\n") == std::string::npos)
      node.fail(node.has("says") ? "says" : "text", "has no words to speak");
    // Read last so the line's own fields win: with defaults at speed 160 and the speaker at 170, a
    // line that sets 180 gets 180.
    readVoiceFields(node, line);
    table.lines.push_back(std::move(line));
  }
  return table;
}

}  // namespace ink::tools
