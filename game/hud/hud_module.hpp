#pragma once
// Registers the heads-up display's component types so templates can name them.
void installHud();
