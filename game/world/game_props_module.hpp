#pragma once
// Makes the studio's props (collectables, tapes, cans, machinery, ambience, instruments) nameable by scene and
// template files.
void installGameProps();
