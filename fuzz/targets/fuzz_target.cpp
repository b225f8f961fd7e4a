/*
 * Lists every fuzz target in one constant table that pairs a name with the function to run, and
 * offers it whole or by name lookup. A new target becomes reachable once it has a row here.
 */
#include "fuzz/targets/fuzz_target.hpp"

#include <array>

#include "fuzz/targets/asset_targets.hpp"
#include "fuzz/targets/scene_targets.hpp"
#include "fuzz/targets/settings_targets.hpp"
#include "fuzz/targets/store_targets.hpp"

namespace ink::fuzz {

namespace {
constexpr std::array kTargets = {
    Target{"scene", runSceneFile},
    Target{"template", runTemplateFile},
    Target{"prefs", runPreferences},
    Target{"trophy_queue", runTrophyQueue},
    Target{"trophy_credentials", runTrophyCredentials},
    Target{"tags_and_layers", runTagsAndLayers},
    Target{"input_axes", runInputAxes},
    Target{"quality_settings", runQualitySettings},
    Target{"material", runMaterial},
    Target{"anim", runAnimationClip},
    Target{"controller", runAnimatorController},
    Target{"gltf", runModel},
    Target{"image", runImage},
    Target{"sprite_sheet", runSpriteSheet},
    Target{"font", runFont},
    Target{"audio_ogg", runOggClip},
    Target{"audio_sndfile", runSndfileClip},
};
}  // namespace

// The view stays valid for the whole process because the table is static.
std::span<const Target> targets() { return kTargets; }

const Target* findTarget(std::string_view name) {
  // Compares text, not pointers, and is case-sensitive: "Scene" does not find "scene".
  for (const Target& t : kTargets)
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace ink::fuzz
