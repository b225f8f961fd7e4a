#pragma once
// Registers the enemies' component types: Searchers, their spawners, remains and the scene's ink pool.
void installEnemies();
