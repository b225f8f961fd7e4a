#pragma once
// Reads and checks a beats file against the scene it plays in. Unknown fields, unknown object ids, missing or
// malformed values are one BeatFileError each, naming the file, the beat and the field.
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/autoplay/beat.hpp"
#include "game/autoplay/beat_fields.hpp"

namespace autoplay {

// `file` as given; the scene it names is looked up under `contentRoot`.
BeatScript loadBeatFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot);
// The same for a document already read; `file` names it in messages.
BeatScript parseBeats(const nlohmann::json& document, const std::string& file,
                      const std::filesystem::path& contentRoot);

// The chapter's own beats file: content/Autoplay/<scene>.beats.json.
std::filesystem::path chapterBeatFile(const std::filesystem::path& contentRoot, const std::string& scene);

}  // namespace autoplay
