#include "engine/audio/sound_library_messages.hpp"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace ink::sound_library_messages {

namespace {
std::mutex lock;
std::string last;

// OpenAL opens ALSA by its shared object name, which is the one linked here: the handler reaches its messages.
void keep(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::lock_guard<std::mutex> guard(lock);
  last = text;
}
}  // namespace

void holdBack() {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  snd_lib_error_set_handler(&keep);
}

std::string lastAlsaMessage() {
  std::lock_guard<std::mutex> guard(lock);
  return last;
}

}  // namespace ink::sound_library_messages
