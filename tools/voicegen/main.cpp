// voicegen: speaks a table of lines with espeak-ng and writes each as OGG Vorbis (or WAV) under content/.
// With --out, the files go to that folder instead of the table's output folder.
#include <cstdio>
#include <functional>
#include <string>

#include "tools/toolkit/audio_writer.hpp"
#include "tools/toolkit/tool_cli.hpp"
#include "tools/voicegen/speech_synth.hpp"
#include "tools/voicegen/tape_effect.hpp"
#include "tools/voicegen/voice_table.hpp"

namespace {

using namespace ink::tools;

// The hiss differs per line but never between runs.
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

std::string voiceTable(const RecipeDocument& doc, const ToolArgs& args) {
  const VoiceTable table = parseVoiceTable(doc.root());
  const std::filesystem::path folder = args.out ? *args.out : args.contentDir / table.outputFolder;
  const char* ext = table.encode.format == AudioFormat::Ogg ? ".ogg" : ".wav";
  std::string report;
  for (const VoiceLine& line : table.lines) {
    AudioBuffer audio = speakLine(line);
    if (line.effect == VoiceEffect::Tape) applyTapeEffect(audio, seedForKey(line.key));
    padAndNormalize(audio, line.padding, line.normalize);
    const auto file = folder / (line.key + ext);
    const bool changed = writeAudioFile(file, audio, table.encode);
    if (!report.empty()) report += '\n';
    report += changed ? "wrote " : "unchanged ";
    report += file.string() + " (" + seconds(audio) + " s)";
  }
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  return runTool(argc, argv, "voicegen", "Voices a table of lines with espeak-ng.", voiceTable);
}
