#pragma once
// Makes the interactive world (interactables, triggers, doors, weapons, breakables) nameable by scene and template
// files.
void installGameWorld();
