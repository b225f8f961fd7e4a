#include "tools/voicegen/voice_table.hpp"

#include <algorithm>
#include <cctype>

namespace ink::tools {

namespace {

bool isPlainName(const std::string& s, std::string_view extra) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [&](unsigned char c) {
    return std::isalnum(c) || extra.find(static_cast<char>(c)) != std::string_view::npos;
  });
}

// Fields a line may set itself or inherit from "defaults".
void readVoiceFields(const RecipeNode& node, VoiceLine& line) {
  line.voice = node.text("voice", line.voice);
  if (!isPlainName(line.voice, "_+-")) node.fail("voice", "must be an espeak-ng voice name like \"en\" or \"en-us+m3\"");
  line.speed = static_cast<int>(node.numberIn("speed", 80, 450, line.speed));
  line.pitch = static_cast<int>(node.numberIn("pitch", 0, 99, line.pitch));
  const char* effect = line.effect == VoiceEffect::Tape ? "tape" : "none";
  line.effect = node.choice("effect", {"none", "tape"}, effect) == "tape" ? VoiceEffect::Tape : VoiceEffect::None;
  line.normalize = node.numberIn("normalize", 0, 1, line.normalize);
  line.padding = node.numberIn("padding", 0, 5, line.padding);
}

}  // namespace

VoiceTable parseVoiceTable(const RecipeNode& root) {
  root.onlyKeys({"output_folder", "format", "quality", "defaults", "lines", "comment"});
  VoiceTable table;
  table.outputFolder = root.text("output_folder");
  checkResourcePath(root, "output_folder", table.outputFolder);
  table.encode.format = root.choice("format", {"ogg", "wav"}, "ogg") == "ogg" ? AudioFormat::Ogg : AudioFormat::Wav;
  table.encode.oggQuality = static_cast<float>(root.numberIn("quality", -1, 10, 3) / 10.0);
  VoiceLine defaults;
  const std::vector<std::string_view> voiceKeys{"voice", "speed", "pitch", "effect", "normalize", "padding"};
  if (root.has("defaults")) {
    root.at("defaults").onlyKeys(voiceKeys);
    readVoiceFields(root.at("defaults"), defaults);
  }
  const RecipeNode lines = root.at("lines");
  if (lines.keys().empty()) lines.fail("needs at least one line");
  std::vector<std::string_view> lineKeys = voiceKeys;
  lineKeys.insert(lineKeys.end(), {"text", "comment"});
  for (const auto& key : lines.keys()) {
    const RecipeNode node = lines.at(key);
    if (!isPlainName(key, "_-")) lines.fail(key, "a line key becomes a file name: use letters, digits, '_' and '-'");
    node.onlyKeys(lineKeys);
    VoiceLine line = defaults;
    line.key = key;
    line.text = node.text("text");
    if (line.text.find_first_not_of(" \t\r\n") == std::string::npos) node.fail("text", "must not be empty");
    readVoiceFields(node, line);
    table.lines.push_back(std::move(line));
  }
  return table;
}

}  // namespace ink::tools
