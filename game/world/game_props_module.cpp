/*
 * Ties the prop component types to the names the component registry knows them by. Nothing is
 * registered on its own at load time: the work happens when installGameProps is called, which
 * installGameWorld does as its last step. The order of the entries carries no dependency between
 * these types that shows here.
 */
#include "game/world/game_props_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/world/audio_log.hpp"
#include "game/world/canned_soup_edible.hpp"
#include "game/world/canned_soup_edible_stack.hpp"
#include "game/world/chapter_collectable.hpp"
#include "game/world/delete_after_shake.hpp"
#include "game/world/ink_machine_controller.hpp"
#include "game/world/ink_pipe_controller.hpp"
#include "game/world/ink_water_controller.hpp"
#include "game/world/ink_water_volumes.hpp"
#include "game/world/inked_floor.hpp"
#include "game/world/interactable_musical_instrument.hpp"
#include "game/world/large_reels_controller.hpp"
#include "game/world/light_fixture_controller.hpp"
#include "game/world/light_flicker.hpp"
#include "game/world/particle_audio_trigger.hpp"
#include "game/world/position_randomizer.hpp"
#include "game/world/projector_controller.hpp"
#include "game/world/radio_easter_egg_controller.hpp"

// Each string is spelled exactly like its class, but the compiler does not compare the two.
// Renaming a class leaves the string, and the scene data that uses it, as they were. A new prop
// needs its header above and a line here.
void installGameProps() {
  ink::registerComponent<ChapterCollectable>("ChapterCollectable");
  ink::registerComponent<AudioLog>("AudioLog");
  ink::registerComponent<CannedSoupEdible>("CannedSoupEdible");
  ink::registerComponent<CannedSoupEdibleStack>("CannedSoupEdibleStack");
  ink::registerComponent<LightFixtureController>("LightFixtureController");
  ink::registerComponent<LightFlicker>("LightFlicker");
  ink::registerComponent<ProjectorController>("ProjectorController");
  ink::registerComponent<LargeReelsController>("LargeReelsController");
  ink::registerComponent<InkMachineController>("InkMachineController");
  ink::registerComponent<InkPipeController>("InkPipeController");
  ink::registerComponent<InkWaterController>("InkWaterController");
  // Declared in ink_water_volumes.hpp beside its base InkWaterVolumes, which has no entry because
  // it only carries what the two water controllers share.
  ink::registerComponent<InkWaterChapterOneController>("InkWaterChapterOneController");
  ink::registerComponent<InkedFloor>("InkedFloor");
  ink::registerComponent<PositionRandomizer>("PositionRandomizer");
  ink::registerComponent<DeleteAfterShake>("DeleteAfterShake");
  ink::registerComponent<ParticleAudioTrigger>("ParticleAudioTrigger");
  ink::registerComponent<RadioEasterEggController>("RadioEasterEggController");
  ink::registerComponent<InteractableMusicalInstrument>("InteractableMusicalInstrument");
}
