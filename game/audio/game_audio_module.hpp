#pragma once
// Makes the audio manager, voices and audio props nameable by scene and template files.
void installGameAudio();
