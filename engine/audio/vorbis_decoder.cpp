// Ogg Vorbis through libvorbisfile.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/audio_decoder.hpp"

namespace ink::audio {
namespace {

const char* vorbisError(int code) {
  switch (code) {
    case OV_EREAD: return "read error";
    case OV_ENOTVORBIS: return "not an Ogg Vorbis stream";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EBADHEADER: return "damaged Vorbis header";
    case OV_EFAULT: return "decoder fault";
    case OV_HOLE: return "damaged or missing data (hole in the stream)";
    case OV_EBADLINK: return "damaged stream link";
    case OV_EINVAL: return "invalid stream";
    default: return "unreadable Ogg Vorbis data";
  }
}

// A file shorter than four bytes leaves zeros in the array and so does not match.
bool startsLikeOgg(const std::filesystem::path& file) {
  char magic[4] = {};
  std::ifstream(file, std::ios::binary).read(magic, 4);
  return std::string_view(magic, 4) == "OggS";
}

class VorbisDecoder final : public AudioDecoder {
 public:
  explicit VorbisDecoder(const std::filesystem::path& file) {
    if (int rc = ov_fopen(file.c_str(), &vf_); rc < 0) {
      // The library also reports OV_ENOTVORBIS for an Ogg file too damaged to recognise, so the
      // signature decides which message fits.
      if (rc == OV_ENOTVORBIS && startsLikeOgg(file))
        throw std::runtime_error("damaged or truncated Ogg Vorbis stream");
      throw std::runtime_error(vorbisError(rc));
    }
    open_ = true;
    const vorbis_info* info = ov_info(&vf_, -1);
    const ogg_int64_t total = ov_pcm_total(&vf_, -1);
    if (!info || total < 0) {
      // The destructor does not run when a constructor throws, so the opened file is cleared by
      // hand here.
      ov_clear(&vf_);
      throw std::runtime_error("Ogg Vorbis stream without a length");
    }
    format_ = {info->channels, static_cast<int>(info->rate), total};
  }
  ~VorbisDecoder() override {
    if (open_) ov_clear(&vf_);
  }

  // Each library call may return fewer frames than asked, so the loop goes on until the request is
  // met or the stream ends; a short result therefore means the end. The library's separate channel
  // planes are interleaved into `out`.
  int64_t read(float* out, int64_t frames) override {
    int64_t done = 0;
    while (done < frames) {
      float** planes = nullptr;
      const int want = static_cast<int>(std::min<int64_t>(frames - done, 4096));
      const long got = ov_read_float(&vf_, &planes, want, &section_);
      if (got == 0) break;
      if (got < 0) throw std::runtime_error(vorbisError(static_cast<int>(got)));
      // Chained streams can change channel count between sections, while the clip's count is
      // fixed. A mono section in a stereo clip fills the left channel and leaves the right silent;
      // surplus channels are dropped.
      const int channels = std::min(format_.channels, ov_info(&vf_, section_)->channels);
      for (long i = 0; i < got; ++i)
        for (int c = 0; c < format_.channels; ++c)
          out[(done + i) * format_.channels + c] = c < channels ? planes[c][i] : 0.0f;
      done += got;
    }
    return done;
  }

  void seek(int64_t frame) override {
    if (int rc = ov_pcm_seek(&vf_, frame); rc < 0) throw std::runtime_error(vorbisError(rc));
  }

 private:
  OggVorbis_File vf_{};
  bool open_ = false;
  int section_ = 0;
};

}  // namespace

std::unique_ptr<AudioDecoder> openVorbisDecoder(const std::filesystem::path& file) {
  return std::make_unique<VorbisDecoder>(file);
}

}  // namespace ink::audio
