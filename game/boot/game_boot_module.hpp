#pragma once
// Registers the boot's component types so the first scene can name them.
void installGameBoot();
