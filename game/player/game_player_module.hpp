#pragma once
// Registers the player's component types (controller, game camera, character head) so scenes and templates can name them.
void installGamePlayer();
