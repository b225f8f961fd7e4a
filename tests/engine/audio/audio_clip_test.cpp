/*
 * Covers the sample data of audio clips, both those created in memory and those decoded from
 * files. The in-memory tests fix the layout: samples are interleaved by channel, while offsets and
 * lengths count frames. The file tests write sounds with libsndfile, load them through the
 * engine's resources and compare format, load type and samples with what was written. Long tracks
 * are streamed and decoded whole only on demand, and unusable files must give a null clip with one
 * error.
 */
#include <sndfile.h>

#include <fstream>

#include "engine/resources/resources.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ink::test {
namespace {

TEST(AudioClipData, CreatedClipReadsBackInterleavedAndWraps) {
  // Four frames of two channels at 100 Hz, so eight floats in all and a length of 4/100 = 0.04 s.
  AssetPtr<AudioClip> clip = AudioClip::create("Combined", 4, 2, 100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Combined");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples(), 4);
  EXPECT_FLOAT_EQ(clip->length(), 0.04f);

  const std::vector<float> piece{1, -1, 2, -2, 3, -3};
  // The offset is in frames: 1 means float index 2 with two channels. Frame 0 keeps the zeros that
  // a new clip starts with.
  ASSERT_TRUE(clip->setData(piece, 1));
  std::vector<float> all(8);
  ASSERT_TRUE(clip->getData(all, 0));
  EXPECT_EQ(all, (std::vector<float>{0, 0, 1, -1, 2, -2, 3, -3}));

  // Reads and writes past the end wrap to the start, as the common engine's do.
  ASSERT_TRUE(clip->setData(std::vector<float>{7, 7, 8, 8}, 3));
  std::vector<float> wrapped(4);
  ASSERT_TRUE(clip->getData(wrapped, 3));
  EXPECT_EQ(wrapped, (std::vector<float>{7, 7, 8, 8}));
}

TEST(AudioClipData, BadFormatOrRangeIsRefusedWithAnError) {
  LogCapture log;
  EXPECT_FALSE(AudioClip::create("none", 0, 1, 44100));
  EXPECT_FALSE(AudioClip::create("chans", 10, 0, 44100));
  AssetPtr<AudioClip> clip = AudioClip::create("ok", 10, 2, 44100);
  // With two channels, 3 floats are not a whole number of frames, and 22 floats are 11 frames for
  // a clip of 10. The third buffer is well formed and is used to test the offsets.
  std::vector<float> odd(3), tooLong(22), fine(4, 5.0f);
  EXPECT_FALSE(clip->getData(odd, 0));
  EXPECT_FALSE(clip->getData(tooLong, 0));
  // Wrapping applies to the data, not to the start: valid offsets are 0 to 9. The refused call
  // must leave the buffer untouched, which the last check confirms.
  EXPECT_FALSE(clip->getData(fine, 10));
  EXPECT_FALSE(clip->setData(fine, -1));
  // One error per refused call: two creates, three reads and one write.
  EXPECT_EQ(log.count(LogLevel::Error), 6);
  EXPECT_EQ(fine, std::vector<float>(4, 5.0f));
}

class AudioClipFiles : public AudioTest {};

struct FileCase {
  const char* file;
  // Container and encoding combined as libsndfile takes them, such as SF_FORMAT_WAV |
  // SF_FORMAT_FLOAT.
  int format;
  float tolerance;
};

TEST_F(AudioClipFiles, LoadsOggWavAndFlacWithTheirFormat) {
  const std::vector<float> samples = tone(4000, 2, 16000);
  for (FileCase c : {FileCase{"Audio/SFX/Drip.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1e-6f},
                     FileCase{"Audio/SFX/Knock.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1e-3f},
                     FileCase{"Audio/SFX/Creak.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.05f}}) {
    SCOPED_TRACE(c.file);
    writeSoundFile(content / c.file, samples, 2, 16000, c.format);
  }
  // The sounds were written straight to disk, so the resource index is refreshed before anything
  // is loaded by path.
  engine->resources().rescan();
  for (const char* path : {"Audio/SFX/Drip", "Audio/SFX/Knock", "Audio/SFX/Creak"}) {
    SCOPED_TRACE(path);
    AssetPtr<AudioClip> clip = engine->resources().load<AudioClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 16000);
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(clip->loadType(), AudioLoadType::DecompressOnLoad);
    std::vector<float> middle(200);
    // Frame 2000 of a stereo clip is float 4000, hence the shift into the source samples below.
    ASSERT_TRUE(clip->getData(middle, 2000));
    // Vorbis is lossy and needs the wide margin. The 16-bit FLAC rounds by far less than 2e-3.
    const float tolerance = std::string(path).ends_with("Creak") ? 0.05f : 2e-3f;
    for (std::size_t i = 0; i < middle.size(); ++i) ASSERT_NEAR(middle[i], samples[4000 + i], tolerance) << i;
    // Loaded once, shared by every user.
    EXPECT_EQ(engine->resources().load<AudioClip>(path), clip);
  }
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(AudioClipFiles, LongMusicIsStreamedAndDecodesWholeOnlyWhenRead) {
  // 48000 frames, 12 s. That is long enough to be streamed, where the 0.25 s sounds above are
  // decompressed on load.
  const int rate = 4000, frames = rate * 12;
  writeSoundFile(content / "Audio/Music/Theme.ogg", tone(frames, 1, rate), 1, rate, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  engine->resources().rescan();
  AssetPtr<AudioClip> clip = engine->resources().load<AudioClip>("Audio/Music/Theme");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->loadType(), AudioLoadType::Streaming);
  EXPECT_FALSE(clip->isDataLoaded());
  EXPECT_EQ(clip->samples(), frames);
  EXPECT_NEAR(clip->length(), 12.0f, 1e-4f);
  // A window across the end wraps to the start; read from the file, it matches the whole decode.
  std::vector<float> window(64);
  // Starts at frame 47976, so 24 frames come from the tail and the other 40 from the start of the
  // track.
  ASSERT_TRUE(clip->getData(window, frames - 24));
  EXPECT_FALSE(clip->isDataLoaded()) << "reading a window does not decode the track";
  // Asking for the whole PCM is what triggers the full decode, so the checks that the data is not
  // loaded have to come before it.
  std::vector<float> whole = clip->pcm();
  EXPECT_TRUE(clip->isDataLoaded());
  for (int i = 0; i < 64; ++i) ASSERT_FLOAT_EQ(window[i], whole[(frames - 24 + i) % frames]) << i;
  // Guards against two silent buffers matching each other.
  EXPECT_GT(std::abs(window[0]) + std::abs(window[40]), 0.0f);
}

// Each broken file gives a null clip and exactly one error naming it.
TEST_F(AudioClipFiles, BrokenFilesGiveNullClipAndOneError) {
  // The two Whole files serve only as sources of valid bytes to cut or rename; they are not loaded
  // themselves.
  const std::vector<float> samples = tone(8000, 1, 8000);
  writeSoundFile(content / "Audio/SFX/Whole.wav", samples, 1, 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  writeSoundFile(content / "Audio/SFX/Whole.ogg", samples, 1, 8000, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  auto bytesOf = [&](const char* file) {
    std::ifstream in(content / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string wav = bytesOf("Audio/SFX/Whole.wav"), ogg = bytesOf("Audio/SFX/Whole.ogg");
  struct Broken {
    const char* file;
    std::string bytes;
    const char* reason;
  };
  // The last column is text the error must contain. Thirty bytes of WAV end before the data chunk,
  // which in a PCM file cannot start before byte 36. The last entry is a valid WAV under an .ogg
  // name: the extension picks the decoder, so it is refused.
  const std::vector<Broken> broken{
      {"Audio/SFX/Empty.ogg", "", "empty"},
      {"Audio/SFX/EmptyWav.wav", "", "empty"},
      {"Audio/SFX/Garbage.ogg", std::string(500, 'x'), "not an Ogg Vorbis stream"},
      {"Audio/SFX/GarbageFlac.flac", "fLaC but not really", "Error"},
      {"Audio/SFX/HeaderOnly.wav", wav.substr(0, 30), "data"},
      {"Audio/SFX/CutWav.wav", wav.substr(0, wav.size() / 2), "truncated"},
      {"Audio/SFX/CutOgg.ogg", ogg.substr(0, ogg.size() / 2), "truncated"},
      {"Audio/SFX/WavNamedOgg.ogg", wav, "not an Ogg Vorbis stream"},
  };
  for (const Broken& b : broken) writeContent(b.file, b.bytes);
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.file);
    log.clear();
    std::string path = b.file;
    // Drops the extension, since resources are loaded without it. The error is then searched for
    // this same path.
    path = path.substr(0, path.rfind('.'));
    EXPECT_FALSE(engine->resources().load<AudioClip>(path));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(path));
    EXPECT_TRUE(log.contains(b.reason));
    // A second request still gives null but adds no error, so a sound asked for repeatedly does
    // not flood the log.
    EXPECT_FALSE(engine->resources().load<AudioClip>(path));
    EXPECT_EQ(log.count(LogLevel::Error), 1) << "reported once";
  }
}

}  // namespace
}  // namespace ink::test
