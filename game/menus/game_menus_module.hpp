#pragma once
// Makes the menu components nameable by scene and template files.
void installGameMenus();
