#pragma once
// Registers the game flow's component types (loader, blocker, title card, reset, development aids) so scenes and
// templates can name them.
void installGameFlow();
