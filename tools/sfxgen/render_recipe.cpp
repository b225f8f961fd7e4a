/*
 * Reads the recipe's kind, "sfx" when absent, and passes its root through the matching parser into
 * the matching renderer.
 */
#include "tools/sfxgen/render_recipe.hpp"

#include "tools/sfxgen/music_recipe.hpp"
#include "tools/sfxgen/sfx_recipe.hpp"

namespace ink::tools {

AudioBuffer renderRecipe(const RecipeDocument& doc) {
  const RecipeNode root = doc.root();
  if (root.choice("kind", {"sfx", "music"}, "sfx") == "music") return renderMusic(parseMusicRecipe(root));
  return renderSfx(parseSfxRecipe(root));
}

}  // namespace ink::tools
