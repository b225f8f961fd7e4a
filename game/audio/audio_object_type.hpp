#pragma once
// What a play request is; decides only whether and how the request can be queued.
#include <cstdint>

enum class AudioObjectType : int32_t { SOUND_EFFECT = 0, AMBIENCE = 1, DIALOGUE = 2, MUSIC = 3 };
