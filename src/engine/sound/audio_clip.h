#pragma once
// An audio clip: a WAV or OGG file of the resource folder, its name and its length. The length is
// read from the file's headers, so the null mixer keeps real timing without decoding anything.
// Loaded through Resources::load<AudioClip>("Audio/Click") once registerSoundLibrary() has run.
#include <memory>
#include <string>

#include "engine/platform/result.h"

namespace engine {

enum class AudioFormat { Wav, Ogg };

class AudioClip {
 public:
  AudioClip(std::string name, std::string file, AudioFormat format, double lengthSeconds, int sampleRate, int channels)
      : name_(std::move(name)), file_(std::move(file)), format_(format), length_(lengthSeconds),
        sampleRate_(sampleRate), channels_(channels) {}

  // The clip's name: the file name without folder and extension.
  const std::string& name() const { return name_; }
  // The file on disk (the mixer backend decodes it from there).
  const std::string& file() const { return file_; }
  AudioFormat format() const { return format_; }
  double length() const { return length_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }

  // Reads a clip's headers; the error names the file and what is wrong with it.
  static Result<std::shared_ptr<AudioClip>> loadFile(const std::string& file);

 private:
  std::string name_;
  std::string file_;
  AudioFormat format_;
  double length_;
  int sampleRate_;
  int channels_;
};

struct AudioInfo {
  double lengthSeconds = 0;
  int sampleRate = 0;
  int channels = 0;
};

// Header parsers over the bytes of a whole file; the error says what is wrong (without the file).
Result<AudioInfo> readWavInfo(const std::string& bytes);
Result<AudioInfo> readOggVorbisInfo(const std::string& bytes);

}  // namespace engine
