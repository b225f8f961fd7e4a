// voicegen: speaks tables of lines with espeak-ng and writes each as OGG Vorbis (or WAV) under content/. Lines that
// "say" a text table's words find the tables in <content>/text. With --out, the files go to that folder instead.
#include <cstdio>
#include <string>

#include "tools/toolkit/audio_writer.hpp"
#include "tools/toolkit/tool_cli.hpp"
#include "tools/voicegen/loudspeaker_effect.hpp"
#include "tools/voicegen/speech_synth.hpp"
#include "tools/voicegen/tape_effect.hpp"
#include "tools/voicegen/voice_table.hpp"

namespace {

using namespace ink::tools;

// The hiss and crackle differ per line but never between runs.
uint64_t seedForKey(const std::string& key) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string seconds(const AudioBuffer& audio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", audio.seconds());
  return text;
}

AudioBuffer voiceLine(const VoiceLine& line) {
  AudioBuffer audio = speakLine(line);
  if (line.effect == VoiceEffect::Tape) applyTapeEffect(audio, seedForKey(line.key));
  if (line.effect == VoiceEffect::Loudspeaker) applyLoudspeakerEffect(audio, seedForKey(line.key));
  padAndNormalize(audio, line.padding, line.normalize);
  return audio;
}

std::string voiceTable(const RecipeDocument& doc, const ToolArgs& args) {
  const auto textFolder = args.contentDir / "text";
  const TextLibrary texts = std::filesystem::is_directory(textFolder) ? TextLibrary::loadFolder(textFolder) : TextLibrary();
  const VoiceTable table = parseVoiceTable(doc.root(), &texts);
  const std::filesystem::path folder = args.out ? *args.out : args.contentDir / table.outputFolder;
  const char* ext = table.encode.format == AudioFormat::Ogg ? ".ogg" : ".wav";
  std::string report;
  for (const VoiceLine& line : table.lines) {
    EncodeSettings encode = table.encode;
    encode.comments.emplace_back("TEXT", line.words);  // lets a test see which words a committed clip speaks
    const AudioBuffer audio = voiceLine(line);
    const auto file = folder / (line.key + ext);
    const bool changed = writeAudioFile(file, audio, encode);
    if (!report.empty()) report += '\n';
    report += changed ? "wrote " : "unchanged ";
    report += file.string() + " (" + seconds(audio) + " s)";
  }
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  return runTool(argc, argv, "voicegen", "Voices tables of lines with espeak-ng.", voiceTable);
}
