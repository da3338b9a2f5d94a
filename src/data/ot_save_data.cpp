/*
 * Stores texts enciphered with m_bkey, so Init has to come before reading or writing. ReadData
 * calls ReadFile, which calls Decipher. ReadData turns a failure into an empty string, while the
 * other two return the reason, so use them where a damaged file must be told from an empty one.
 */
#include "data/ot_save_data.h"

#include <filesystem>

#include "engine/platform/json.h"
#include "engine/platform/platform.h"

OTSaveData& OTSaveData::SP() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static OTSaveData* const instance = new OTSaveData();
  return *instance;
}

std::string OTSaveData::PathOf(const std::string& name) { return engine::platform::dataFolder() + "/" + name; }

bool OTSaveData::isExists(const std::string& name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name), ec);
}

engine::Status OTSaveData::WriteData(const std::string& name, const std::string& text) const {
  OTBytes cipher = OTEncrypt::Encrypt(std::string_view(text), m_bkey);
  // 0600 means read and write for the owner only.
  return engine::writeFileAtomic(PathOf(name), std::string(cipher.begin(), cipher.end()), /*keepBackup=*/true, 0600);
}

std::string OTSaveData::ReadData(const std::string& name) const {
  if (!isExists(name)) return "";
  auto text = ReadFile(PathOf(name));
  return text ? std::move(text.value()) : std::string();
}

engine::Result<std::string> OTSaveData::ReadFile(const std::string& path) const {
  auto raw = engine::readTextFile(path);
  if (!raw) return engine::Error{raw.error()};
  return Decipher(raw.value(), path);
}

engine::Result<std::string> OTSaveData::Decipher(const std::string& bytes, const std::string& path) const {
  auto text = OTEncrypt::DecryptToString(OTBytes(bytes.begin(), bytes.end()), m_bkey);
  if (!text) return engine::Error{path + ": does not decipher (wrong key, damaged or truncated)"};
  return std::move(*text);
}
