/*
 * Plays a Searcher's ending on a separate copy, since the Searcher is disposed in the same call
 * that leaves it. Leave places the copy at the model's pose; Play starts the animation and the
 * dissolve and books the destruction.
 */
#include "game/enemies/searcher_remains.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tweens.hpp"

SearcherRemains& SearcherRemains::Leave(const SearcherRemains& source, const ink::Transform& model, Ending ending) {
  SearcherRemains& remains = ink::instantiate(source);
  remains.node().setPositionAndRotation(model.position(), model.rotation());
  remains.Play(ending);
  return remains;
}

void SearcherRemains::Play(Ending ending) {
  if (ink::Animator* animator = m_Animator.get()) animator->play(ending == Ending::Struck ? STRIKE_STATE : DIE_STATE);
  for (ink::Renderer* renderer : sceneObject().getComponentsInChildren<ink::Renderer>()) {
    for (const auto& material : renderer->materials()) {
      if (!material) continue;
      material->setFloat("_DissolveAmount", 0.0f);
      ink::Material* m = material.get();
      // InQuad starts slowly: halfway through 0.9 s the amount is just 0.25, so the figure stays
      // mostly whole while the animation gets going.
      ink::tween::to<float>(sceneObject(), [m] { return m->getFloat("_DissolveAmount"); },
                            [m](float v) { m->setFloat("_DissolveAmount", v); }, 1.0f, m_DissolveTime)
          .setEase(ink::Ease::InQuad);
    }
  }
  ink::destroy(sceneObject(), m_DissolveTime);
}
