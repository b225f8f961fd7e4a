/*
 * Reads a recipe's output fields into a spec, checking the resource path before anything is built
 * from it, and later joins that path to the content folder with an extension chosen by format.
 */
#include "tools/toolkit/output_spec.hpp"

namespace ink::tools {

std::filesystem::path AudioOutputSpec::fileUnder(const std::filesystem::path& contentDir) const {
  return contentDir / (resource + (encode.format == AudioFormat::Ogg ? ".ogg" : ".wav"));
}

void checkResourcePath(const RecipeNode& recipe, std::string_view field, const std::string& resource) {
  const std::filesystem::path path(resource);
  if (resource.empty()) recipe.fail(field, "must not be empty");
  // Joining an absolute path with operator/ would discard contentDir altogether.
  if (path.is_absolute() || resource.find('\\') != std::string::npos) recipe.fail(field, "must be relative to content/, using '/'");
  for (const auto& part : path)
    if (part == ".." || part == ".") recipe.fail(field, "must not contain '.' or '..' parts");
  // Looks at the last part only: "a.b/c" passes, "a/c.1" fails.
  if (path.has_extension()) recipe.fail(field, "is a resource path: leave out the extension");
}

AudioOutputSpec parseAudioOutput(const RecipeNode& recipe) {
  AudioOutputSpec spec;
  spec.resource = recipe.text("output");
  checkResourcePath(recipe, "output", spec.resource);
  spec.encode.format = recipe.choice("format", {"ogg", "wav"}, "ogg") == "ogg" ? AudioFormat::Ogg : AudioFormat::Wav;
  // Scales to the encoder's range: 3 becomes 0.3 and -1 becomes -0.1.
  spec.encode.oggQuality = static_cast<float>(recipe.numberIn("quality", -1, 10, 3) / 10.0);
  return spec;
}

}  // namespace ink::tools
