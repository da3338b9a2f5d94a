#pragma once
// One enciphered text per file in the persistent data folder, keyed once at start-up. A write
// goes through a temporary file in the same folder and a rename, keeping the previous file as
// "<name>.bak", so a crash at any moment leaves the old or the new file readable. Main thread.
#include <string>

#include "data/ot_encrypt.h"
#include "engine/platform/result.h"

class OTSaveData {
 public:
  OTSaveData() = default;
  OTSaveData(const OTSaveData&) = delete;
  OTSaveData& operator=(const OTSaveData&) = delete;

  static OTSaveData& SP();

  // The key for every later call (its UTF-8 bytes).
  void Init(std::string_view key) { m_bkey = OTEncrypt::Utf8(key); }

  // data folder + "/" + name
  static std::string PathOf(const std::string& name);
  bool isExists(const std::string& name) const;
  // Enciphers the text and replaces the file atomically (previous file kept as backup). An
  // empty text gives an empty file.
  engine::Status WriteData(const std::string& name, const std::string& text) const;
  // The deciphered text; "" when the file is missing or does not decipher.
  std::string ReadData(const std::string& name) const;
  // The deciphered text of a file at a full path, or why it cannot be had.
  engine::Result<std::string> ReadFile(const std::string& path) const;
  // The deciphered text of bytes already read from `path` (named in the error).
  engine::Result<std::string> Decipher(const std::string& bytes, const std::string& path) const;

 private:
  OTBytes m_bkey;
};
