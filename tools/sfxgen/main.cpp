// sfxgen: renders sound-effect and music recipes to OGG Vorbis (or WAV) under content/.
#include <cstdio>

#include "tools/sfxgen/render_recipe.hpp"
#include "tools/toolkit/output_spec.hpp"
#include "tools/toolkit/tool_cli.hpp"

// The callback handles one recipe: it reads the output settings, renders, writes the file and
// returns the line to report. The process exits with whatever runTool returns.
int main(int argc, char** argv) {
  using namespace ink::tools;
  return runTool(argc, argv, "sfxgen", "Renders sound and music recipes to audio files.",
                 [](const RecipeDocument& doc, const ToolArgs& args) {
                   AudioOutputSpec output = parseAudioOutput(doc.root());
                   const AudioBuffer audio = renderRecipe(doc);
                   std::filesystem::path file = output.fileUnder(args.contentDir);
                   if (args.out) {
                     file = *args.out;
                     // An explicit output path replaces the recipe's path and also decides the
                     // format; the other encoding settings still come from the recipe.
                     output.encode.format = formatForPath(file);
                   }
                   const bool changed = writeAudioFile(file, audio, output.encode);
                   char line[512];
                   // snprintf cuts the text to the buffer, so a very long path shortens the report
                   // but not the file name used.
                   std::snprintf(line, sizeof line, "%s %s (%.3f s, %d Hz, %d ch)", changed ? "wrote" : "unchanged",
                                 file.c_str(), audio.seconds(),
                                 audio.sampleRate, audio.channels);
                   return std::string(line);
                 });
}
