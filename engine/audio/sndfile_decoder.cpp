// WAV, FLAC and the other formats libsndfile reads.
#include <sndfile.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_decoder.hpp"

namespace ink::audio {
namespace {

struct SndfileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

// libsndfile shortens a cut data chunk to what is there and only says so in its log ("data : 16000 (should be 7956)").
bool dataChunkIsCut(SNDFILE* file) {
  // The log is read as text into a fixed buffer, so only its first 4096 bytes are searched.
  std::string notes(4096, '\0');
  sf_command(file, SFC_GET_LOG_INFO, notes.data(), static_cast<int>(notes.size()));
  // The leading newline ties the match to the start of a log line. Formats that log no such line
  // count as uncut.
  const std::size_t data = notes.find("\ndata : ");
  if (data == std::string::npos) return false;
  // Searching from data + 1 skips that leading newline. If the line is the last one, the substring
  // runs to the end of the text.
  const std::size_t end = notes.find('\n', data + 1);
  return notes.substr(data, end - data).find("should be") != std::string::npos;
}

class SndfileDecoder final : public AudioDecoder {
 public:
  explicit SndfileDecoder(const std::filesystem::path& file) {
    SF_INFO info{};
    file_.reset(sf_open(file.c_str(), SFM_READ, &info));
    // There is no handle after a failed open, so the library's global error text is used. Later
    // throws in this constructor still close the file through file_.
    if (!file_) throw std::runtime_error(sf_strerror(nullptr));
    if (info.frames <= 0) throw std::runtime_error("no sample frames");
    if (dataChunkIsCut(file_.get()))
      throw std::runtime_error("truncated: the data chunk is shorter than its header says");
    format_ = {info.channels, info.samplerate, info.frames};
    // Integer samples come out scaled to the range -1 to 1.
    sf_command(file_.get(), SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
  }

  int64_t read(float* out, int64_t frames) override {
    const sf_count_t got = sf_readf_float(file_.get(), out, frames);
    // A short read is normal at the end of the file; only a recorded error makes it a failure.
    if (got < frames && sf_error(file_.get()) != SF_ERR_NO_ERROR) throw std::runtime_error(sf_strerror(file_.get()));
    return got;
  }

  void seek(int64_t frame) override {
    if (sf_seek(file_.get(), frame, SEEK_SET) < 0) throw std::runtime_error(sf_strerror(file_.get()));
  }

 private:
  std::unique_ptr<SNDFILE, SndfileCloser> file_;
};

}  // namespace

std::unique_ptr<AudioDecoder> openSndfileDecoder(const std::filesystem::path& file) {
  return std::make_unique<SndfileDecoder>(file);
}

}  // namespace ink::audio
