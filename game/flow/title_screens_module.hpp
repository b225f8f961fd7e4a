#pragma once
// Registers the splash and title screens' component types so UI templates can name them.
void installTitleScreens();
