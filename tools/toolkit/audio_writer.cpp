/*
 * Encodes audio buffers to Ogg Vorbis or 16-bit WAV in memory, and reads audio and Vorbis comments
 * back from disk. encodeAudio picks the encoder from the settings, and writeAudioFile passes the
 * finished bytes to writeOutputFile, so an encode that throws leaves the target alone. For Ogg, a
 * VorbisEncoder holds the library state: the headers go out first, then samples in blocks, each
 * followed by a drain, then the end marker. For WAV, libsndfile writes through callbacks into a
 * MemoryFile.
 */
#include "tools/toolkit/audio_writer.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <sndfile.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include "tools/toolkit/output_file.hpp"

namespace ink::tools {

namespace {

// A constant serial keeps the page headers of unchanged audio the same from run to run; a random
// one would alter them.
constexpr int kOggSerial = 0x1417;
constexpr long kBlock = 1024;

void appendPage(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Owns the libvorbis/libogg state for one encode.
struct VorbisEncoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;

  VorbisEncoder(int channels, int rate, const EncodeSettings& settings) {
    const float quality = settings.oggQuality;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
      // The destructor does not run for a constructor that throws, so info is cleared by hand;
      // nothing else is set up yet.
      vorbis_info_clear(&info);
      throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
                               std::to_string(rate) + " Hz, quality " + std::to_string(quality));
    }
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "inktide tools");
    for (const auto& [name, value] : settings.comments) vorbis_comment_add_tag(&comment, name.c_str(), value.c_str());
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, kOggSerial);
  }
  ~VorbisEncoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // dsp points to info and block to dsp, so a copy would refer to the original's members and free
  // their memory twice.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  void writeHeaders(std::string& out) {
    ogg_packet id, comm, code;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comm, &code);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comm);
    ogg_stream_packetin(&stream, &code);
    // Flushing closes the last header page even if it is not full, because audio packets must
    // begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
  }

  // Moves all that libvorbis can encode so far into out: blocks become packets, packets become
  // pages. The last flush also writes a page that is not yet full, so no packet waits in stream
  // for the next call.
  void drain(std::string& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
      }
    }
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
  }
};

std::string encodeOgg(const AudioBuffer& audio, const EncodeSettings& settings) {
  VorbisEncoder enc(audio.channels, audio.sampleRate, settings);
  std::string out;
  enc.writeHeaders(out);
  const size_t frames = audio.frames();
  // 2500 frames go in as 1024, 1024 and 452; with no frames the loop is skipped and only the
  // headers and the end of the stream are handled.
  for (size_t start = 0; start < frames; start += kBlock) {
    const long count = static_cast<long>(std::min<size_t>(kBlock, frames - start));
    float** buffers = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
    for (int c = 0; c < audio.channels; ++c)
      for (long i = 0; i < count; ++i) buffers[c][i] = audio.at(start + static_cast<size_t>(i), c);
    vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
    enc.drain(out);
  }
  // Zero frames marks the end of the stream; the drain after it brings out the samples libvorbis
  // was still holding back.
  vorbis_analysis_wrote(&enc.dsp, 0);
  enc.drain(out);
  return out;
}

// libsndfile virtual I/O into a string, for WAV output without a temporary file.
struct MemoryFile {
  std::string data;
  sf_count_t position = 0;
};

// The callbacks capture nothing, as C function pointers need, and reach their MemoryFile through
// user.
SF_VIRTUAL_IO memoryIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* user) -> sf_count_t { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->data.size()); };
  io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : static_cast<sf_count_t>(f->data.size());
    f->position = std::max<sf_count_t>(0, base + offset);
    return f->position;
  };
  io.read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; };
  io.write = [](const void* ptr, sf_count_t count, void* user) -> sf_count_t {
    auto* f = static_cast<MemoryFile*>(user);
    const auto end = static_cast<size_t>(f->position + count);
    // Grows only when writing past the end: libsndfile seeks back to complete the header, and
    // those bytes must be replaced in place.
    if (f->data.size() < end) f->data.resize(end);
    std::memcpy(f->data.data() + f->position, ptr, static_cast<size_t>(count));
    f->position += count;
    return count;
  };
  io.tell = [](void* user) -> sf_count_t { return static_cast<MemoryFile*>(user)->position; };
  return io;
}

std::string encodeWav(const AudioBuffer& audio) {
  SF_INFO info{};
  info.samplerate = audio.sampleRate;
  info.channels = audio.channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  MemoryFile file;
  SF_VIRTUAL_IO io = memoryIo();
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (!sf) throw std::runtime_error(std::string("cannot start a WAV file: ") + sf_strerror(nullptr));
  // Without clipping, a sample beyond 1.0 could wrap round to a negative 16-bit value instead of
  // stopping at 32767.
  sf_command(sf, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sf_writef_float(sf, audio.samples.data(), static_cast<sf_count_t>(audio.frames()));
  // Closing completes the header, so data may be taken only afterwards.
  sf_close(sf);
  return file.data;
}

}  // namespace

AudioFormat formatForPath(const std::filesystem::path& path) {
  const auto ext = path.extension().string();
  if (ext == ".ogg") return AudioFormat::Ogg;
  if (ext == ".wav") return AudioFormat::Wav;
  throw std::runtime_error(path.string() + ": unknown audio extension (use .ogg or .wav)");
}

std::string encodeAudio(const AudioBuffer& audio, const EncodeSettings& settings) {
  if (audio.channels < 1 || audio.channels > 2) throw std::runtime_error("only mono or stereo audio can be written");
  return settings.format == AudioFormat::Ogg ? encodeOgg(audio, settings) : encodeWav(audio);
}

// The path's extension is not consulted; settings.format decides, and formatForPath can supply it.
bool writeAudioFile(const std::filesystem::path& path, const AudioBuffer& audio, const EncodeSettings& settings) {
  return writeOutputFile(path, encodeAudio(audio, settings));
}

AudioBuffer readAudioFile(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
  if (!sf) throw std::runtime_error(path.string() + ": cannot read audio: " + sf_strerror(nullptr));
  AudioBuffer audio;
  audio.sampleRate = info.samplerate;
  audio.channels = info.channels;
  audio.resize(static_cast<size_t>(info.frames));
  const sf_count_t got = sf_readf_float(sf, audio.samples.data(), info.frames);
  sf_close(sf);
  // The header's frame count may exceed what could be read; cutting to got drops the silence left
  // by resize.
  audio.samples.resize(static_cast<size_t>(got) * static_cast<size_t>(audio.channels));
  return audio;
}

std::vector<std::pair<std::string, std::string>> readOggComments(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path.string() + ": not an Ogg Vorbis file");
  std::vector<std::pair<std::string, std::string>> out;
  if (const vorbis_comment* comment = ov_comment(&file, -1)) {
    for (int i = 0; i < comment->comments; ++i) {
      const std::string entry(comment->user_comments[i], static_cast<size_t>(comment->comment_lengths[i]));
      const auto equals = entry.find('=');
      // "TITLE=a=b" splits at the first '=' into TITLE and a=b; an entry without one becomes a
      // name with an empty value.
      out.emplace_back(entry.substr(0, equals), equals == std::string::npos ? "" : entry.substr(equals + 1));
    }
  }
  ov_clear(&file);
  return out;
}

}  // namespace ink::tools
