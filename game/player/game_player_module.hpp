#pragma once
// Registers the player's component types (controller, game camera) so scenes and templates can name them.
void installGamePlayer();
