#pragma once
// The sound libraries under OpenAL print their own lines to the console (ALSA's "cannot find card", OpenAL Soft's
// "AL lib: (EE)"), which would break a quiet log level and repeat in ten lines what the engine says in one. They are
// held back here; the last ALSA complaint is kept so the engine's own line can name the cause.
#include <string>

namespace ink::sound_library_messages {

// Before the first OpenAL call. OpenAL Soft stays quiet unless ALSOFT_LOGLEVEL is set by the user.
void holdBack();
// The last line ALSA wanted to print since holdBack, or empty.
std::string lastAlsaMessage();

}  // namespace ink::sound_library_messages
