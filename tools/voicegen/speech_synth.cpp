/*
 * Turns one voice line into audio by running espeak-ng as a child process and reading back the WAV
 * it leaves behind. speakLine writes the text into a scratch folder, has runProgram start the
 * program and wait for it, then loads the result into memory. The folder lives as long as the
 * call, so the audio must be read before speakLine returns. Failures at each of these steps
 * surface as exceptions, and the folder is still removed while they unwind.
 */
#include "tools/voicegen/speech_synth.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/toolkit/audio_writer.hpp"

extern char** environ;

namespace ink::tools {

namespace {

// A private folder under the system temp dir, removed when done.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "voicegen-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    path_ = pattern;
  }
  ~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Takes args by value because argv needs writable char pointers, which stay valid while args is
// unchanged. Returns the exit code, or 128 plus the signal number if a signal ended the child:
// signal 9 gives 137.
int runProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ); err != 0)
    throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(err));
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("lost track of " + args[0]);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

AudioBuffer speakLine(const VoiceLine& line) {
  ScratchFolder scratch;
  const auto textFile = scratch.path() / "line.txt";
  const auto wavFile = scratch.path() / "line.wav";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // espeak-ng opens it.
  std::ofstream(textFile) << line.text << "\n";
  const int status = runProgram({"espeak-ng", "-v", line.voice, "-s", std::to_string(line.speed), "-p",
                                 std::to_string(line.pitch), "-w", wavFile.string(), "-f", textFile.string()});
  if (status != 0)
    throw std::runtime_error("line '" + line.key + "': espeak-ng failed with status " + std::to_string(status) +
                             " (is voice \"" + line.voice + "\" installed?)");
  AudioBuffer audio = readAudioFile(wavFile);
  if (audio.frames() == 0) throw std::runtime_error("line '" + line.key + "': espeak-ng produced no sound");
  return audio;
}

}  // namespace ink::tools
