/*
 * Works out a clip's length, sample rate and channel count from the bytes of a WAV or Ogg Vorbis
 * file without decoding the sound. AudioClip::loadFile reads the whole file, picks a parser by
 * extension and puts the file name in front of the parser's error. The parsers check sizes before
 * they call the little-endian helpers, which do no bounds check of their own.
 */
#include "engine/sound/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/platform/json.h"

namespace engine {
namespace {

// The step through unsigned char keeps a byte of 0x80 or more from sign-extending. Bytes 44 AC 00
// 00 give 0xAC44, which is 44100.
std::uint32_t le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint64_t le64(const std::string& b, std::size_t at) {
  return static_cast<std::uint64_t>(le32(b, at)) | static_cast<std::uint64_t>(le32(b, at + 4)) << 32;
}

}  // namespace

Result<AudioInfo> readWavInfo(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return Error{"not a RIFF/WAVE file"};
  AudioInfo info;
  std::uint32_t bytesPerSecond = 0;
  // Chunks follow one another; each is padded to an even size.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::string id = b.substr(at, 4);
    std::uint64_t size = le32(b, at + 4);
    std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) return Error{"truncated fmt chunk"};
      info.channels = le16(b, body + 2);
      info.sampleRate = static_cast<int>(le32(b, body + 4));
      bytesPerSecond = le32(b, body + 8);
    } else if (id == "data") {
      // The byte rate divides the data size below, so fmt has to come first.
      if (bytesPerSecond == 0 || info.channels == 0) return Error{"data chunk before a valid fmt chunk"};
      // A truncated file plays what it holds.
      std::uint64_t available = std::min<std::uint64_t>(size, b.size() - body);
      // At 176400 bytes per second, 88200 bytes of data last 0.5 seconds.
      info.lengthSeconds = static_cast<double>(available) / bytesPerSecond;
      return info;
    }
    // An odd size skips one pad byte: a 5-byte body starting at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return Error{"no data chunk"};
}

Result<AudioInfo> readOggVorbisInfo(const std::string& b) {
  // First page: the Vorbis identification header carries channels and sample rate.
  if (b.size() < 58 || b.compare(0, 4, "OggS") != 0) return Error{"not an Ogg file"};
  // Byte 26 counts the one-byte segment entries that follow the 27-byte page header; with one
  // entry the packet starts at 28.
  std::size_t segments = static_cast<unsigned char>(b[26]);
  std::size_t packet = 27 + segments;
  if (packet + 16 > b.size() || b[packet] != 1 || b.compare(packet + 1, 6, "vorbis") != 0)
    return Error{"first Ogg packet is not a Vorbis identification header"};
  AudioInfo info;
  info.channels = static_cast<unsigned char>(b[packet + 11]);
  info.sampleRate = static_cast<int>(le32(b, packet + 12));
  if (info.channels == 0 || info.sampleRate <= 0) return Error{"Vorbis header has no channels or sample rate"};
  // The last page's granule position is the stream's length in samples.
  std::size_t last = b.rfind("OggS");
  // In a file of one page this finds the first page again. The 14 bytes cover the 8-byte granule
  // position at offset 6.
  if (last == std::string::npos || last + 14 > b.size()) return Error{"no final Ogg page"};
  std::uint64_t granule = le64(b, last + 6);
  if (granule == ~std::uint64_t{0}) return Error{"final Ogg page has no granule position"};
  // A granule position of 96000 at 48000 Hz gives 2 seconds.
  info.lengthSeconds = static_cast<double>(granule) / info.sampleRate;
  return info;
}

Result<std::shared_ptr<AudioClip>> AudioClip::loadFile(const std::string& file) {
  auto text = readTextFile(file);
  if (!text) return Error{text.error()};
  namespace fs = std::filesystem;
  std::string ext = fs::path(file).extension().string();
  // Any extension other than these two spellings goes to the WAV parser.
  AudioFormat format = (ext == ".ogg" || ext == ".OGG") ? AudioFormat::Ogg : AudioFormat::Wav;
  auto info = format == AudioFormat::Ogg ? readOggVorbisInfo(*text) : readWavInfo(*text);
  if (!info) return Error{file + ": " + info.error()};
  return std::make_shared<AudioClip>(fs::path(file).stem().string(), file, format, info->lengthSeconds,
                                     info->sampleRate, info->channels);
}

}  // namespace engine
